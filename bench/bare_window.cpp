// The reference of the start-up benchmark: the barest Qt Widgets window, of the main window's
// size, that ends right after its first paint and reports it in the same words as Kronvel Pro.
#include <QApplication>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

namespace {

class TBareWindow : public QWidget {
protected:
  void paintEvent(QPaintEvent*) override {
    if (FPainted)
      return;
    FPainted = true;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf(
        "first-paint-us=%lld max-rss-kb=%ld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()),
        usage.ru_maxrss);
    std::fflush(stdout);
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
  }

private:
  bool FPainted = false;
};

} // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TBareWindow window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.resize(1000, 700);
  window.show();
  return app.exec();
}

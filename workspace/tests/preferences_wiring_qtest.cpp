// The main window reads the preferences when it is created and saves them, with its placement
// and the module shown, when it is destroyed; a termination signal closes it the normal way.
#include "DataFolder.h"
#include "ExitRequests.h"
#include "GenPref.h"
#include "Main.h"
#include "QAVData.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fstream>
#include <memory>
#include <sstream>

class PreferencesWiringTest : public QObject {
  Q_OBJECT

private slots:
  void init();
  void cleanup();

  void placementRoundTrips_data();
  void placementRoundTrips();
  void firstStartWritesTheConfigurationAtExit();
  void exitSignalClosesTheWindow_data();
  void exitSignalClosesTheWindow();

private:
  // One start of the program up to its first activation.
  void Start();
  // The end of the program: the window first, the data module last.
  void Stop();
  std::string ConfigText() const;

  std::unique_ptr<QTemporaryDir> configHome_;
  std::unique_ptr<TQAVDM> dataModule_;
  std::unique_ptr<TMainForm> form_;
};

void PreferencesWiringTest::init() {
  configHome_ = std::make_unique<QTemporaryDir>();
  qputenv("XDG_CONFIG_HOME", configHome_->path().toUtf8());
  Preferences() = TPreferences();
}

void PreferencesWiringTest::cleanup() { Stop(); }

void PreferencesWiringTest::Start() {
  dataModule_ = std::make_unique<TQAVDM>();
  form_ = std::make_unique<TMainForm>();
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void PreferencesWiringTest::Stop() {
  form_.reset();
  dataModule_.reset();
}

std::string PreferencesWiringTest::ConfigText() const {
  const QString file = configHome_->path() + "/Kronvel Pro/" +
                       QString::fromStdString(LocateDataFolder(false).ConfigName) + ".cfg";
  std::ifstream in(file.toStdString(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void PreferencesWiringTest::placementRoundTrips_data() {
  QTest::addColumn<QRect>("placed");
  QTest::addColumn<bool>("maximized");
  QTest::addColumn<int>("module");
  QTest::newRow("moved-and-enlarged") << QRect(50, 60, 1200, 800) << false << 4;
  QTest::newRow("minimum-size-module-6") << QRect(0, 0, 1000, 700) << false << 6;
  QTest::newRow("maximized-keeps-normal") << QRect(30, 40, 1100, 750) << true << 2;
}

void PreferencesWiringTest::placementRoundTrips() {
  QFETCH(QRect, placed);
  QFETCH(bool, maximized);
  QFETCH(int, module);

  Start();
  form_->PlaceWindow(placed.x(), placed.y(), placed.width(), placed.height());
  if (maximized) {
    // The normal placement is what the previous exit recorded; maximise on top of it.
    Stop();
    Start();
    form_->showMaximized();
    QTRY_VERIFY(form_->isMaximized());
  }
  form_->ShowCalcs(module);
  Stop();

  // A new process: nothing in memory, everything from the file.
  Preferences() = TPreferences();
  Start();
  QCOMPARE(Preferences().Module, module);
  QCOMPARE(form_->isMaximized(), maximized);
  if (maximized)
    form_->showNormal();
  QTRY_COMPARE(QRect(form_->pos(), form_->size()), placed);
}

void PreferencesWiringTest::firstStartWritesTheConfigurationAtExit() {
  Start();
  QVERIFY(ConfigText().empty());
  Stop();
  const std::string text = ConfigText();
  QVERIFY2(text.find("[Defaults]\r\nHint Colour=-16777192\r\n") == 0, text.c_str());
  QVERIFY(text.find("\r\nWinMaximized=0\r\nWinLeft=20\r\nWinTop=20\r\nWinWidth=1000\r\n"
                    "WinHeight=700\r\n") != std::string::npos);
  QVERIFY(text.find("\r\nSpecial Day Colour=12639424\r\n") != std::string::npos);
  QVERIFY(text.find("\r\nModule=1\r\n") != std::string::npos);
}

void PreferencesWiringTest::exitSignalClosesTheWindow_data() {
  QTest::addColumn<int>("signal");
  QTest::newRow("SIGTERM") << SIGTERM;
  QTest::newRow("SIGINT") << SIGINT;
  QTest::newRow("SIGHUP") << SIGHUP;
}

void PreferencesWiringTest::exitSignalClosesTheWindow() {
  QFETCH(int, signal);
  Start();
  new TExitRequests(form_.get());
  form_->ShowCalcs(3);
  QVERIFY(::raise(signal) == 0);
  QTRY_VERIFY(!form_->isVisible());
  Stop();
  QVERIFY(ConfigText().find("\r\nModule=3\r\n") != std::string::npos);
}

QTEST_MAIN(PreferencesWiringTest)
#include "preferences_wiring_qtest.moc"

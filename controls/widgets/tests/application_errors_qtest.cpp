/*
 * Checks that an exception thrown inside an event handler ends up in the registered message boxes
 * rather than leaving sendEvent. A recording box set is registered around a single delivery, and
 * its one recorded error text is compared afterwards.
 */
#include "Errors.h"
#include "KronvelApplication.h"
#include "MessageBoxes.h"

#include <QEvent>
#include <QObject>
#include <QTest>

#include <vector>

namespace {

// Keeps error texts in the order they arrive, so a test can compare the whole sequence. Info and
// warning boxes are dropped.
class RecordingBoxes : public TQAVMessageBoxes {
public:
  std::vector<std::string> Errors;
  void Info(const std::string&) override {}
  void Warning(const std::string&) override {}
  void Error(const std::string& text) override { Errors.push_back(text); }
};

// An object whose event handler fails the way a conversion on leaving a field fails.
class FailingReceiver : public QObject {
public:
  bool event(QEvent* event) override {
    // Only the User event type fails here. Every other event goes through the normal QObject
    // handling.
    if (event->type() == QEvent::User)
      throw EConvertError("Invalid Date - 31/02/2011");
    return QObject::event(event);
  }
};

} // namespace

class ApplicationErrorsTest : public QObject {
  Q_OBJECT

private slots:
  void failureInHandlerReachesErrorBox() {
    RecordingBoxes boxes;
    SetMessageBoxes(&boxes);
    FailingReceiver receiver;
    QEvent event(QEvent::User);
    // The test requires delivery to come back with false instead of letting the exception escape.
    QCOMPARE(QCoreApplication::sendEvent(&receiver, &event), false);
    // Unregistered before the comparison and before `boxes` leaves scope, so no registration is
    // left pointing at a destroyed local.
    SetMessageBoxes(nullptr);
    QCOMPARE(boxes.Errors, std::vector<std::string>{"Invalid Date - 31/02/2011"});
  }
};

int main(int argc, char** argv) {
  // The test runs under TKronvelApplication, the application type whose event delivery is under
  // test.
  TKronvelApplication app(argc, argv);
  ApplicationErrorsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "application_errors_qtest.moc"

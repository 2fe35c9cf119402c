/*
 * Starts the program: it names the application, installs Qt message boxes, reads the command line,
 * loads locale formats, then builds the data module and the main window. With --screenshots it
 * shows the window, writes the pictures and exits with 0 on success or 1 on failure, without
 * entering the event loop. Otherwise it shows the window and runs the event loop.
 */
#include "Main.h"
#include "ExitRequests.h"
#include "FirstPaintProbe.h"
#include "KronvelApplication.h"
#include "LocaleFormatSettings.h"
#include "MessageBoxes.h"
#include "QAVData.h"
#include "QtMessageBoxes.h"
#include "Screenshots.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

int main(int argc, char* argv[]) {
  TKronvelApplication app(argc, argv);
  TQtMessageBoxes messageBoxes;
  SetMessageBoxes(&messageBoxes);
  QApplication::setApplicationName(QStringLiteral("Kronvel Pro"));
  QApplication::setApplicationVersion(QStringLiteral(KRONVEL_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("kronvelpro"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kronvelpro.svg")));

  QCommandLineParser options;
  options.setApplicationDescription(QStringLiteral("Kronvel Pro, the date and time calculator."));
  options.addHelpOption();
  options.addVersionOption();
  const QCommandLineOption screenshots(
      QStringLiteral("screenshots"),
      QStringLiteral("Render the main window with each navigation item chosen into <dir>."),
      QStringLiteral("dir"));
  options.addOption(screenshots);
  // QCommandLineParser::process exits the program itself on --help, --version or an unknown
  // option, so nothing below runs in those cases.
  options.process(app);

  // Dates, times and numbers follow the user's locale, read once before any window exists.
  LoadFormatSettings();

  // The data module exists before the main window and outlives it.
  TQAVDM dataModule;
  TMainForm form;
  new TExitRequests(&form); // owned by the window
  // The screenshot path never attaches the first-paint probe and returns before app.exec().
  if (options.isSet(screenshots)) {
    form.show();
    return TakeScreenshots(form, options.value(screenshots)) ? 0 : 1;
  }
  // The probe is created only when this environment variable is set, and it is parented to the
  // form before show() so it exists before the first paint.
  if (qEnvironmentVariableIsSet("KRONVEL_QUIT_AFTER_FIRST_PAINT"))
    new TFirstPaintProbe(&form);
  form.show();
  return app.exec();
}

/*
 * Drives the main window through its screens and saves each as a PNG in a folder. After a start
 * picture, it selects every navigation item in panel and item order and saves a numbered picture
 * of each. Then, when the data module exists, it renders the control gallery and the calendar
 * pictures. Finally it shows each calculation screen of this build at two window sizes. Each save
 * is evaluated before the running result, so one failure never skips later pictures; the result is
 * true only when every save succeeded.
 */
#include "Screenshots.h"

#include "ApplyCalPanelPreferences.h"
#include "CalcScreens.h"
#include "ControlGallery.h"
#include "GenPref.h"
#include "Main.h"
#include "NavigationBar.h"
#include "QAVCalPanel.h"
#include "QAVCalendarForm.h"
#include "QAVData.h"
#include "QAVKITDateTime.h"
#include "ScreenCatalogue.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QRegularExpression>

namespace {

// For example, number 3 with "Date/Time Calculations" gives "03-date-time-calculations.png", and
// "ToolTips (Hints)" becomes "tooltips-hints" once the trailing dash is stripped.
QString FileName(int number, const QString& caption) {
  static const QRegularExpression notWord(QStringLiteral("[^a-z0-9]+"));
  const QString slug = caption.toLower()
                           .replace(notWord, QStringLiteral("-"))
                           .remove(QRegularExpression(QStringLiteral("^-|-$")));
  return QStringLiteral("%1-%2.png").arg(number, 2, 10, QLatin1Char('0')).arg(slug);
}

// The window on a calculation screen at a given size: "calc-2-date-calculations-1000x700.png".
QString CalcFileName(const ScreenInfo& screen, QSize size) {
  const QString caption = QString::fromUtf8(
      screen.NavigationCaption.data(), static_cast<qsizetype>(screen.NavigationCaption.size()));
  static const QRegularExpression notWord(QStringLiteral("[^a-z0-9]+"));
  return QStringLiteral("calc-%1-%2-%3x%4.png")
      .arg(screen.Module)
      .arg(caption.toLower().replace(notWord, QStringLiteral("-")))
      .arg(size.width())
      .arg(size.height());
}

bool Save(TMainForm& form, const QDir& dir, const QString& name) {
  // A picture shows the window as chosen, not which field last had the keyboard.
  if (QWidget* focused = QApplication::focusWidget())
    focused->clearFocus();
  // Pending events are processed, so the focus change and the newly shown screen are painted
  // before grabbing.
  QCoreApplication::processEvents();
  // The image format follows the ".png" suffix of the name.
  return form.grab().save(dir.filePath(name));
}

// The calendar panel of the screens in both week modes, and the Choose Date window, on a month
// with special days (a working and a non-working one) and a marked date.
bool SaveCalendarShots(const QDir& dir) {
  const TQAVHolidayList holidays{
      {"Spring Bank Holiday", EncodeDateChecked(2012, 5, 7), true, false},
      {"Office outing", EncodeDateChecked(2012, 5, 16), false, false},
      {"Late Spring Holiday", EncodeDateChecked(2012, 5, 28), true, false}};
  const TDateTime shown = EncodeDateChecked(2012, 5, 30);
  bool saved = true;
  // A fresh panel is built for each week mode and destroyed at the end of its pass.
  for (const bool iso : {false, true}) {
    TQAVCalPanel panel;
    panel.resize(250, 160);
    panel.SetFrameStyle(TQAVCalFrameStyle::ecfsSimple);
    ApplyCalPanelPreferences(panel, Preferences());
    panel.SetISOMode(iso);
    panel.SetHolidayList(holidays);
    // 11 May is the marked date.
    panel.DateList().Append(EncodeDateChecked(2012, 5, 11));
    panel.SetDate(shown);
    const QString name = iso ? QStringLiteral("calendar-panel-iso.png")
                             : QStringLiteral("calendar-panel-sunday.png");
    saved = panel.grab().save(dir.filePath(name)) && saved;
  }
  TQAVCalendar& calendar = QAVDM->QAVCalendar1;
  // The shared calendar's date is kept and restored, so building the form leaves it unchanged. The
  // form is created on 28 May and then moved to the 30th.
  const TDateTime kept = calendar.AsDateTime;
  calendar.AsDateTime = shown - 2;
  const std::unique_ptr<TQAVCalendarForm> form = calendar.CreateForm();
  calendar.AsDateTime = kept;
  form->CalPanel->SetHolidayList(holidays);
  form->CalPanel->SetDate(shown);
  // The form is shown and events are processed so it is laid out before it is grabbed.
  form->show();
  QCoreApplication::processEvents();
  return form->grab().save(dir.filePath(QStringLiteral("choose-date.png"))) && saved;
}

} // namespace

bool TakeScreenshots(TMainForm& form, const QString& dir) {
  QDir target(dir);
  // Creates the folder and any missing parents. Nothing is saved when this fails.
  if (!target.mkpath(QStringLiteral(".")))
    return false;
  // The start picture is "00-start.png".
  bool saved = Save(form, target, FileName(0, QStringLiteral("start")));
  int number = 0;
  for (int panel = 0; panel < form.IBar->count(); ++panel) {
    const QStringList captions = form.IBar->itemCaptions(panel);
    const QList<int> tags = form.IBar->itemTags(panel);
    for (int i = 0; i < tags.size(); ++i) {
      // selectItem only highlights the item and emits no itemClicked. The handler is therefore
      // called directly to switch screens as a click would.
      form.IBar->selectItem(tags[i]);
      form.IBarItemClick(tags[i]);
      // The number runs on across panels. With the sixteen items of the main navigation, the files
      // run from 01 to 16.
      saved = Save(form, target, FileName(++number, captions[i])) && saved;
    }
  }
  // Without the data module, the gallery and calendar pictures are skipped.
  if (QAVDM) {
    TControlGallery gallery(&QAVDM->UICtrl, &QAVDM->GrpUICtrl);
    saved = gallery.Render().save(target.filePath(QStringLiteral("gallery.png"))) && saved;
    saved = SaveCalendarShots(target) && saved;
  }
  // Every calculation screen of this build at the window's smallest size and at a large one.
  const QSize placed = form.size();
  for (const ScreenInfo& screen : ScreenCatalogue) {
    if (!HasCalcScreen(screen.Module))
      continue;
    // 1000 by 700 is the main window's minimum size.
    for (const QSize size : {QSize(1000, 700), QSize(1400, 900)}) {
      form.resize(size);
      form.ShowCalcs(screen.Module);
      saved = Save(form, target, CalcFileName(screen, size)) && saved;
    }
  }
  form.resize(placed);
  return saved;
}

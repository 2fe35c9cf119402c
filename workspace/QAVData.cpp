/*
 * Sets up the single shared data module. The constructor publishes itself through QAVDM, builds
 * the two UI control links, locates the data folder and configuration, and then sets up the
 * calendar. The calendar step comes last because it takes UICtrl's address and the special days
 * that DataModuleCreate points at the holiday file. UICtrl's colour changes flow into GrpUICtrl
 * through UICtrlColorSetChange. The destructor clears QAVDM again.
 */
#include "QAVData.h"

#include "DataFolder.h"
#include "GenPref.h"
#include "LogComments.h"
#include "PortableBuild.h"
#include "QAVKITGlobals.h"

TQAVDM* QAVDM = nullptr;

TQAVDM::TQAVDM(QObject* parent) : QObject(parent) {
  setObjectName("QAVDM");
  // The global is set first, so QAVDM is already valid while the members below are being set up.
  QAVDM = this;
  CreateUICtrls();
  DataModuleCreate();
  CreateCalendar();
}

TQAVDM::~TQAVDM() { QAVDM = nullptr; }

void TQAVDM::DataModuleCreate() {
  // The PortableBuild setting decides where the data folder and configuration are looked for.
  const TDataLocation location = LocateDataFolder(PortableBuild);
  DataFolder = QString::fromStdString(location.DataFolder);
  ConfigName = QString::fromStdString(location.ConfigName);
  StoreCtrl.SetRegIniType(TQAVRegIniType::eriBufferedIniFile);
  StoreCtrl.SetIniFile(location.ConfigFile());
  // Log headings start with both lines included, no stamp, and the configuration name as author.
  LogComments = TLogComments();
  // With the configuration name "qav", for example, log headings are signed "qav".
  LogComments.Author = ConfigName.toStdString();
  // In the running program only the week-end days are non-working days.
  EasterChristmasHolidays = false;
  TPreferences& prefs = Preferences();
  // DataFolder ends with "/", so the holiday file sits directly inside it.
  prefs.SpecialDays.SetSpecialFile(location.DataFolder + "kronvel-hols.xml");
  // Money green is the effective default of the special-day colour.
  prefs.SpecialDayColour = RGBColor(192, 220, 192);
}

void TQAVDM::CreateCalendar() {
  QAVCalendar1.setObjectName("QAVCalendar1");
  // The calendar shares UICtrl, so its fields follow the same colour preferences.
  QAVCalendar1.UICtrl = &UICtrl;
  QAVCalendar1.UseHTMLinHints = true;
  QAVCalendar1.InclWorkInHint = true;
  QAVCalendar1.HideWeekNos = false;
  QAVCalendar1.DispFont = QStringLiteral("Verdana");
  QAVCalendar1.Title = QStringLiteral("Enter Desired Date");
  QAVCalendar1.WeekEndDays = DefaultWeekEndDays;
  QAVCalendar1.Position = TQAVCalPosition::poOwnerFormCenter;
  QAVCalendar1.SetSpecialDays(&Preferences().SpecialDays);
  // UpdateCalendar runs last, so its preference values win over the fixed settings above.
  UpdateCalendar();
}

void TQAVDM::UpdateCalendar() {
  const TPreferences& prefs = Preferences();
  TQAVCalendar& calendar = QAVCalendar1;
  calendar.ISOMode = prefs.CalISOMode;
  calendar.Colors[TCalColor::Day] = prefs.DayColour;
  calendar.Colors[TCalColor::DayFont] = prefs.DayFontColour;
  calendar.Colors[TCalColor::HeadingFont] = prefs.CalHeadingFontColour;
  calendar.Colors[TCalColor::OtherMonth] = prefs.OtherMonthColour;
  calendar.Colors[TCalColor::Selected] = prefs.SelectedDayColour;
  calendar.Colors[TCalColor::SelFont] = prefs.SelectedDayFontColour;
  calendar.Colors[TCalColor::Special] = prefs.SpecialDayColour;
  calendar.Colors[TCalColor::SpecialFont] = prefs.SpecialDayFontColour;
  calendar.Colors[TCalColor::WeekEnd] = prefs.WeekendColour;
  calendar.Colors[TCalColor::WeekNo] = prefs.WeekNoColour;
  calendar.Colors[TCalColor::WeekNoFont] = prefs.WeekNoFontColour;
  // This replaces the "Verdana" that CreateCalendar set just before.
  calendar.DispFont = QString::fromStdString(prefs.CalendarFont);
}

void TQAVDM::CreateUICtrls() {
  UICtrl.setObjectName("UICtrl");
  UICtrl.SetNullStr(QStringLiteral("<unavailable>"));
  GrpUICtrl.setObjectName("GrpUICtrl");
  GrpUICtrl.SetNullStr(QStringLiteral("<empty>"));
  GrpUICtrl.SetAllowKbdNull(false);
  // Connected before the colour sets change, so later changes to UICtrl's set reach GrpUICtrl.
  connect(&UICtrl, &TQAVUICtrl::OnColorSetChange, this, &TQAVDM::UICtrlColorSetChange);

  // The fixed look of the input fields starts from UICtrl's current set. Negative numbers show in
  // dark red and positive ones in navy, with grey and blue borders.
  TQAVCompleteColorSet set = UICtrl.ColorSet();
  set.Flat = true;
  set.NumberColors = true;
  set.NegFontColor = RGBColor(192, 0, 0);
  set.PosFontColor = RGBColor(0, 0, 128);
  set.BorderColor = RGBColor(160, 168, 180);
  set.FocusBorderColor = RGBColor(70, 120, 190);
  set.HotBorderColor = RGBColor(90, 150, 210);
  UICtrl.SetColorSet(set);
  // The preference colours are applied after the fixed ones, replacing only the fields
  // SetUIColorPrefs writes.
  SetUIColorPrefs(Preferences().UIColors);
  // Called directly so GrpUICtrl receives the finished set now, without depending on whether
  // SetColorSet signals.
  UICtrlColorSetChange();
}

void TQAVDM::SetUIColorPrefs(const TUIColorSetPrefs& colors) {
  // This is a read-modify-write, so the fixed fields set in CreateUICtrls survive a preference
  // change.
  TQAVCompleteColorSet set = UICtrl.ColorSet();
  set.ROColor = colors.ROColor;
  set.FocusColor = colors.FocusColor;
  set.HotColor = colors.HotColor;
  set.ShowFocus = colors.ShowFocus;
  set.HotTracking = colors.HotTracking;
  set.HeadingBkColor = colors.HeadingBkColor;
  UICtrl.SetColorSet(set);
}

void TQAVDM::UICtrlColorSetChange() {
  TQAVCompleteColorSet set = UICtrl.ColorSet();
  // The font styles are emptied, so result fields show in plain type. Every other field is
  // UICtrl's.
  set.RWFontStyle = {};
  set.ROFontStyle = {};
  set.FocusFontStyle = {};
  set.HotFontStyle = {};
  set.GroupFrameStyle = TQAVGroupFrameStyle::egfRounded;
  GrpUICtrl.SetColorSet(set);
}

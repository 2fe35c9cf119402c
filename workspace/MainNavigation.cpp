/*
 * Builds the main window's navigation from two constant tables. The panels are added first, in
 * table order, so each item's panel number is the index that addPanel returned for its panel. The
 * items are then appended in table order, which is also their display order within each panel.
 * Each item gets an icon loaded from the resource path built from its icon name.
 */
#include "MainNavigation.h"

#include "NavigationBar.h"

#include <QIcon>

namespace {

struct NavPanel {
  const char* caption;
  int tag;
};

struct NavItem {
  int panel;
  const char* caption;
  int tag;
  const char* icon;
};

// Only the Calculations panel carries a tag of its own; the other three panels are added with tag
// 0.
const NavPanel Panels[] = {
    {"Calculations", NavTag::CalculationsPanel}, {"Tools", 0}, {"Setup", 0}, {"Info", 0}};

// The display order and the module numbers differ. For example, "Date/Time Calculations" is third
// in its panel but carries module 6, and "Time Zones" is sixth but carries module 5.
const NavItem Items[] = {
    {0, "Year Calculations", NavTag::YearCalcs, "year"},
    {0, "Date Calculations", NavTag::DateCalcs, "date"},
    {0, "Date/Time Calculations", NavTag::DateTimeCalcs, "datetime"},
    {0, "Date Range Calculations", NavTag::DateRangeCalcs, "daterange"},
    {0, "Date/Time Range Calcs", NavTag::DateTimeRangeCalcs, "datetimerange"},
    {0, "Time Zones", NavTag::TimeZones, "timezones"},
    {1, "Durations", NavTag::Durations, "durations"},
    {2, "User Interface", NavTag::OptionsUI, "userinterface"},
    {2, "ToolTips (Hints)", NavTag::OptionsHints, "hints"},
    {2, "Calendar", NavTag::OptionsCalendar, "calendar"},
    {2, "Printing", NavTag::OptionsPrinting, "printing"},
    {2, "Updates", NavTag::OptionsUpdates, "updates"},
    {3, "Readme", NavTag::Readme, "readme"},
    {3, "What's New", NavTag::Whatsnew, "whatsnew"},
    {3, "Help", NavTag::Help, "help"},
    {3, "About", NavTag::About, "about"},
};

} // namespace

void BuildMainNavigation(TNavigationBar& bar) {
  for (const NavPanel& panel : Panels)
    bar.addPanel(QString::fromUtf8(panel.caption), panel.tag);
  for (const NavItem& item : Items) {
    // The icon name "year", for example, gives the resource ":/icons/year.svg".
    bar.addNavItem(item.panel, QString::fromUtf8(item.caption), item.tag,
                   QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(item.icon))));
  }
}

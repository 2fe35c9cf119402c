/*
 * Styles a tab widget from the preferences. It builds one style sheet for the pane and tabs from
 * the form colour and system colours, then gives every page the form colour as its background.
 */
#include "TabPreferences.h"

#include "GenPref.h"
#include "QtColors.h"

#include <QTabBar>
#include <QTabWidget>

void ApplyTabPreferences(QTabWidget& pages) {
  const TPreferences& prefs = Preferences();
  const QColor form = ToQColor(prefs.FormColor);
  const QColor text = ToQColor(SystemColor(8));
  const QColor hot = ToQColor(SystemColor(26));
  // The form colour darkened by a factor of 1.5, used for the pane and tab borders.
  const QColor frame = form.darker(150);
  QString sheet =
      QStringLiteral("QTabWidget::pane { border: 1px solid %4; background: %1; top: -1px; }"
                     "QTabBar::tab { font-family: Verdana; font-size: 11px; color: %2;"
                     " background: %1; border: 1px solid %4; border-bottom: none;"
                     " border-top-left-radius: 7px; border-top-right-radius: 2px;"
                     " padding: 4px 14px; margin-right: -1px; margin-top: 2px; }"
                     "QTabBar::tab:selected { color: %3; font-weight: bold; margin-top: 0px; }")
          .arg(form.name(), text.name(), hot.name(), frame.name());
  // The hover text colour is added only when hot tracking is on.
  if (prefs.UIColors.HotTracking)
    sheet += QStringLiteral("QTabBar::tab:hover { color: %1; }").arg(hot.name());
  // A new sheet restyles every page: set it only when the look changed.
  if (pages.styleSheet() != sheet)
    pages.setStyleSheet(sheet);
  // Without WA_Hover the tab bar gets no hover events, so the :hover rule would not show.
  pages.tabBar()->setAttribute(Qt::WA_Hover, prefs.UIColors.HotTracking);
  for (int i = 0; i < pages.count(); ++i) {
    QWidget* page = pages.widget(i);
    QPalette colours = page->palette();
    colours.setColor(QPalette::Window, form);
    page->setPalette(colours);
    // Auto-fill makes the page paint its Window colour; without it the palette change would not be
    // visible.
    page->setAutoFillBackground(true);
  }
}

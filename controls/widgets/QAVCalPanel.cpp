/*
 * Draws and drives a month calendar that holds one whole-day date in fDate and a TCalMonthGrid
 * built from that date, the ISO mode and the week count. Every move goes through SetDate, which
 * rounds to a day and clamps to MinDateDay..MaxDateDay. Only when the day really changes does it
 * rebuild the grid through Relayout and emit OnDateChange. Pointer events map a position to a Hit
 * through TCalPanelGeometry, built with the same arguments PaintCells uses, so the cell clicked is
 * the cell painted. Hints are recomputed on every pointer move but reach the tooltip only when
 * they differ from fLastHint, which the setters that change hint content clear.
 */
#include "QAVCalPanel.h"

#include "CalCellLook.h"
#include "CalNavigation.h"
#include "CalPanelGeometry.h"
#include "Clock.h"
#include "FormatSettings.h"
#include "QAVKITDateTime.h"
#include "QtColors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>

#include <array>
#include <cmath>

namespace {

// The day numbers as the cells write them, built once.
const std::array<QString, 32>& DayTexts() {
  // Thirty-two entries so the day number itself is the index; QStrings are built on the first call
  // only.
  static const std::array<QString, 32> texts = [] {
    std::array<QString, 32> t;
    for (int day = 0; day < 32; ++day)
      t[static_cast<size_t>(day)] = QString::number(day);
    return t;
  }();
  return texts;
}

// DayNumber drops the time of day, so the panel always holds a whole day.
TDateTime TodayWhole() { return DayNumber(ClockNow()); }

// The hint as the tooltip shows it: plain text lines are broken where the rules put a carriage
// return, and never read as markup.
QString HintForDisplay(const std::string& hint, bool html) {
  QString text = QString::fromStdString(hint);
  // HTML hints and empty hints pass through unchanged; an empty text lets ShowHint hide the
  // tooltip.
  if (html || text.isEmpty())
    return text;
  // Carriage returns become newlines, which convertFromPlainText turns into line breaks while
  // escaping <, > and &, so a plain hint containing '<' shows literally.
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

} // namespace

TQAVCalPanel::TQAVCalPanel(QWidget* parent)
    : QWidget(parent), fDate(TodayWhole()), fGrid(fDate, false, 6) {
  setFocusPolicy(Qt::StrongFocus);
  // Mouse tracking makes mouseMoveEvent run without a button held, which is what feeds the hints.
  setMouseTracking(true);
  // paintEvent fills the whole rectangle itself, so Qt need not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// ---- Views and settings --------------------------------------------------------------------

int TQAVCalPanel::Day() const { return DayOf(fDate); }
int TQAVCalPanel::WeekNo() const { return ::WeekNo(fDate); }

// DateToISOWeek fills both outputs; the ISO year can differ from Year(), since the first days of
// January may belong to the last ISO week of the year before.
int TQAVCalPanel::ISOWeekNo() const {
  int week = 0, year = 0;
  DateToISOWeek(fDate, week, year);
  return week;
}

int TQAVCalPanel::ISOWeekNoYear() const {
  int week = 0, year = 0;
  DateToISOWeek(fDate, week, year);
  return year;
}

std::string TQAVCalPanel::SpecialDesc(bool* nonWorking) const {
  const TQAVHolidayRec* holiday = HolidayOn(fHolidays, fDate);
  if (nonWorking != nullptr)
    *nonWorking = holiday != nullptr && holiday->NonWorkingDay;
  return holiday != nullptr ? holiday->Desc : std::string();
}

void TQAVCalPanel::SetHolidayList(const TQAVHolidayList& holidays) {
  fHolidays = holidays;
  // Sorted on the panel's own copy, so the caller's list keeps its order; the cached hint is
  // cleared because holiday descriptions feed it.
  SortHolidays(fHolidays);
  fLastHint.clear();
  update();
}

void TQAVCalPanel::SetISOMode(bool value) {
  // An unchanged mode skips the grid rebuild.
  if (value == fISOMode)
    return;
  fISOMode = value;
  Relayout();
}

void TQAVCalPanel::SetHideWeekNos(bool value) {
  fHideWeekNos = value;
  update();
}

void TQAVCalPanel::SetWeekEndDays(TQAVDOWSet value) {
  fWeekEndDays = value;
  update();
}

void TQAVCalPanel::SetNoDisplayWeeks(int value) {
  // Below 4, or the same count, changes nothing; otherwise the grid is rebuilt, and updateGeometry
  // runs because sizeHint depends on the week count.
  if (value < 4 || value == fGrid.Weeks())
    return;
  fGrid = TCalMonthGrid(fDate, fISOMode, value);
  updateGeometry();
  update();
}

void TQAVCalPanel::SetAlwaysShowCurrent(bool value) {
  fAlwaysShowCurrent = value;
  update();
}

void TQAVCalPanel::SetHintOnlyWorkDays(bool value) {
  fHintOnlyWorkDays = value;
  update();
}

void TQAVCalPanel::SetHintOnlyNonWorkDays(bool value) {
  fHintOnlyNonWorkDays = value;
  update();
}

void TQAVCalPanel::SetUseHTMLinHints(bool value) {
  // Only the hint text depends on this, so no repaint is needed; clearing fLastHint lets the next
  // pointer move reissue the hint in the new form.
  fUseHTMLinHints = value;
  fLastHint.clear();
}

void TQAVCalPanel::SetInclWorkInHint(bool value) {
  fInclWorkInHint = value;
  fLastHint.clear();
}

void TQAVCalPanel::SetFrameStyle(TQAVCalFrameStyle value) {
  fFrameStyle = value;
  update();
}

void TQAVCalPanel::SetFrameWidth(int value) {
  // A negative width is stored as 0, which makes the simple frame paint nothing.
  fFrameWidth = std::max(0, value);
  update();
}

void TQAVCalPanel::SetColors(const TQAVCalColors& colors) {
  fColors = colors;
  update();
}

QSize TQAVCalPanel::sizeHint() const {
  // Rows are the weeks plus the heading; columns are seven days plus the week-number column when
  // shown.
  const int rows = fGrid.Weeks() + 1;
  const int columns = fHideWeekNos ? 7 : 8;
  const QFontMetrics metrics(font());
  // A cell is as wide as "WNo" plus 10 pixels and a text line plus 6 tall; the extra 4 pixels in
  // each direction leave room for the frame.
  const int cellWidth = metrics.horizontalAdvance(QStringLiteral("WNo")) + 10;
  const int cellHeight = metrics.height() + 6;
  return {columns * cellWidth + 4, rows * cellHeight + 4};
}

QSize TQAVCalPanel::minimumSizeHint() const {
  const int rows = fGrid.Weeks() + 1;
  // At least 16 by 12 pixels per cell: six weeks with week numbers gives 8 × 16 + 4 = 132 by 7 ×
  // 12 + 4 = 88.
  return {(fHideWeekNos ? 7 : 8) * 16 + 4, rows * 12 + 4};
}

// ---- Moves ---------------------------------------------------------------------------------

void TQAVCalPanel::SetDate(TDateTime value) {
  // NaN or infinity is ignored, since a NaN would pass through the clamp unchanged.
  if (!std::isfinite(value))
    return;
  // Rounding first means a time of day on the same date counts as no change.
  const TDateTime day = std::clamp<TDateTime>(DayNumber(value), MinDateDay, MaxDateDay);
  // The same day neither rebuilds the grid nor emits, so clicking the current day again is silent.
  if (day == fDate)
    return;
  fDate = day;
  Relayout();
  emit OnDateChange();
}

// Each of these builds a date from fDate with one part replaced or moved and lets SetDate round,
// clamp and signal.
void TQAVCalPanel::SetDay(int value) { SetDate(DateWithDay(fDate, value)); }
void TQAVCalPanel::SetMonth(int value) { SetDate(DateWithMonth(fDate, value)); }
void TQAVCalPanel::SetYear(int value) { SetDate(DateWithYear(fDate, value)); }
void TQAVCalPanel::SetWeekNo(int value) { SetDate(DateOfWeekNo(fDate, value, fISOMode)); }
void TQAVCalPanel::SetISOWeekNo(int value) { SetDate(DateOfISOWeekNo(fDate, value)); }
void TQAVCalPanel::SetISOWeekNoYear(int value) { SetDate(DateOfISOWeekNoYear(fDate, value)); }
void TQAVCalPanel::Today() { SetDate(TodayWhole()); }
void TQAVCalPanel::NextDay() { SetDate(DaysMoved(fDate, 1)); }
void TQAVCalPanel::PrevDay() { SetDate(DaysMoved(fDate, -1)); }
void TQAVCalPanel::NextWeek() { SetDate(DaysMoved(fDate, 7)); }
void TQAVCalPanel::PrevWeek() { SetDate(DaysMoved(fDate, -7)); }
void TQAVCalPanel::NextMonth() { SetDate(MonthsMoved(fDate, 1)); }
void TQAVCalPanel::PrevMonth() { SetDate(MonthsMoved(fDate, -1)); }
void TQAVCalPanel::YearStart() { SetDate(YearStartOf(fDate)); }
void TQAVCalPanel::YearEnd() { SetDate(YearEndOf(fDate)); }

void TQAVCalPanel::Relayout() {
  // Keeps the week count and the ISO mode; the cached hint is cleared because the cells now hold
  // other dates.
  fGrid = TCalMonthGrid(fDate, fISOMode, fGrid.Weeks());
  fLastHint.clear();
  update();
}

// ---- Pointer and keys ----------------------------------------------------------------------

TQAVCalPanel::Hit TQAVCalPanel::HitAt(QPoint point) const {
  const TCalPanelGeometry geometry(width(), height(), fGrid.Weeks(), !fHideWeekNos);
  Hit hit;
  // A point outside every cell leaves Kind as None.
  if (!geometry.CellAt(point.x(), point.y(), hit.Row, hit.Column))
    return hit;
  // With week numbers hidden, the first day column is slot 0; otherwise it is slot 1.
  hit.Slot = fHideWeekNos ? hit.Column - 1 : hit.Column;
  if (hit.Column == 0) {
    hit.Kind = TCalHitKind::WeekNumber;
  } else if (hit.Row == 0) {
    hit.Kind = TCalHitKind::Heading;
  } else {
    // Cells are numbered from 1 to CellCount; the first and last are the "<<<" and ">>>" arrows
    // but still carry a date. A cell without a valid date stays None.
    const int cell = TCalMonthGrid::CellOf(hit.Row, hit.Column);
    hit.Date = fGrid.DateForCell(cell);
    if (cell == 1)
      hit.Kind = TCalHitKind::PrevMonth;
    else if (cell == fGrid.CellCount())
      hit.Kind = TCalHitKind::NextMonth;
    else if (fGrid.CellDateValid(cell))
      hit.Kind = TCalHitKind::Day;
  }
  return hit;
}

void TQAVCalPanel::mousePressEvent(QMouseEvent* event) {
  // Taking the focus on any click lets the arrow keys move the date right after.
  setFocus(Qt::MouseFocusReason);
  const Hit hit = HitAt(event->position().toPoint());
  switch (hit.Kind) {
  case TCalHitKind::PrevMonth:
    PrevMonth();
    break;
  case TCalHitKind::NextMonth:
    NextMonth();
    break;
  case TCalHitKind::Day:
    // The day is selected first, so a Ctrl+click both moves to the day and toggles it in the date
    // list, unless it is in the unavailable list.
    SetDate(hit.Date);
    if ((event->modifiers() & Qt::ControlModifier) && hit.Slot > 0 &&
        fUnavailableList.FindDate(hit.Date) < 0) {
      const int index = fDateList.FindDate(hit.Date);
      if (index >= 0)
        fDateList.Delete(index);
      else
        fDateList.Append(hit.Date);
      update();
    }
    break;
  case TCalHitKind::None:
  case TCalHitKind::Heading:
  case TCalHitKind::WeekNumber:
    break;
  }
}

// A double click on a day selects it; on "<<<" or ">>>" it is just one more month step.
void TQAVCalPanel::mouseDoubleClickEvent(QMouseEvent* event) {
  const Hit hit = HitAt(event->position().toPoint());
  // Qt sends the second press of a double click only as this event, so forwarding it makes a
  // double click on an arrow two month steps.
  if (hit.Kind == TCalHitKind::PrevMonth || hit.Kind == TCalHitKind::NextMonth)
    mousePressEvent(event);
  else if (hit.Kind == TCalHitKind::Day)
    emit OnDblClick();
}

void TQAVCalPanel::mouseMoveEvent(QMouseEvent* event) {
  const Hit hit = HitAt(event->position().toPoint());
  // The hint is recomputed for every move; ShowHint drops it when it is the same as before.
  ShowHint(CalCellHint(hit.Kind, hit.Date, fHolidays, fUseHTMLinHints, fInclWorkInHint),
           event->globalPosition().toPoint());
  QWidget::mouseMoveEvent(event);
}

void TQAVCalPanel::ShowHint(const std::string& hint, QPoint globalPos) {
  // Without this check the tooltip would be reissued on every pixel of movement within a cell.
  if (hint == fLastHint)
    return;
  fLastHint = hint;
  const QString text = HintForDisplay(hint, fUseHTMLinHints);
  // Setting the widget tooltip lets Qt show it after the usual hover delay when none is visible
  // yet.
  setToolTip(text);
  // A hint already showing belongs to another cell: replace it at once.
  if (QToolTip::isVisible()) {
    if (text.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(globalPos, text, this);
  }
}

void TQAVCalPanel::keyPressEvent(QKeyEvent* event) {
  // The keypad flag is masked so keypad arrows move the date too; any other modifier goes to the
  // base class.
  if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
  case Qt::Key_Left:
    PrevDay();
    break;
  case Qt::Key_Right:
    NextDay();
    break;
  case Qt::Key_Up:
    PrevWeek();
    break;
  case Qt::Key_Down:
    NextWeek();
    break;
  default:
    QWidget::keyPressEvent(event);
  }
}

void TQAVCalPanel::focusInEvent(QFocusEvent* event) {
  // Repaints so the simple frame switches between its focused and unfocused colour.
  update();
  QWidget::focusInEvent(event);
}

void TQAVCalPanel::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

// A disabled panel shows it in its frame.
void TQAVCalPanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange)
    update();
  QWidget::changeEvent(event);
}

// ---- Painting ------------------------------------------------------------------------------

QColor TQAVCalPanel::ColorOf(TCalColor role) const { return ToQColor(fColors[role]); }

void TQAVCalPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Day colour under everything, then the cells, and the frame last so it sits on top of the edge
  // cells.
  painter.fillRect(rect(), ColorOf(TCalColor::Day));
  PaintCells(painter);
  PaintFrame(painter);
}

void TQAVCalPanel::PaintFrame(QPainter& painter) const {
  const QRect outer = rect();
  switch (fFrameStyle) {
  case TQAVCalFrameStyle::ecfsNone:
    return;
  case TQAVCalFrameStyle::ecfsNormal: {
    // Raised: light along the top and left, dark along the bottom and right.
    const QColor light = palette().color(QPalette::Light);
    // A disabled panel draws its dark edges in the Shadow colour.
    const QColor dark =
        isEnabled() ? palette().color(QPalette::Dark) : palette().color(QPalette::Shadow);
    painter.setPen(light);
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
    return;
  }
  case TQAVCalFrameStyle::ecfsSimple: {
    if (fFrameWidth == 0)
      return;
    QColor color = hasFocus() ? ColorOf(TCalColor::FocusedFrame) : ColorOf(TCalColor::Frame);
    if (!isEnabled())
      color = palette().color(QPalette::Shadow);
    // The width is capped at half the smaller side, so opposite bars never pass each other: width
    // 5 on a panel 8 pixels high gives 4.
    const int w = std::min(fFrameWidth, std::min(width(), height()) / 2);
    painter.fillRect(QRect(0, 0, width(), w), color);
    painter.fillRect(QRect(0, height() - w, width(), w), color);
    painter.fillRect(QRect(0, 0, w, height()), color);
    painter.fillRect(QRect(width() - w, 0, w, height()), color);
    return;
  }
  }
}

void TQAVCalPanel::PaintCells(QPainter& painter) const {
  const TCalPanelGeometry geometry(width(), height(), fGrid.Weeks(), !fHideWeekNos);
  // A panel too small for one pixel per cell paints only the background and frame.
  if (geometry.CellWidth() == 0 || geometry.CellHeight() == 0)
    return;
  auto cellRect = [&](int row, int column) {
    const TCalCellRect r = geometry.CellRect(row, column);
    return QRect(r.Left, r.Top, r.Width, r.Height);
  };
  auto paintCell = [&](const QRect& r, TCalCellLook look, const QString& text) {
    painter.fillRect(r, ColorOf(look.Background));
    if (text.isEmpty())
      return;
    painter.setPen(ColorOf(look.Font));
    painter.drawText(r, Qt::AlignCenter, text);
  };

  const FormatSettings& names = CurrentFormatSettings();
  QFont headingFont = font();
  headingFont.setBold(true);
  painter.setFont(headingFont);
  for (int column = 1; column <= 7; ++column) {
    // ColumnDOW maps a grid column to a weekday that depends on the ISO mode; that weekday indexes
    // the short day names.
    const int dow = fGrid.ColumnDOW(column);
    paintCell(cellRect(0, column), HeadingCellLook(fWeekEndDays.ContainsDOW(dow)),
              QString::fromStdString(names.ShortDayNames[static_cast<size_t>(dow)]));
  }
  if (!fHideWeekNos) {
    const TCalCellLook weekLook{TCalColor::WeekNo, TCalColor::WeekNoFont};
    paintCell(cellRect(0, 0), weekLook, QStringLiteral("WNo"));
    // The "WNo" heading is drawn while the bold font is still set; the week numbers below it use
    // the normal font.
    painter.setFont(font());
    for (int row = 1; row <= fGrid.Weeks(); ++row) {
      const int week = fGrid.WeekNoOfRow(row);
      // A week number of 0 or less leaves the cell empty.
      paintCell(cellRect(row, 0), weekLook, week > 0 ? QString::number(week) : QString());
    }
  }

  // The normal font is reset here as well, because with week numbers hidden the bold heading font
  // would still be set.
  painter.setFont(font());
  const int lastCell = fGrid.CellCount();
  const int currentCell = fGrid.CellForDate(fDate);
  for (int cell = 1; cell <= lastCell; ++cell) {
    // Cells run left to right from row 1: cell 9 lands on row 2, column 2.
    const int row = (cell - 1) / 7 + 1;
    const int column = (cell - 1) % 7 + 1;
    TCalDayFacts facts;
    // The first and last cells are always arrows, whatever date they fall on.
    facts.Navigation = cell == 1 || cell == lastCell;
    facts.WeekEnd = fWeekEndDays.ContainsDOW(fGrid.ColumnDOW(column));
    QString text;
    if (facts.Navigation) {
      text = cell == 1 ? QStringLiteral("<<<") : QStringLiteral(">>>");
    } else if (fGrid.CellDateValid(cell)) {
      const TDateTime date = fGrid.DateForCell(cell);
      facts.OtherMonth = !fGrid.CellInMonth(cell);
      facts.Special = !facts.OtherMonth && SpecialDayOn(fHolidays, date, fHintOnlyWorkDays,
                                                        fHintOnlyNonWorkDays) != nullptr;
      // The Count checks skip the search for empty lists.
      facts.Unavailable = fUnavailableList.Count() > 0 && fUnavailableList.FindDate(date) >= 0;
      facts.InDateList = fDateList.Count() > 0 && fDateList.FindDate(date) >= 0;
      facts.Current = cell == currentCell;
      text = DayTexts()[static_cast<size_t>(fGrid.DayShownInCell(cell))];
    }
    paintCell(cellRect(row, column), DayCellLook(facts, fAlwaysShowCurrent), text);
  }

  if (!fHideWeekNos) {
    // The week numbers and the heading are set off from the days by a line.
    painter.setPen(ColorOf(TCalColor::Line));
    const QRect corner = cellRect(0, 0);
    const QRect last = cellRect(fGrid.Weeks(), 7);
    painter.drawLine(corner.right(), corner.top(), corner.right(), last.bottom());
    painter.drawLine(corner.left(), corner.bottom(), last.right(), corner.bottom());
  }
}

/*
 * Lists the zones LoadTimeZones reads as combo items and keeps zoneIndex_ as the one record of the
 * chosen zone; every getter reads through Chosen. The list is rebuilt by LoadZones then FillList,
 * which also clears the choice, so SetGMTStr saves the key name and finds it again afterwards.
 * Choices made by code go through setZoneIndex with signals blocked; OnChange fires from
 * ListChoice, which handles the user's activation.
 */
#include "QAVTZComboBox.h"

#include "ComboBoxColors.h"

#include "QAVKITTimeZones.h"

#include <QSignalBlocker>

namespace {

// Returned as the rule text of a zone without daylight saving.
const QString NotApplicable = QStringLiteral("N/A");

} // namespace

TQAVTZComboBox::TQAVTZComboBox(QWidget* parent)
    : QComboBox(parent), colors_(new TQAVComboBoxColors(this)) {
  // Must run before FillList, which builds the items from zones_.
  LoadZones();
  FillList();
  // activated is emitted for user choices only, not for setCurrentIndex.
  connect(this, &QComboBox::activated, this, &TQAVTZComboBox::ListChoice);
}

void TQAVTZComboBox::setZoneIndex(int index) {
  // Any index outside the list, such as a failed search, becomes -1. With 5 zones, 7 gives -1 and
  // the combo shows no item.
  zoneIndex_ = index >= 0 && index < static_cast<int>(zones_.size()) ? index : -1;
  // Blocks the combo's own change signals while the shown item follows the choice.
  const QSignalBlocker blocker(this);
  setCurrentIndex(zoneIndex_);
}

void TQAVTZComboBox::SetGMTStr(const QString& value) {
  // An equal value skips the reload and leaves the choice as it is.
  if (value == gmtStr_)
    return;
  gmtStr_ = value;
  // The chosen zone stays chosen across the reload.
  const std::string keyName = KeyName().toStdString();
  LoadZones();
  FillList();
  // An empty key name, meaning nothing was chosen, stays unchosen.
  setZoneIndex(keyName.empty() ? -1 : FindTZByKeyName(zones_, keyName));
}

void TQAVTZComboBox::SetUseLocal(bool value) {
  // Switching off keeps whatever zone is chosen.
  useLocal_ = value;
  if (useLocal_)
    setZoneIndex(FindCurrentTimeZone(zones_));
}

QString TQAVTZComboBox::DisplayName() const {
  const TQAVTimeZoneInfo* zone = Chosen();
  return zone ? QString::fromStdString(zone->DisplayName) : QString();
}

void TQAVTZComboBox::SetDisplayName(const QString& name) {
  // The index the search returns is range-checked by setZoneIndex.
  setZoneIndex(FindTZByDisplayName(zones_, name.toStdString()));
}

QString TQAVTZComboBox::KeyName() const {
  const TQAVTimeZoneInfo* zone = Chosen();
  return zone ? QString::fromStdString(zone->KeyName) : QString();
}

void TQAVTZComboBox::SetKeyName(const QString& name) {
  setZoneIndex(FindTZByKeyName(zones_, name.toStdString()));
}

QString TQAVTZComboBox::StandardName() const {
  const TQAVTimeZoneInfo* zone = Chosen();
  return zone ? QString::fromStdString(zone->StandardName) : QString();
}

void TQAVTZComboBox::SetStandardName(const QString& name) {
  setZoneIndex(FindTZByStandardName(zones_, name.toStdString()));
}

QString TQAVTZComboBox::DaylightName() const {
  const TQAVTimeZoneInfo* zone = Chosen();
  return zone ? QString::fromStdString(zone->DaylightName) : QString();
}

void TQAVTZComboBox::SetDaylightName(const QString& name) {
  setZoneIndex(FindTZByDaylightName(zones_, name.toStdString()));
}

// Also 0 for a zone whose bias is 0; zoneIndex tells the two apart.
int TQAVTZComboBox::BIAS() const {
  const TQAVTimeZoneInfo* zone = Chosen();
  return zone ? zone->Bias : 0;
}

int TQAVTZComboBox::StandardBIAS() const {
  const TQAVTimeZoneInfo* zone = Chosen();
  return zone ? zone->StandardBias : 0;
}

int TQAVTZComboBox::DaylightBIAS() const {
  const TQAVTimeZoneInfo* zone = Chosen();
  return zone ? zone->DaylightBias : 0;
}

QString TQAVTZComboBox::StandardDate() const {
  const TQAVTimeZoneInfo* zone = Chosen();
  if (!zone)
    return {};
  // An empty string when none is chosen, "N/A" without daylight saving, otherwise the rule text of
  // the date.
  return zone->UseDaylightTime ? QString::fromStdString(TZRuleStr(zone->StandardDate))
                               : NotApplicable;
}

QString TQAVTZComboBox::DaylightDate() const {
  const TQAVTimeZoneInfo* zone = Chosen();
  if (!zone)
    return {};
  return zone->UseDaylightTime ? QString::fromStdString(TZRuleStr(zone->DaylightDate))
                               : NotApplicable;
}

bool TQAVTZComboBox::UseDaylightTime() const {
  const TQAVTimeZoneInfo* zone = Chosen();
  return zone && zone->UseDaylightTime;
}

TQAVTimeZoneInfo TQAVTZComboBox::AsTimeZoneInfo() const {
  const TQAVTimeZoneInfo* zone = Chosen();
  // A copy of the record, so later reloads do not change it.
  return zone ? *zone : TQAVTimeZoneInfo{};
}

TSystemTime TQAVTZComboBox::StandardSystemTime() const {
  const TQAVTimeZoneInfo* zone = Chosen();
  return zone ? zone->StandardDate : TSystemTime{};
}

TSystemTime TQAVTZComboBox::DaylightSystemTime() const {
  const TQAVTimeZoneInfo* zone = Chosen();
  return zone ? zone->DaylightDate : TSystemTime{};
}

void TQAVTZComboBox::LoadZones() {
  // Cleared first so LoadTimeZones fills an empty array.
  zones_.clear();
  LoadTimeZones(zones_);
  const std::string gmt = gmtStr_.toStdString();
  // With the default text the names stay as loaded.
  if (gmt == "GMT")
    return;
  for (TQAVTimeZoneInfo& zone : zones_) {
    // Only the first "GMT" of each name is replaced; 3 is its length. With gmtStr "UTC",
    // "(GMT+01:00) Paris" becomes "(UTC+01:00) Paris".
    const std::size_t at = zone.DisplayName.find("GMT");
    if (at != std::string::npos)
      zone.DisplayName.replace(at, 3, gmt);
  }
}

void TQAVTZComboBox::FillList() {
  const QSignalBlocker blocker(this);
  clear();
  // Items follow zones_ in order, so a list index equals a zones_ index, which Chosen relies on.
  for (const TQAVTimeZoneInfo& zone : zones_)
    addItem(QString::fromStdString(zone.DisplayName));
  // Every rebuild leaves nothing chosen.
  setCurrentIndex(-1);
  zoneIndex_ = -1;
}

void TQAVTZComboBox::ListChoice(int index) {
  setZoneIndex(index);
  emit OnChange();
}

const TQAVTimeZoneInfo* TQAVTZComboBox::Chosen() const {
  // Safe indexing rests on zoneIndex_ being -1 or within zones_, which setZoneIndex and FillList
  // keep.
  return zoneIndex_ >= 0 ? &zones_[static_cast<std::size_t>(zoneIndex_)] : nullptr;
}

// The colour helper, a child of the combo box, holds the link.
TQAVUICtrl* TQAVTZComboBox::UICtrl() const { return colors_->UICtrl(); }

void TQAVTZComboBox::SetUICtrl(TQAVUICtrl* link) { colors_->SetUICtrl(link); }

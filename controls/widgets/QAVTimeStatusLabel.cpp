/*
 * Shows a time chosen by fZoneIndex: -1 the computer's clock, -2 GMT, or an index into its own
 * zone list. TimerTick, driven by a shared TQAVTimerPool event, sets the shown time on each tick.
 * The constructor registers that event and the destructor unregisters it, so the pool lives only
 * while labels exist. Choosing a zone stores its bias through StoreBias and redraws at once.
 */
#include "QAVTimeStatusLabel.h"

#include "Clock.h"
#include "QAVKITTimeZones.h"

TQAVTimeStatusLabel::TQAVTimeStatusLabel(QWidget* parent) : TQAVBaseDateTimeLabel(parent) {
  LoadZones();
  // Connected before registering so the first tick already reaches the label.
  connect(&fTimerEvent, &TQAVTimerEvent::OnFireTimerEvent, this, &TQAVTimeStatusLabel::TimerTick);
  TQAVTimerPool::Register(&fTimerEvent);
}

TQAVTimeStatusLabel::~TQAVTimeStatusLabel() { TQAVTimerPool::Unregister(&fTimerEvent); }

void TQAVTimeStatusLabel::LoadZones() {
  fZones.clear();
  LoadTimeZones(fZones);
  // Only the first "GMT" of each display name is replaced, as in the zone combo box.
  if (fGMTStr == "GMT")
    return;
  for (TQAVTimeZoneInfo& zone : fZones) {
    const std::size_t at = zone.DisplayName.find("GMT");
    if (at != std::string::npos)
      zone.DisplayName.replace(at, 3, fGMTStr);
  }
}

void TQAVTimeStatusLabel::SetGMTStr(const std::string& value) {
  if (value == fGMTStr)
    return;
  fGMTStr = value;
  LoadZones();
  // The reloaded list may be shorter if the zone database changed meanwhile.
  if (fZoneIndex >= static_cast<int>(fZones.size()))
    fZoneIndex = LocalIndex;
  Redraw();
}

std::string TQAVTimeStatusLabel::DisplayName() const {
  // Empty for both -1 and -2.
  return fZoneIndex >= 0 ? fZones[static_cast<size_t>(fZoneIndex)].DisplayName : std::string();
}

std::string TQAVTimeStatusLabel::KeyName() const {
  return fZoneIndex >= 0 ? fZones[static_cast<size_t>(fZoneIndex)].KeyName : std::string();
}

void TQAVTimeStatusLabel::SetDisplayName(const std::string& value) {
  // An equal name keeps the zone without searching.
  if (value != DisplayName())
    ChooseZone(FindTZByDisplayName(fZones, value));
}

void TQAVTimeStatusLabel::SetKeyName(const std::string& value) {
  if (value != KeyName())
    ChooseZone(FindTZByKeyName(fZones, value));
}

void TQAVTimeStatusLabel::ChooseZone(int index) {
  // No match falls back to the computer's clock with its current GMT bias.
  fZoneIndex = index >= 0 ? index : LocalIndex;
  StoreBias(index >= 0 ? TZCurrentBias(fZones[static_cast<size_t>(index)]) : CurrentGMTBias(),
            false);
  Redraw();
}

void TQAVTimeStatusLabel::SetUseLocal(bool value) {
  if (!value) {
    // Switching off keeps the zone and stores the current bias again.
    StoreBias(BIAS(), false);
    return;
  }
  const int current = FindCurrentTimeZone(fZones);
  // Without a matching zone the label follows the computer's clock.
  fZoneIndex = current >= 0 ? current : LocalIndex;
  StoreBias(CurrentGMTBias(), true);
  Redraw();
}

// Switching GMT off returns the label to the computer's clock rather than leaving it on GMT.
void TQAVTimeStatusLabel::SetUseGMT(bool value) {
  if (value == UseGMT())
    return;
  if (!value) {
    SetUseLocal(true);
    return;
  }
  fZoneIndex = GMTIndex;
  // GMT has bias 0.
  StoreBias(0, false);
  Redraw();
}

void TQAVTimeStatusLabel::TimerTick() {
  // An inactive label keeps its last time.
  if (!fActive)
    return;
  // A zone's time is derived from GMT now, the computer's clock from local now.
  if (fZoneIndex == GMTIndex)
    SetAsDateTime(NowGMT());
  else if (fZoneIndex >= 0)
    SetAsDateTime(GMTToLocal(fZones[static_cast<size_t>(fZoneIndex)], NowGMT()));
  else
    SetAsDateTime(ClockNow());
}

#pragma once

#include "QAVBaseDateTimeLabel.h"
#include "QAVKITGlobals2.h"
#include "QAVTimerPool.h"

// A live clock: on every tick of the shared timer pool it shows the computer's local time, GMT,
// or the time in a chosen zone of its own copy of the system's zone list.
class TQAVTimeStatusLabel : public TQAVBaseDateTimeLabel {
  Q_OBJECT

public:
  // Reads the zone list and joins the timer pool (creating it for the first label).
  explicit TQAVTimeStatusLabel(QWidget* parent = nullptr);
  // Leaves the pool (destroying it after the last label).
  ~TQAVTimeStatusLabel() override;

  // The label follows the clock.
  bool Active() const { return fActive; }
  void SetActive(bool value) { fActive = value; }
  // The word written into the zones' display names in place of "GMT".
  const std::string& GMTStr() const { return fGMTStr; }
  void SetGMTStr(const std::string& value);
  // The chosen zone by display name or by key name, case ignored; empty for the computer's
  // clock and for GMT. A name that matches no zone leaves the label on the computer's clock.
  std::string DisplayName() const;
  void SetDisplayName(const std::string& value);
  std::string KeyName() const;
  void SetKeyName(const std::string& value);
  bool UseGMT() const { return fZoneIndex == GMTIndex; }
  void SetUseGMT(bool value);
  void SetUseLocal(bool value) override;

  // -1 = the computer's clock, -2 = GMT, 0 or more = an entry of Zones().
  int ZoneIndex() const { return fZoneIndex; }
  const TQAVTimeZoneArray& Zones() const { return fZones; }

public slots:
  // One tick: nothing unless Active; otherwise the value becomes the time now of the clock
  // the label follows.
  void TimerTick();

private:
  static constexpr int LocalIndex = -1;
  static constexpr int GMTIndex = -2;

  void LoadZones();
  void ChooseZone(int index);

  TQAVTimerEvent fTimerEvent;
  TQAVTimeZoneArray fZones;
  int fZoneIndex = LocalIndex;
  bool fActive = true;
  std::string fGMTStr = "GMT";
};

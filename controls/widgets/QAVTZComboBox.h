#pragma once

#include "QAVKITGlobals2.h"

#include <QComboBox>
#include <QString>

// A time-zone picker: the zones of the system's database, west to east, by display name, and
// the record of the chosen one.
class TQAVComboBoxColors;
class TQAVUICtrl;

class TQAVTZComboBox : public QComboBox {
  Q_OBJECT

public:
  explicit TQAVTZComboBox(QWidget* parent = nullptr);

  // The chosen zone's index in the list, -1 for none.
  int zoneIndex() const { return zoneIndex_; }
  void setZoneIndex(int index);

  // The text put in place of "GMT" in every display name.
  QString GMTStr() const { return gmtStr_; }
  void SetGMTStr(const QString& value);
  // Switching it on chooses the computer's own zone.
  bool UseLocal() const { return useLocal_; }
  void SetUseLocal(bool value);

  // The chosen zone's names; writing one chooses the zone of that name (letter case ignored),
  // or none when no zone has it.
  QString DisplayName() const;
  void SetDisplayName(const QString& name);
  QString KeyName() const;
  void SetKeyName(const QString& name);
  QString StandardName() const;
  void SetStandardName(const QString& name);
  QString DaylightName() const;
  void SetDaylightName(const QString& name);

  // Views of the chosen zone: 0, empty or false when none is chosen. The rule texts are "N/A"
  // for a zone without daylight saving.
  int BIAS() const;
  int StandardBIAS() const;
  int DaylightBIAS() const;
  QString StandardDate() const;
  QString DaylightDate() const;
  bool UseDaylightTime() const;
  // A copy of the chosen record, all zero when none is chosen.
  TQAVTimeZoneInfo AsTimeZoneInfo() const;
  TSystemTime StandardSystemTime() const;
  TSystemTime DaylightSystemTime() const;

  int DropDownCount() const { return maxVisibleItems(); }
  void SetDropDownCount(int value) { setMaxVisibleItems(value); }

  // The link whose colour set the combo box paints.
  TQAVUICtrl* UICtrl() const;
  void SetUICtrl(TQAVUICtrl* link);

signals:
  // The user chose a zone in the list.
  void OnChange();

private:
  void LoadZones();
  void FillList();
  void ListChoice(int index);
  const TQAVTimeZoneInfo* Chosen() const;

  TQAVTimeZoneArray zones_;
  int zoneIndex_ = -1;
  QString gmtStr_ = QStringLiteral("GMT");
  bool useLocal_ = false;
  TQAVComboBoxColors* colors_;
};

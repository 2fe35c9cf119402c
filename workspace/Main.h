#pragma once

#include <QMainWindow>

class QKeyEvent;
class QLabel;
class QStackedWidget;
class TDoCalcsForm;
class TNavigationBar;

// The main window: the navigation bar on the left, the display area FD showing one embedded
// window at a time, and the bottom panel with the hint line and the ownership notice.
class TMainForm : public QMainWindow {
  Q_OBJECT

public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // Placement of a first start: the stored width and height are 0, so the minimum size applies.
  static constexpr int FirstStartLeft = 20;
  static constexpr int FirstStartTop = 20;
  static constexpr int MinWidth = 1000;
  static constexpr int MinHeight = 700;

  TNavigationBar* IBar;
  QStackedWidget* FD;
  // The calculation host: entry 0 of FD from the first activation on.
  TDoCalcsForm* DoCalcsForm = nullptr;
  QWidget* BottomPanel;
  QLabel* HintLbl;
  QLabel* CopyrightLbl;
  QLabel* WebLinkLbl;

  void UpdateCaption();
  void UpdatePreferences();
  // Discards the embedded window shown, unless it is the calculation host.
  void RemoveActiveForm();
  void DisplayAbout();
  // Shows the calculation screen of a module number (1..6).
  void ShowCalcs(int vCalcMode);
  // Places the window; a width or height below the minimum (0 when none was stored) gives the
  // minimum.
  void PlaceWindow(int left, int top, int width, int height);

public slots:
  void IBarItemClick(int tag);
  void IBarPanelOpen(int panel);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void FormCreate();
  void FormActivate();
  void FormDestroy();
  // Records the placement and the module shown in the preferences and saves them.
  void SavePlacementAndPreferences();
  bool FormKeyDown(const QKeyEvent& key);
  // The navigation tag a key selects, or 0 when the main window leaves the key alone.
  int KeyTag(const QKeyEvent& key) const;
  void SelectNavItem(int tag);
  QWidget* BuildBottomPanel();
  // Shows a window built for the display area in place of the one shown before.
  void EmbedForm(QWidget* form);

  // The calculation screen last chosen (module number 1..6).
  int FModule = 1;
  bool FActivated = false;
};

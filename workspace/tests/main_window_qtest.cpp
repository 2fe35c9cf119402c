/*
 * Tests the main form: the navigation bar IBar with its four panels and tagged items, the display
 * area FD that holds the calculation host and embedded screens, window placement, the bottom
 * panel's layout, the function keys the window handles, screenshots and the embedded About screen.
 * Before each case init makes a first start, with an empty configuration folder, default
 * Preferences, a new TQAVDM and a new form shown on screen; cleanup destroys the form, then the
 * data module. clickItem and panelButton drive the bar with real mouse clicks, opening a panel
 * first when needed. KeyProbe, placed in the bottom panel by showProbe, tells a key the window
 * consumed from one passed on to the controls.
 */
#include "About.h"
#include "DoCalcs.h"
#include "DurationList.h"
#include "GenPref.h"
#include "Main.h"
#include "NavigationBar.h"
#include "PortableBuild.h"
#include "QAVData.h"
#include "QAVKITGlobals.h"
#include "Screenshots.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A field in the display area that records the keys that reach it, to tell a consumed key from
// one left to the controls.
class KeyProbe : public QLineEdit {
public:
  // The main keys received, in order.
  QList<int> keys;

protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Modifier presses are skipped, so a Shift+F7 click records only F7 and ignoredKeys can expect
    // a list with the one key.
    const int key = event->key();
    if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt)
      keys << key;
    // The base call keeps normal editing.
    QLineEdit::keyPressEvent(event);
  }
};

class MainWindowTest : public QObject {
  Q_OBJECT

private slots:
  void init();
  void cleanup();

  void dataModule();
  void navigationPanels_data();
  void navigationPanels();
  void startState();
  void itemIcons();
  void firstStartGeometry();
  void placeWindow_data();
  void placeWindow();
  void caption();
  void bottomPanel();
  void durationListReserved();
  void clickingItemSelectsIt();
  void openingCalculationsReturnsToLastModule();
  void handledKeys_data();
  void handledKeys();
  void keysComeBeforeShortcuts();
  void ignoredKeys_data();
  void ignoredKeys();
  void screenshots_data();
  void screenshots();
  void aboutScreenComesAndGoes();
  void storedModule_data();
  void storedModule();
  void calculationItemsShowTheHost_data();
  void calculationItemsShowTheHost();

private:
  void clickItem(int tag);
  QAbstractButton* panelButton(const QString& caption) const;
  KeyProbe* showProbe();

  // Declared in this order so the members are destroyed form first, then data module, then folder.
  std::unique_ptr<QTemporaryDir> configHome_;
  std::unique_ptr<TQAVDM> dataModule_;
  std::unique_ptr<TMainForm> form;
};

void MainWindowTest::init() {
  // Every case is a first start: an empty configuration folder and the default preferences.
  configHome_ = std::make_unique<QTemporaryDir>();
  // The configuration is read from this folder, which holds nothing yet.
  qputenv("XDG_CONFIG_HOME", configHome_->path().toUtf8());
  // Default preferences, so no earlier case leaks in.
  Preferences() = TPreferences();
  dataModule_ = std::make_unique<TQAVDM>();
  form = std::make_unique<TMainForm>();
  form->show();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void MainWindowTest::cleanup() {
  // The form goes before the data module it was created after.
  form.reset();
  dataModule_.reset();
}

void MainWindowTest::dataModule() {
  // The global QAVDM points at the data module that is alive.
  QCOMPARE(QAVDM, dataModule_.get());
  QVERIFY(!EasterChristmasHolidays);
  form.reset();
  dataModule_.reset();
  // Destroying the data module resets the global pointer.
  QCOMPARE(QAVDM, nullptr);
}

void MainWindowTest::navigationPanels_data() {
  QTest::addColumn<int>("panel");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<int>("tag");
  QTest::addColumn<QStringList>("items");
  QTest::addColumn<QList<int>>("itemTags");

  // Each row gives the panel index, its caption, its tag, the item captions in display order and
  // their tags; tags are not in display order, so row 3 of Calculations has tag 6.
  QTest::newRow("calculations") << 0 << "Calculations" << 100
                                << QStringList{"Year Calculations",      "Date Calculations",
                                               "Date/Time Calculations", "Date Range Calculations",
                                               "Date/Time Range Calcs",  "Time Zones"}
                                << QList<int>{1, 2, 6, 4, 3, 5};
  QTest::newRow("tools") << 1 << "Tools" << 0 << QStringList{"Durations"} << QList<int>{101};
  QTest::newRow("setup") << 2 << "Setup" << 0
                         << QStringList{"User Interface", "ToolTips (Hints)", "Calendar",
                                        "Printing", "Updates"}
                         << QList<int>{201, 203, 205, 202, 204};
  QTest::newRow("info") << 3 << "Info" << 0 << QStringList{"Readme", "What's New", "Help", "About"}
                        << QList<int>{302, 303, 304, 305};
}

void MainWindowTest::navigationPanels() {
  QFETCH(int, panel);
  QFETCH(QString, caption);
  QFETCH(int, tag);
  QFETCH(QStringList, items);
  QFETCH(QList<int>, itemTags);

  QCOMPARE(form->IBar->count(), 4);
  QCOMPARE(form->IBar->itemText(panel), caption);
  QCOMPARE(form->IBar->panelTag(panel), tag);
  QCOMPARE(form->IBar->itemCaptions(panel), items);
  QCOMPARE(form->IBar->itemTags(panel), itemTags);
}

void MainWindowTest::startState() {
  QCOMPARE(form->IBar->currentIndex(), 0);
  QCOMPARE(form->IBar->selectedItemTag(), 1);
  // Only the first panel's list is visible at start.
  QVERIFY(form->IBar->panelList(0)->isVisible());
  for (int panel = 1; panel < form->IBar->count(); ++panel)
    QVERIFY2(!form->IBar->panelList(panel)->isVisible(), qPrintable(form->IBar->itemText(panel)));
  // The calculation host is entry 0 of the display area, shown from the start.
  QCOMPARE(form->FD->count(), 1);
  QVERIFY(form->DoCalcsForm);
  QCOMPARE(form->FD->widget(0), form->DoCalcsForm);
  QCOMPARE(form->FD->currentWidget(), form->DoCalcsForm);
}

void MainWindowTest::itemIcons() {
  for (int panel = 0; panel < form->IBar->count(); ++panel) {
    const QListWidget* list = form->IBar->panelList(panel);
    for (int i = 0; i < list->count(); ++i) {
      // An icon counts as drawn if its 32 by 32 pixmap has at least one pixel with non-zero alpha;
      // both loops stop at the first one.
      const QImage image = list->item(i)->icon().pixmap(32, 32).toImage();
      bool drawn = false;
      for (int y = 0; y < image.height() && !drawn; ++y) {
        for (int x = 0; x < image.width() && !drawn; ++x)
          drawn = qAlpha(image.pixel(x, y)) != 0;
      }
      QVERIFY2(drawn, qPrintable(list->item(i)->text()));
    }
  }
}

void MainWindowTest::firstStartGeometry() {
  // Fixed position and size on a first start, with the size also being the minimum.
  QCOMPARE(form->pos(), QPoint(20, 20));
  QCOMPARE(form->size(), QSize(1000, 700));
  QCOMPARE(form->minimumSize(), QSize(1000, 700));
  QVERIFY(!form->isMaximized());
}

void MainWindowTest::placeWindow_data() {
  QTest::addColumn<QRect>("stored");
  QTest::addColumn<QRect>("placed");
  // A zero, small or negative size is raised to the minimum in each dimension on its own, and the
  // position is kept: 300 by 900 becomes 1000 by 900.
  QTest::newRow("nothing-stored") << QRect(20, 20, 0, 0) << QRect(20, 20, 1000, 700);
  QTest::newRow("larger-than-minimum") << QRect(50, 60, 1200, 800) << QRect(50, 60, 1200, 800);
  QTest::newRow("below-minimum") << QRect(0, 0, 640, 480) << QRect(0, 0, 1000, 700);
  QTest::newRow("narrow-but-tall") << QRect(5, 5, 300, 900) << QRect(5, 5, 1000, 900);
  QTest::newRow("negative-size") << QRect(10, 10, -5, -7) << QRect(10, 10, 1000, 700);
}

void MainWindowTest::placeWindow() {
  QFETCH(QRect, stored);
  QFETCH(QRect, placed);
  form->PlaceWindow(stored.x(), stored.y(), stored.width(), stored.height());
  QCOMPARE(QRect(form->pos(), form->size()), placed);
}

void MainWindowTest::caption() {
  // The title gets an extra portable suffix when PortableBuild is set.
  if (PortableBuild)
    QCOMPARE(form->windowTitle(), QString("Kronvel Pro v1.1.3 [Portable]"));
  else
    QCOMPARE(form->windowTitle(), QString("Kronvel Pro v1.1.3"));
}

void MainWindowTest::bottomPanel() {
  QCOMPARE(form->HintLbl->text(),
           QString("Hold your Mouse over the various fields to receive Hints about what is "
                   "happening."));
  QVERIFY(form->CopyrightLbl->text().contains("Norhollow Works"));
  QVERIFY(form->BottomPanel->isAncestorOf(form->HintLbl));
  QVERIFY(form->BottomPanel->isAncestorOf(form->CopyrightLbl));

  // The navigation bar takes the left edge; the display area and under it the bottom panel share
  // the rest, the panel along the bottom of the window.
  const QRect bar = form->IBar->geometry();
  const QRect fd = QRect(form->FD->mapTo(form.get(), QPoint()), form->FD->size());
  const QRect bottom =
      QRect(form->BottomPanel->mapTo(form.get(), QPoint()), form->BottomPanel->size());
  QCOMPARE(bar.width(), 174);
  QCOMPARE(bottom.height(), 46);
  // QRect::right is left plus width minus one, so a difference of 3 leaves a gap of two pixels
  // between bar and display area.
  QCOMPARE(fd.left(), bar.right() + 3);
  QCOMPARE(fd.right(), form->width() - 1);
  QCOMPARE(bottom.left(), fd.left());
  QCOMPARE(bottom.width(), fd.width());
  // The bottom panel starts on the row just under the display area and reaches the last row of the
  // window.
  QCOMPARE(bottom.top(), fd.bottom() + 1);
  QCOMPARE(bottom.bottom(), form->height() - 1);
}

void MainWindowTest::durationListReserved() {
  // The form is rebuilt after filling DurationList with 150 entries, so the constructor's effect
  // on the list can be seen.
  form.reset();
  DurationList.assign(150, TDurationRec{2.0, false});
  form = std::make_unique<TMainForm>();
  // The constructor empties the list and leaves room for at least 100 entries.
  QVERIFY(DurationList.empty());
  QVERIFY(DurationList.capacity() >= 100);
}

void MainWindowTest::clickingItemSelectsIt() {
  // Changing the panel in code; the QTRY check waits until the panel's list is visible.
  form->IBar->setCurrentIndex(2);
  QTRY_VERIFY(form->IBar->panelList(2)->isVisible());
  clickItem(205);
  QCOMPARE(form->IBar->selectedItemTag(), 205);
  QCOMPARE(form->IBar->currentIndex(), 2);
}

void MainWindowTest::openingCalculationsReturnsToLastModule() {
  // Choosing Date Range, then a Setup item, then opening Calculations again selects Date Range,
  // not the panel's first item.
  clickItem(4);
  QCOMPARE(form->IBar->selectedItemTag(), 4);
  QTest::mouseClick(panelButton("Setup"), Qt::LeftButton);
  QCOMPARE(form->IBar->currentIndex(), 2);
  QTRY_VERIFY(form->IBar->panelList(2)->isVisible());
  clickItem(202);
  QCOMPARE(form->IBar->selectedItemTag(), 202);
  QTest::mouseClick(panelButton("Calculations"), Qt::LeftButton);
  QCOMPARE(form->IBar->currentIndex(), 0);
  QCOMPARE(form->IBar->selectedItemTag(), 4);
}

void MainWindowTest::handledKeys_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<int>("panel");
  QTest::addColumn<int>("tag");

  // Before each key the Date Range screen was the last calculation chosen and the Info panel is
  // open with Readme selected, so every key visibly moves the selection.
  QTest::newRow("F10-about") << int(Qt::Key_F10) << Qt::KeyboardModifiers() << 3 << 305;
  QTest::newRow("shift-F2-last-calculation")
      << int(Qt::Key_F2) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0 << 4;
  QTest::newRow("shift-F3-user-interface")
      << int(Qt::Key_F3) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 2 << 201;
  QTest::newRow("shift-F4-tooltips")
      << int(Qt::Key_F4) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 2 << 203;
  QTest::newRow("shift-F5-printing")
      << int(Qt::Key_F5) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 2 << 202;
  QTest::newRow("shift-F6-updates")
      << int(Qt::Key_F6) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 2 << 204;
  QTest::newRow("shift-F9-whats-new")
      << int(Qt::Key_F9) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 3 << 303;
  // Readme is chosen from About, which handledKeys selects before this row.
  QTest::newRow("shift-F10-readme-from-about")
      << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 3 << 302;
}

void MainWindowTest::handledKeys() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(int, panel);
  QFETCH(int, tag);

  // Makes Date Range the last calculation chosen.
  clickItem(4);
  // The starting selection differs from the expected tag, so every key has a visible effect.
  form->IBar->selectItem(tag == 302 ? 305 : 302);
  KeyProbe* probe = showProbe();

  // The key goes straight to the probe; the empty list shows it never reached the probe's key
  // handler.
  QTest::keyClick(probe, Qt::Key(key), modifiers);
  QCOMPARE(form->IBar->currentIndex(), panel);
  QCOMPARE(form->IBar->selectedItemTag(), tag);
  QVERIFY2(probe->keys.isEmpty(), "the main window must consume the key");
}

// A control's shortcut on one of the window's keys must not take the key from the window.
void MainWindowTest::keysComeBeforeShortcuts() {
  KeyProbe* probe = showProbe();
  // A shortcut on Shift+F3 on a child of the probe, the same key as the window's User Interface
  // key.
  auto* action = new QAction(probe);
  action->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
  probe->addAction(action);
  QSignalSpy triggered(action, &QAction::triggered);

  QTest::keyClick(probe, Qt::Key_F3, Qt::ShiftModifier);
  QCOMPARE(form->IBar->selectedItemTag(), 201);
  // The window selects its item and the action is never triggered.
  QCOMPARE(triggered.count(), 0);
}

void MainWindowTest::ignoredKeys_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

  // Keys the window must pass on: other function keys, F2 and F3 with no modifier, and F10 or F3
  // with other or extra modifiers.
  QTest::newRow("shift-F7") << int(Qt::Key_F7) << Qt::KeyboardModifiers(Qt::ShiftModifier);
  QTest::newRow("shift-F8") << int(Qt::Key_F8) << Qt::KeyboardModifiers(Qt::ShiftModifier);
  QTest::newRow("F2-alone") << int(Qt::Key_F2) << Qt::KeyboardModifiers();
  QTest::newRow("ctrl-F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ControlModifier);
  QTest::newRow("alt-F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::AltModifier);
  QTest::newRow("ctrl-shift-F3") << int(Qt::Key_F3)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
  QTest::newRow("F3-alone") << int(Qt::Key_F3) << Qt::KeyboardModifiers();
}

void MainWindowTest::ignoredKeys() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);

  // What's New selected, and it must still be selected after the key.
  form->IBar->selectItem(303);
  KeyProbe* probe = showProbe();

  QTest::keyClick(probe, Qt::Key(key), modifiers);
  QCOMPARE(form->IBar->currentIndex(), 3);
  QCOMPARE(form->IBar->selectedItemTag(), 303);
  // The probe got exactly that one key, so the window did not swallow it.
  QCOMPARE(probe->keys, QList<int>{key});
}

void MainWindowTest::screenshots_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("tag");
  // Start and the first item are both tag 1, so two files show the same screen.
  QTest::newRow("start") << "00-start.png" << 1;
  QTest::newRow("first-item") << "01-year-calculations.png" << 1;
  QTest::newRow("caption-with-parentheses") << "09-tooltips-hints.png" << 203;
  QTest::newRow("last-item") << "16-about.png" << 305;
}

// Each picture is the whole window as it looks with its item chosen.
void MainWindowTest::screenshots() {
  QFETCH(QString, file);
  QFETCH(int, tag);
  QTemporaryDir dir;
  // Writes every screenshot into the "shots" folder under the temporary directory.
  QVERIFY(TakeScreenshots(*form, dir.filePath("shots")));
  const QImage image(dir.filePath("shots/" + file));
  QVERIFY2(!image.isNull(), qPrintable(file));
  form->IBar->selectItem(tag);
  // Selects the item and calls the item handler directly, then processes events so the screen is
  // drawn before grabbing.
  form->IBarItemClick(tag);
  QCoreApplication::processEvents();
  const QImage expected = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Both images become RGB32, so a difference in pixel format or alpha alone cannot fail the
  // pixel-exact compare.
  QVERIFY(image.convertToFormat(QImage::Format_RGB32) == expected);
}

// About is embedded with its version line and the data folder, and leaving it for another item
// frees it.
void MainWindowTest::aboutScreenComesAndGoes() {
  // Set before About is opened so its label shows this folder.
  dataModule_->DataFolder = QStringLiteral("/tmp/kronvel-about/");
  clickItem(305);
  auto* about = qobject_cast<TAboutForm*>(form->FD->currentWidget());
  QVERIFY(about);
  QCOMPARE(about->windowTitle(), QStringLiteral("Info about Kronvel Pro v1.1.3"));
  QCOMPARE(about->PageControl->tabText(0), QStringLiteral("About"));
  QCOMPARE(about->findChild<QLabel*>("VersionLbl")->text(),
           QStringLiteral("v1.1.3 - released on 30 May 2012"));
  QCOMPARE(about->findChild<QLabel*>("DataFolderLbl")->text(),
           QStringLiteral("/tmp/kronvel-about/"));
  // The guarded pointer becomes null once the About screen is deleted.
  QPointer<QWidget> watched(about);
  clickItem(302);
  QVERIFY(watched.isNull());
  // Only the calculation host is left in the display area.
  QCOMPARE(form->FD->count(), 1);
}

void MainWindowTest::storedModule_data() {
  QTest::addColumn<int>("stored");
  QTest::addColumn<int>("module");
  // 0 and 9 are outside 1..6 and give the Year screen, tag 1; 4 is kept.
  QTest::newRow("module-0-shows-year") << 0 << 1;
  QTest::newRow("module-9-shows-year") << 9 << 1;
  QTest::newRow("date-range") << 4 << 4;
}

// The first activation shows the host with the stored "Module"; a number outside 1..6 gives the
// Year screen, and the navigation bar selects what is shown.
void MainWindowTest::storedModule() {
  QFETCH(int, stored);
  QFETCH(int, module);
  // A first start, so that nothing in the configuration file overrides the value in memory.
  form.reset();
  dataModule_.reset();
  configHome_ = std::make_unique<QTemporaryDir>();
  qputenv("XDG_CONFIG_HOME", configHome_->path().toUtf8());
  Preferences() = TPreferences();
  Preferences().Module = stored;
  dataModule_ = std::make_unique<TQAVDM>();
  form = std::make_unique<TMainForm>();
  form->show();
  QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  QCOMPARE(form->FD->currentWidget(), form->DoCalcsForm);
  // The out-of-range value is corrected in Preferences as well, not only on screen.
  QCOMPARE(Preferences().Module, module);
  QCOMPARE(form->IBar->selectedItemTag(), module);
  QCOMPARE(form->IBar->currentIndex(), 0);
}

// Leaving an embedded screen for a calculation item brings the host back with that module;
// the host itself is never removed.
void MainWindowTest::calculationItemsShowTheHost_data() {
  QTest::addColumn<int>("tag");
  QTest::newRow("year") << 1;
  QTest::newRow("date") << 2;
  QTest::newRow("date-time-range") << 3;
  QTest::newRow("time-zones") << 5;
}

void MainWindowTest::calculationItemsShowTheHost() {
  QFETCH(int, tag);
  // Guarded, so the last check shows the host was never deleted.
  QPointer<TDoCalcsForm> host(form->DoCalcsForm);
  clickItem(305);
  QVERIFY(form->FD->currentWidget() != host);
  clickItem(tag);
  QCOMPARE(form->FD->currentWidget(), host.data());
  QCOMPARE(form->FD->count(), 1);
  QCOMPARE(Preferences().Module, tag);
  // Showing the calculations again does not add a second host.
  form->ShowCalcs(tag);
  QCOMPARE(form->FD->count(), 1);
  QVERIFY(!host.isNull());
}

void MainWindowTest::clickItem(int tag) {
  const int panel = form->IBar->panelOfItem(tag);
  // A QVERIFY failure here only ends the helper; the test is still marked failed.
  QVERIFY(panel >= 0);
  // The panel button is clicked only when another panel is open, since clicking the open panel's
  // button would not be needed to reach its list.
  if (form->IBar->currentIndex() != panel) {
    QTest::mouseClick(panelButton(form->IBar->itemText(panel)), Qt::LeftButton);
    QTRY_VERIFY(form->IBar->panelList(panel)->isVisible());
  }
  QListWidget* list = form->IBar->panelList(panel);
  // The tag's position in itemTags is its row in the list widget.
  const int row = form->IBar->itemTags(panel).indexOf(tag);
  const QRect rect = list->visualItemRect(list->item(row));
  // Clicks the centre of the item's rectangle, given in viewport coordinates.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

QAbstractButton* MainWindowTest::panelButton(const QString& caption) const {
  // Returns the first button of the bar with that caption, or nullptr when none has it.
  const QList<QAbstractButton*> buttons = form->IBar->findChildren<QAbstractButton*>();
  for (QAbstractButton* button : buttons) {
    if (button->text() == caption)
      return button;
  }
  return nullptr;
}

KeyProbe* MainWindowTest::showProbe() {
  // A control of the bottom panel: embedding a screen into FD does not replace it.
  auto* probe = new KeyProbe;
  // Added through the layout, so the probe becomes a child of the bottom panel and is deleted with
  // the form.
  form->BottomPanel->layout()->addWidget(probe);
  probe->show();
  return probe;
}

QTEST_MAIN(MainWindowTest)
#include "main_window_qtest.moc"

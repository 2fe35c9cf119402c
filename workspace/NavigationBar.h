#pragma once

#include <QToolBox>

class QListWidget;
class QListWidgetItem;

// The navigation bar: collapsible panels, one open at a time, each a column of large-icon items
// with the caption under the icon. Panels and items carry tags; what a tag means is the owner's.
class TNavigationBar : public QToolBox {
  Q_OBJECT

public:
  TNavigationBar(int width, QWidget* parent = nullptr);

  // Appends a panel and returns its index.
  int addPanel(const QString& caption, int tag);
  void addNavItem(int panel, const QString& caption, int tag, const QIcon& icon);

  int panelTag(int panel) const;
  // The index of the panel that holds the item with this tag, or -1.
  int panelOfItem(int tag) const;
  // Opens the item's panel and makes it the one selected item; false when no item has the tag.
  bool selectItem(int tag);
  // The tag of the selected item, 0 when none is selected (no item carries tag 0).
  int selectedItemTag() const;
  // The captions and tags of one panel's items, in display order.
  QStringList itemCaptions(int panel) const;
  QList<int> itemTags(int panel) const;
  QListWidget* panelList(int panel) const;

signals:
  // The user clicked an item, or pressed Enter on it.
  void itemClicked(int tag);
  // A panel was opened, by the user or by selectItem.
  void panelOpened(int panel);

private:
  void chooseItem(QListWidget* list, QListWidgetItem* item);
  QListWidgetItem* findItem(int tag, QListWidget** list) const;
};

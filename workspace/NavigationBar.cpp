/*
 * A QToolBox whose pages are QListWidgets, one per panel, with each item's tag kept under
 * Qt::UserRole. A custom delegate paints each item as an icon over its caption. Clicks and Enter
 * both pass through chooseItem, which clears the selection of every other panel before it emits
 * itemClicked. selectItem does the same clearing when the selection is made in code, so at most
 * one item in the bar shows as selected. The toolbox's currentChanged is forwarded as panelOpened.
 */
#include "NavigationBar.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// selectedItemTag, findItem and itemTags all read item tags back from this role.
constexpr int TagRole = Qt::UserRole;
// A 60-pixel row holds the 32-pixel icon at top+5 to top+36 and the caption below it. The caption
// rectangle starts at top+38 and is 59 - 36 - 3 = 20 pixels high.
constexpr int ItemHeight = 60;
constexpr int IconSize = 32;

const QColor PanelBase(247, 249, 252);
const QColor HotFill(234, 241, 250);
const QColor SelectedFill(214, 229, 248);
const QColor SelectedFrame(128, 170, 226);
const QColor CaptionColour(38, 50, 56);

// A navigation item: the large icon centred over its caption, a soft rounded highlight under the
// mouse and on the selected item.
class TNavItemDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Every row spans the full view width at a fixed height. addPanel sets uniform item sizes, so
  // the view can take this size as the size of every row.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return QSize(option.rect.width(), ItemHeight);
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The half-pixel insets place the 1-pixel antialiased frame on pixel centres, so it draws as a
    // crisp line.
    const QRectF cell = QRectF(option.rect).adjusted(5.5, 2.5, -5.5, -2.5);
    // A selected item gets the framed fill even while the mouse is over it. The hover fill needs
    // the mouse tracking and WA_Hover that addPanel turns on.
    if (option.state & QStyle::State_Selected) {
      painter->setPen(SelectedFrame);
      painter->setBrush(SelectedFill);
      painter->drawRoundedRect(cell, 6, 6);
    } else if (option.state & QStyle::State_MouseOver) {
      painter->setPen(Qt::NoPen);
      painter->setBrush(HotFill);
      painter->drawRoundedRect(cell, 6, 6);
    }
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    const QRect iconRect(option.rect.center().x() - IconSize / 2, option.rect.top() + 5, IconSize,
                         IconSize);
    icon.paint(painter, iconRect);
    QFont font = option.font;
    font.setBold(option.state & QStyle::State_Selected);
    painter->setFont(font);
    painter->setPen(CaptionColour);
    // The caption rectangle keeps 4 pixels clear on each side and a 2-pixel gap under the icon.
    const QRect textRect(option.rect.left() + 4, iconRect.bottom() + 2, option.rect.width() - 8,
                         option.rect.bottom() - iconRect.bottom() - 3);
    const QString caption =
        QFontMetrics(font).elidedText(index.data().toString(), Qt::ElideRight, textRect.width());
    painter->drawText(textRect, Qt::AlignHCenter | Qt::AlignVCenter, caption);
    // Restoring the painter hands the view back its earlier pen, brush, font and render hints for
    // the next item.
    painter->restore();
  }
};

} // namespace

TNavigationBar::TNavigationBar(int width, QWidget* parent) : QToolBox(parent) {
  setObjectName("IBar");
  setFixedWidth(width);
  setStyleSheet(QStringLiteral(
      "QToolBox::tab { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbfcfe,"
      " stop:1 #e2e8f0); border: 1px solid #c3ccd7; border-radius: 4px; color: #263238;"
      " font-weight: bold; padding-left: 8px; min-height: 24px; }"
      "QToolBox::tab:hover { background: #eef3fa; }"
      "QToolBox::tab:selected { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
      " stop:0 #eef5fd, stop:1 #cfe0f5); border-color: #8fb1dc; }"));
  // currentChanged also fires when selectItem switches panels in code, so panelOpened is not
  // limited to user clicks.
  connect(this, &QToolBox::currentChanged, this, &TNavigationBar::panelOpened);
}

int TNavigationBar::addPanel(const QString& caption, int tag) {
  // addItem reparents the list into the toolbox. The delegate is parented to the list and is
  // destroyed with it.
  auto* list = new QListWidget;
  list->setItemDelegate(new TNavItemDelegate(list));
  list->setUniformItemSizes(true);
  list->setFrameShape(QFrame::NoFrame);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Without mouse tracking and WA_Hover on the viewport, the delegate would never see
  // State_MouseOver.
  list->setMouseTracking(true);
  list->viewport()->setAttribute(Qt::WA_Hover);
  QPalette palette = list->palette();
  palette.setColor(QPalette::Base, PanelBase);
  list->setPalette(palette);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // panelTag reads this property back; a list without it yields 0.
  list->setProperty("panelTag", tag);
  connect(list, &QListWidget::itemClicked, this,
          [this, list](QListWidgetItem* item) { chooseItem(list, item); });
  // Enter on an item; a double click already reported its clicks.
  connect(list, &QListWidget::itemActivated, this, [this, list](QListWidgetItem* item) {
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
      chooseItem(list, item);
  });
  // QToolBox::addItem appends the page, so the returned index is the panel count minus one.
  return addItem(list, caption);
}

void TNavigationBar::addNavItem(int panel, const QString& caption, int tag, const QIcon& icon) {
  // The panel number must be an existing page index. Constructing the item with the list as parent
  // appends it at the end.
  QListWidget* list = panelList(panel);
  auto* item = new QListWidgetItem(icon, caption, list);
  item->setData(TagRole, tag);
}

int TNavigationBar::panelTag(int panel) const {
  return panelList(panel)->property("panelTag").toInt();
}

int TNavigationBar::panelOfItem(int tag) const {
  QListWidget* list = nullptr;
  // Returns -1 when findItem leaves the list pointer untouched.
  if (!findItem(tag, &list))
    return -1;
  return indexOf(list);
}

bool TNavigationBar::selectItem(int tag) {
  QListWidget* owner = nullptr;
  // With duplicate tags, the first match in panel order and then item order is the one chosen.
  QListWidgetItem* item = findItem(tag, &owner);
  if (!item)
    return false;
  // Switching panels here emits panelOpened, but this method never emits itemClicked.
  setCurrentWidget(owner);
  // Clearing the other panels keeps selectedItemTag from finding a stale selection in an earlier
  // panel.
  for (int p = 0; p < count(); ++p) {
    if (panelList(p) != owner)
      panelList(p)->clearSelection();
  }
  // In a single-selection list, making the item current also selects it.
  owner->setCurrentItem(item);
  owner->scrollToItem(item);
  return true;
}

int TNavigationBar::selectedItemTag() const {
  // Panels are scanned in order, and the first selected item found gives the tag.
  for (int p = 0; p < count(); ++p) {
    const QList<QListWidgetItem*> selected = panelList(p)->selectedItems();
    if (!selected.isEmpty())
      return selected.first()->data(TagRole).toInt();
  }
  return 0;
}

QStringList TNavigationBar::itemCaptions(int panel) const {
  QStringList captions;
  const QListWidget* list = panelList(panel);
  for (int i = 0; i < list->count(); ++i)
    captions << list->item(i)->text();
  return captions;
}

QList<int> TNavigationBar::itemTags(int panel) const {
  QList<int> tags;
  const QListWidget* list = panelList(panel);
  for (int i = 0; i < list->count(); ++i)
    tags << list->item(i)->data(TagRole).toInt();
  return tags;
}

QListWidget* TNavigationBar::panelList(int panel) const {
  // The cast relies on every page being a list built by addPanel.
  return static_cast<QListWidget*>(widget(panel));
}

void TNavigationBar::chooseItem(QListWidget* list, QListWidgetItem* item) {
  // The clicked list's own selection is left alone; its single-selection mode has already moved
  // the selection to the clicked item.
  for (int p = 0; p < count(); ++p) {
    if (panelList(p) != list)
      panelList(p)->clearSelection();
  }
  emit itemClicked(item->data(TagRole).toInt());
}

// The out pointer is written only on a match, so callers initialise it before calling.
QListWidgetItem* TNavigationBar::findItem(int tag, QListWidget** list) const {
  for (int p = 0; p < count(); ++p) {
    QListWidget* candidate = panelList(p);
    for (int i = 0; i < candidate->count(); ++i) {
      if (candidate->item(i)->data(TagRole).toInt() == tag) {
        *list = candidate;
        return candidate->item(i);
      }
    }
  }
  return nullptr;
}

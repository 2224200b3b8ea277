/*
 * Draws a project's screens as a flat list and as a tree, and lets a list row be dragged onto the
 * tree. Both views take their pictures by number from a shared icon list that they don't own. Tree
 * items carry a pointer to their node, through which the tree reads text and image and records
 * whether a branch is open, so a rebuild can restore it. A drop is checked against the source and
 * the `acceptsDrop` callback, and then reported through `dropped`, which does the actual work
 * after the drop handler has returned.
 */
#include "studio/forms/screen_views.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QPainter>
#include <QPainterPath>

#include "studio/forms/list_editor_widgets.h"
#include "studio/forms/qt_prompts.h"
#include "studio/model/screen_hierarchy.h"
#include "studio/model/studio_icons.h"

using ombrix::studio::HierarchyNode;

namespace {

// Leaves room for a 32-pixel icon and a gap of 2. Small icons don't move the text.
constexpr int kTextLeft = 34;
constexpr int kLargeRow = 32;
constexpr int kSmallRow = 16;
// List rows keep their icon number under the first role, tree items their node pointer under the
// second.
constexpr int kIconRole = Qt::UserRole;
constexpr int kNodeRole = Qt::UserRole + 1;

// An empty path or an unreadable file gives a null pixmap, which the callers store like any other.
QPixmap LoadPicture(const std::string& path) {
  QPixmap picture;
  if (!path.empty()) picture.load(ombrix::studio::PathDisplay(path));
  return picture;
}

}  // namespace

// ---- Icons

void StudioIconList::Load(const std::string& studioFolder) {
  // Both vectors get one entry per icon, even when a picture is missing, so an icon number means
  // the same in each and Count can rely on one of them.
  large_.clear();
  small_.clear();
  for (const auto& icon : ombrix::studio::ListStudioIcons(studioFolder)) {
    large_.push_back(LoadPicture(icon.large));
    small_.push_back(LoadPicture(icon.small));
  }
}

QPixmap StudioIconList::Picture(int icon, bool small) const {
  // The test comes before the casts, as a negative number would turn into a huge index.
  if (icon < 0 || icon >= Count()) return {};
  return small ? small_[static_cast<size_t>(icon)] : large_[static_cast<size_t>(icon)];
}

// ---- Screen list

TScreenListBox::TScreenListBox(const StudioIconList* icons, QWidget* parent)
    : QListWidget(parent), icons_(icons) {
  setObjectName(QStringLiteral("ListBoxScreens"));
  // The view doesn't take ownership of a delegate; making the list its parent gets it deleted.
  setItemDelegate(new ScreenRowDelegate(this));
  setDragEnabled(true);
  setDragDropMode(QAbstractItemView::DragOnly);
  // A drop copies: the row stays in the list.
  setDefaultDropAction(Qt::CopyAction);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Allowed because the height depends on the icon mode alone, never on the row.
  setUniformItemSizes(true);
  setContextMenuPolicy(Qt::CustomContextMenu);
}

void TScreenListBox::SetRows(const std::vector<std::string>& texts, const std::vector<int>& icons) {
  // The selection is kept by position, not by text. If row 4 was current and only 3 rows come
  // back, it is not restored.
  const int current = currentRow();
  clear();
  for (size_t i = 0; i < texts.size(); ++i) {
    auto* item = new QListWidgetItem(ombrix::studio::DisplayText(texts[i]), this);
    // A row without an icon number of its own gets icon 0; surplus numbers are ignored.
    item->setData(kIconRole, i < icons.size() ? icons[i] : 0);
  }
  if (current >= 0 && current < count()) setCurrentRow(current);
}

void TScreenListBox::SetSmallIcons(bool small) {
  // Set before the new layout, since sizeHint asks the list for this flag.
  small_ = small;
  // Rows change height: the view lays its items out again.
  doItemsLayout();
  viewport()->update();
}

ScreenRowDelegate::ScreenRowDelegate(TScreenListBox* list) : QStyledItemDelegate(list), list_(list) {}

QSize ScreenRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  return {option.rect.width(), list_->SmallIcons() ? kSmallRow : kLargeRow};
}

void ScreenRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  // The painter is shared with the drawing of other rows, so its pen, brush, font and hints are
  // put back at the end.
  painter->save();
  const QRect row = option.rect;
  const bool selected = option.state & QStyle::State_Selected;
  if (selected) {
    // The base colour fills the whole row first and stays visible under the icon and around the
    // rounded corners.
    painter->fillRect(row, option.palette.base());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0xC0, 0xC0, 0xC0));
    // In a row 200 pixels wide the rectangle starts at 34 and is 166 wide; the text begins 2
    // pixels further in, at 36.
    painter->drawRoundedRect(QRectF(row.left() + kTextLeft, row.top(), row.width() - kTextLeft, row.height()), 5, 5);
  } else {
    painter->fillRect(row, QColor(0x80, 0x80, 0x80));
  }
  const QPixmap icon = list_->Icons()->Picture(index.data(kIconRole).toInt(), list_->SmallIcons());
  if (!icon.isNull()) painter->drawPixmap(row.left(), row.top(), icon);
  QFont font = option.font;
  font.setPointSize(10);
  painter->setFont(font);
  painter->setPen(QColor(0, 0, 0xFF));
  painter->drawText(row.adjusted(kTextLeft + 2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                    index.data(Qt::DisplayRole).toString());
  painter->restore();
}

// ---- Hierarchy

TScreenTree::TScreenTree(const StudioIconList* icons, QWidget* parent)
    : QTreeWidget(parent), icons_(icons) {
  setObjectName(QStringLiteral("TreeScreens"));
  setHeaderHidden(true);
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DropOnly);
  setContextMenuPolicy(Qt::CustomContextMenu);
  setIconSize(QSize(kLargeRow, kLargeRow));
  // Opening and closing a branch is noted in the node, because the items themselves are thrown
  // away by each Show.
  connect(this, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* item) {
    if (auto* node = NodeOf(item)) node->Expanded = true;
  });
  connect(this, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* item) {
    if (auto* node = NodeOf(item)) node->Expanded = false;
  });
}

// The item holds a bare address, so the nodes must live as long as the items that refer to them.
// No item, or an item without a node, gives nullptr.
HierarchyNode* TScreenTree::NodeOf(const QTreeWidgetItem* item) {
  return item ? reinterpret_cast<HierarchyNode*>(item->data(0, kNodeRole).value<quintptr>()) : nullptr;
}

// Adds the node and, by recursion, its whole subtree. A null parent makes a top-level item; `node`
// itself must not be null.
QTreeWidgetItem* TScreenTree::AddItem(QTreeWidgetItem* parent, HierarchyNode* node) {
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
  item->setText(0, ombrix::studio::DisplayText(node->Text));
  item->setData(0, kNodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(node)));
  item->setIcon(0, QIcon(icons_->Picture(node->Image, small_)));
  for (const auto& child : node->Children) AddItem(item, child.get());
  return item;
}

void TScreenTree::Show(const std::vector<HierarchyNode*>& roots, const HierarchyNode* selected) {
  // Keeps the rebuild silent: clearing, expanding and selecting here reach no handler of the
  // tree's signals, including the two that write Expanded.
  const QSignalBlocker quiet(this);
  clear();
  for (HierarchyNode* root : roots) AddItem(nullptr, root);
  // A separate pass after building, when the items are in the tree with their children.
  for (QTreeWidgetItemIterator it(this); *it; ++it)
    if (const HierarchyNode* node = NodeOf(*it); node->Expanded) (*it)->setExpanded(true);
  if (QTreeWidgetItem* item = ItemOf(selected)) setCurrentItem(item);
}

QTreeWidgetItem* TScreenTree::ItemOf(const HierarchyNode* node) const {
  if (!node) return nullptr;
  // The iterator wants a non-const tree; the walk only reads. It visits items one by one until the
  // pointer matches.
  for (QTreeWidgetItemIterator it(const_cast<TScreenTree*>(this)); *it; ++it)
    if (NodeOf(*it) == node) return *it;
  return nullptr;
}

void TScreenTree::SetSmallIcons(bool small) {
  small_ = small;
  setIconSize(small ? QSize(kSmallRow, kSmallRow) : QSize(kLargeRow, kLargeRow));
  // The icon size only sets the space; the pixmaps must also be swapped for the other set.
  RefreshImages();
}

void TScreenTree::RefreshImages() {
  for (QTreeWidgetItemIterator it(this); *it; ++it)
    (*it)->setIcon(0, QIcon(icons_->Picture(NodeOf(*it)->Image, small_)));
}

bool TScreenTree::Accepts(const QPoint& position) const {
  // Without a callback nothing is accepted. Over empty space itemAt gives no item, so the callback
  // receives nullptr.
  return acceptsDrop && acceptsDrop(NodeOf(itemAt(position)));
}

void TScreenTree::dragEnterEvent(QDragEnterEvent* event) {
  // The position is not tested yet: refusing the enter event would stop the move events, and with
  // them the chance to reach a node that does accept.
  if (source && event->source() == source) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void TScreenTree::dragMoveEvent(QDragMoveEvent* event) {
  // Checked anew on each move, so the cursor shows whether the place below it takes the drop.
  if (source && event->source() == source && Accepts(event->position().toPoint())) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void TScreenTree::dropEvent(QDropEvent* event) {
  const QPoint at = event->position().toPoint();
  // The separate test of `source` matters because a drag from another application has a null
  // source too, which would equal an unset one.
  if (event->source() != source || !source || !Accepts(at)) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  DropAt(at);
}

void TScreenTree::DropAt(const QPoint& position) {
  // The dragged row is read first: selecting the node selects that node's own row.
  const int row = source->currentRow();
  HierarchyNode* target = NodeOf(itemAt(position));
  if (QTreeWidgetItem* item = itemAt(position)) setCurrentItem(item);
  // The items are made again once the drag has ended.
  QMetaObject::invokeMethod(this, [this, row, target] {
    // Runs later from the event loop, and not at all if the tree is gone by then. `target` is a
    // plain pointer, so its node must still exist at that moment.
    if (dropped) dropped(row, target);
  }, Qt::QueuedConnection);
}

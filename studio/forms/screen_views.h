// The main form's two views of a project: the owner-drawn screen list and the hierarchy
// tree, with the studio's icon list and the drag from the list onto the tree.
#pragma once

#include <QListWidget>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

namespace ombrix::studio {
struct HierarchyNode;
}

// The icon list: a large (32-pixel) and a small (16-pixel) picture per icon number. A
// number past the list, or a picture that could not be read, draws nothing.
class StudioIconList {
 public:
  // Loads the icons of the studio folder (studio/model/studio_icons.h).
  void Load(const std::string& studioFolder);
  int Count() const { return static_cast<int>(large_.size()); }
  QPixmap Picture(int icon, bool small) const;

 private:
  std::vector<QPixmap> large_;
  std::vector<QPixmap> small_;
};

// The screen list (ListBoxScreens): a row per screen, its text 34 pixels from the left in a
// blue 10-point font on grey, the selected row on a silver rounded rectangle, the record's
// icon at the left; rows are 32 pixels high, 16 with small icons. A drag source.
class TScreenListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit TScreenListBox(const StudioIconList* icons, QWidget* parent = nullptr);

  // The rows: text and icon number of each.
  void SetRows(const std::vector<std::string>& texts, const std::vector<int>& icons);
  void SetSmallIcons(bool small);
  bool SmallIcons() const { return small_; }
  const StudioIconList* Icons() const { return icons_; }

 private:
  const StudioIconList* icons_;
  bool small_ = false;
};

// Draws a row of TScreenListBox (ListBoxScreensDrawItem).
class ScreenRowDelegate : public QStyledItemDelegate {
 public:
  explicit ScreenRowDelegate(TScreenListBox* list);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  TScreenListBox* list_;
};

// The hierarchy (TreeScreens): an item per node, carrying the node (NodeOf), showing the
// node's image. Takes drags from `source` only: `acceptsDrop` says whether a drop over a
// node (nullptr: empty space) is taken, `dropped` receives the dragged row and the node.
class TScreenTree : public QTreeWidget {
  Q_OBJECT

 public:
  TScreenTree(const StudioIconList* icons, QWidget* parent = nullptr);

  QListWidget* source = nullptr;
  std::function<bool(ombrix::studio::HierarchyNode*)> acceptsDrop;
  std::function<void(int row, ombrix::studio::HierarchyNode*)> dropped;

  // Rebuilds the items from the roots (expanded as the nodes say), selecting `selected`.
  void Show(const std::vector<ombrix::studio::HierarchyNode*>& roots,
            const ombrix::studio::HierarchyNode* selected);
  void SetSmallIcons(bool small);
  static ombrix::studio::HierarchyNode* NodeOf(const QTreeWidgetItem* item);
  QTreeWidgetItem* ItemOf(const ombrix::studio::HierarchyNode* node) const;
  ombrix::studio::HierarchyNode* SelectedNode() const { return NodeOf(currentItem()); }
  // Every item's image redrawn from its node.
  void RefreshImages();
  // A drop from `source` at `position` of the viewport (a taken drop): the node there, if
  // any, becomes the selected one, and `dropped` receives the source's selected row (the
  // dragged one) and that node once the drag has ended.
  void DropAt(const QPoint& position);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, ombrix::studio::HierarchyNode* node);
  bool Accepts(const QPoint& position) const;

  const StudioIconList* icons_;
  bool small_ = false;
};

// The owner-drawn object list.
#include "editor/forms/object_list_box.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include "editor/forms/layout_painter.h"

namespace {

class RowDelegate : public QStyledItemDelegate {
 public:
  explicit RowDelegate(TObjectListBox* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->save();
    const bool current = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect, current ? QColor(40, 80, 140) : QColor(48, 48, 48));
    if (list_->Drawer()) list_->Drawer()(*painter, option.rect, index.row());
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return QSize(160, TObjectListBox::kRowHeight);
  }

 private:
  TObjectListBox* list_;
};

}  // namespace

TObjectListBox::TObjectListBox(QWidget* parent) : QListWidget(parent) {
  setObjectName(QStringLiteral("ListObjects"));
  setItemDelegate(new RowDelegate(this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

QFont TObjectListBox::CaptionFont() {
  // A missing Impact falls back to its stand-in, as in a layout's fonts.
  QFont font = ombrix::editor::LayoutFont(QStringLiteral("impact"), 0);
  font.setPointSize(10);
  return font;
}

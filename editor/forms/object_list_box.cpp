// The owner-drawn object list.
#include "editor/forms/object_list_box.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include "editor/forms/layout_painter.h"

namespace {

// Draws the object list row by row: the delegate fills the background, lets the function given to
// SetDrawItem paint the content, then hatches a row that carries a layer mark. The mark lives in
// the item's own data under kNotDrawnRole, written by MarkNotDrawn and read back by NotDrawnLayer,
// so it goes away with the item.
constexpr int kNotDrawnRole = Qt::UserRole + 1;  // the layer of a row never drawn

class RowDelegate : public QStyledItemDelegate {
 public:
  explicit RowDelegate(TObjectListBox* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The painter is shared with the other rows, so font, pen and other state changed here must
    // not outlive this row.
    painter->save();
    const bool current = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect, current ? QColor(40, 80, 140) : QColor(48, 48, 48));
    if (list_->Drawer()) list_->Drawer()(*painter, option.rect, index.row());
    if (const std::optional<int> layer = list_->NotDrawnLayer(index.row())) {
      painter->fillRect(option.rect, QBrush(QColor(200, 60, 60, 110), Qt::BDiagPattern));
      QFont font = TObjectListBox::CaptionFont();
      font.setPointSize(8);
      painter->setFont(font);
      painter->setPen(QColor(255, 170, 90));
      // The note starts 33 pixels down in a row of 50, which leaves 17 for its 8-point text.
      painter->drawText(option.rect.adjusted(51, 33, 0, 0), int(Qt::AlignLeft | Qt::AlignTop),
                        TObjectListBox::NotDrawnText(*layer));
    }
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

void TObjectListBox::MarkNotDrawn(int row, int layer) {
  if (QListWidgetItem* entry = item(row)) {
    entry->setData(kNotDrawnRole, layer);
    entry->setToolTip(NotDrawnText(layer));
  }
}

std::optional<int> TObjectListBox::NotDrawnLayer(int row) const {
  const QListWidgetItem* entry = item(row);
  if (!entry) return std::nullopt;
  const QVariant layer = entry->data(kNotDrawnRole);
  // An unmarked item gives an invalid QVariant; toInt would turn that into 0 and report a mark for
  // layer 0.
  if (!layer.isValid()) return std::nullopt;
  return layer.toInt();
}

QString TObjectListBox::NotDrawnText(int layer) {
  return QStringLiteral("layer %1: not drawn").arg(layer);
}

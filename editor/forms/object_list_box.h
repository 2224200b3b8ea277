// The object list beside the canvas ("ListObjects"): 39 owner-drawn rows of 50 pixels, then
// a marked row for each object on a layer that is never drawn.
#pragma once

#include <QFont>
#include <QListWidget>
#include <functional>
#include <optional>

class QPainter;

class TObjectListBox : public QListWidget {
  Q_OBJECT

 public:
  // Draws one row: the painter, the row's rectangle and its index.
  using DrawItem = std::function<void(QPainter&, const QRect&, int)>;

  explicit TObjectListBox(QWidget* parent = nullptr);
  void SetDrawItem(DrawItem draw) { draw_ = std::move(draw); }
  const DrawItem& Drawer() const { return draw_; }

  static constexpr int kRowHeight = 50;

  // The captions' font: "impact" at 10 points, or DejaVu Sans where no Impact is installed.
  static QFont CaptionFont();

  // Marks row `row` as an object on `layer` (outside 0 to 38), which the front end never
  // draws: the row is hatched and says so under its caption.
  void MarkNotDrawn(int row, int layer);
  // The layer a row was marked with, or nullopt for a row drawn as usual.
  std::optional<int> NotDrawnLayer(int row) const;
  // The text written under the caption of a marked row.
  static QString NotDrawnText(int layer);

 private:
  DrawItem draw_;
};

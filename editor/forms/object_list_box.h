// The object list beside the canvas ("ListObjects"): 39 owner-drawn rows of 50 pixels.
#pragma once

#include <QFont>
#include <QListWidget>
#include <functional>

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

 private:
  DrawItem draw_;
};

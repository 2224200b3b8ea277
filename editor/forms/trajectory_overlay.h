// PaintBox1: the overlay that covers the design canvas while a trajectory is recorded; it
// catches the presses and shows a small yellow cross at each recorded point.
#pragma once

#include <QPoint>
#include <QVector>
#include <QWidget>

class TTrajectoryOverlay : public QWidget {
  Q_OBJECT

 public:
  explicit TTrajectoryOverlay(QWidget* canvas);

  // A cross at canvas coordinates (x, y).
  void Mark(int x, int y);
  // The marks vanish (the canvas was drawn again).
  void ClearMarks();
  const QVector<QPoint>& Marks() const { return marks_; }

 signals:
  // A press at canvas coordinates; `left` for the left button.
  void Pressed(int x, int y, bool left);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QVector<QPoint> marks_;
};

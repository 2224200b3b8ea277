// The recorder's overlay and its marks.
#include "editor/forms/trajectory_overlay.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The pixels of a mark: a 2 x 2 dot and the two bars of a cross, 6 pixels long.
void PaintMark(QPainter& painter, QPoint at) {
  const QColor yellow(255, 255, 0);
  const int x = at.x(), y = at.y();
  painter.fillRect(QRect(x - 1, y - 1, 2, 2), yellow);
  painter.fillRect(QRect(x - 3, y - 1, 6, 2), yellow);
  painter.fillRect(QRect(x - 1, y - 3, 2, 6), yellow);
}

}  // namespace

TTrajectoryOverlay::TTrajectoryOverlay(QWidget* canvas) : QWidget(canvas) {
  setObjectName(QStringLiteral("PaintBox1"));
  setCursor(Qt::CrossCursor);
}

void TTrajectoryOverlay::Mark(int x, int y) {
  marks_.push_back(QPoint(x, y));
  update(QRect(x - 3, y - 3, 7, 7));
}

void TTrajectoryOverlay::ClearMarks() {
  marks_.clear();
  update();
}

void TTrajectoryOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (const QPoint& mark : marks_) PaintMark(painter, mark);
}

void TTrajectoryOverlay::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit Pressed(at.x(), at.y(), event->button() == Qt::LeftButton);
}

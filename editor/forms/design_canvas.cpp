// The design canvas widget.
#include "editor/forms/design_canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

// Mouse tracking makes Qt send move events even with no button held, so Moved fires during plain
// hovering too, and a receiver must remember for itself whether a press is under way.
TDesignCanvas::TDesignCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("base"));
  setMouseTracking(true);
  SetPictureSize(3000, 3000);
}

// An unchanged size returns early and keeps the drawn pixels. The fixed widget size equals the
// picture size, which is why mouse positions serve directly as picture pixels.
void TDesignCanvas::SetPictureSize(int width, int height) {
  if (picture_.width() == width && picture_.height() == height) return;
  picture_ = QImage(width, height, QImage::Format_RGB32);
  picture_.fill(QColor(192, 220, 192));
  setFixedSize(width, height);
}

// The exposed rectangle is both source and target, so scrolling copies just the uncovered part.
void TDesignCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), picture_, event->rect());
}

void TDesignCanvas::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit Pressed(p.x(), p.y());
}

void TDesignCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit Moved(p.x(), p.y());
}

void TDesignCanvas::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit Released(p.x(), p.y());
}

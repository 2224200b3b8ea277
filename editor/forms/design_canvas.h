// The design canvas ("base"): the picture the layout is drawn on, shown at its pixel size
// inside a scroll box, and the mouse events that edit the selected object.
#pragma once

#include <QImage>
#include <QWidget>

class TDesignCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit TDesignCanvas(QWidget* parent = nullptr);

  // The canvas picture; changes show after update().
  QImage& Picture() { return picture_; }
  // A new picture of that size (its content undefined until the next redraw).
  void SetPictureSize(int width, int height);

 signals:
  // Canvas pixel coordinates (the layout's top-left corner is the origin).
  void Pressed(int x, int y);
  void Moved(int x, int y);
  void Released(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
};

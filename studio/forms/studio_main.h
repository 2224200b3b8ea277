// TOmbrixStudioMain: the studio's main form.
#pragma once

#include <QMainWindow>

class TOmbrixStudioMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TOmbrixStudioMain(QWidget* parent = nullptr);
};

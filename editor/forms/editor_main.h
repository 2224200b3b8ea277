// TEditorMain: the layout editor's main window.
#pragma once

#include <QMainWindow>

class TEditorMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TEditorMain(QWidget* parent = nullptr);
};

#include "editor/forms/editor_main.h"

#include <QMenuBar>

TEditorMain::TEditorMain(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Ombrix Front End / Layout Editor"));
  resize(933, 751);
  for (const char* title : {"Layout", "Objects", "Images", "View", "Trajectory"}) {
    menuBar()->addMenu(QString::fromLatin1(title));
  }
}

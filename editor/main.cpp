// OmbrixLayoutEditor: builds the application and its main window.
#include "editor/forms/editor_main.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TEditorMain window;
  window.show();
  return app.exec();
}

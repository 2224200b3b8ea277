// OmbrixManager: builds the application and its main form.
#include "studio/forms/studio_main.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TOmbrixStudioMain window;
  window.show();
  return app.exec();
}

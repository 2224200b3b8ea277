// OmbrixManager: builds the application, its main form and the studio's other windows.
#include <QApplication>

#include "studio/forms/studio_dialogs.h"
#include "studio/forms/studio_main.h"
#include "studio/hardware/forms/hardware_dialogs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TOmbrixStudioMain window;
  InstallStudioDialogs(window);
  InstallHardwareDialogs(window);
  window.show();
  return app.exec();
}

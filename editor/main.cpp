// OmbrixLayoutEditor: builds the application and its main window; a second start brings
// the running editor to the front instead.
#include "editor/forms/editor_main.h"

#include <QApplication>
#include <string>
#include <vector>

#include "editor/forms/editor_prompts.h"
#include "editor/forms/single_instance.h"
#include "editor/model/editor_folders.h"
#include "platform/fs/fs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SingleInstance instance(SingleInstance::EditorInstanceName());
  if (!instance.Claim()) return 0;
  // The installation folder is current at start, as when started from there; paths given
  // relative to the folder the editor was started from are taken whole first.
  std::vector<std::string> given;
  for (const QString& argument : QApplication::arguments().mid(1)) given.push_back(ombrix::editor::NativePath(argument));
  QStringList arguments;
  for (const std::string& argument : ombrix::editor::TakeStartFolder(given)) arguments << ombrix::editor::ShownPath(argument);
  ombrix::fs::SetCurrentFolder(ombrix::editor::FrontEndFolder());
  TEditorMain window(arguments);
  QObject::connect(&instance, &SingleInstance::Activated, &window, [&window] {
    window.showNormal();
    window.raise();
    window.activateWindow();
  });
  window.show();
  return app.exec();
}

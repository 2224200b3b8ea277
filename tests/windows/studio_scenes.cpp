// Scenes of the studio's dialogs.
#include <QListWidget>
#include <QTimer>
#include <filesystem>

#include "studio/forms/open_project_dlg.h"
#include "tests/windows/window_scene.h"

// The project chooser over a projects folder that also holds the studio's own folders
// (icons, layouts, emulator templates, filters, help pages), with one project chosen.
OMBRIX_WINDOW_SCENE(studio_open_project) {
  for (const char* folder : {"Arcade Hall", "Classic Consoles", "icones", "layouts",
                             "EmulatorTemplates", "Filters", "helps", "Pinball Room",
                             "Old layouts backup"})
    std::filesystem::create_directories(scratch / "Projects" / folder);
  std::filesystem::current_path(scratch);
  auto* dlg = new TOpenProjectDlg;
  // The list is filled when the dialog is shown; the choice is made just after.
  QTimer::singleShot(0, dlg, [dlg] {
    dlg->ListBoxProjects->setCurrentRow(1);
    dlg->ListBoxProjectsClick(dlg->ListBoxProjects->item(1));
  });
  return dlg;
}

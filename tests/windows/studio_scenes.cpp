// Scenes of the studio's dialogs.
#include <QListWidget>
#include <QTimer>
#include <filesystem>

#include "studio/forms/open_project_dlg.h"
#include "tests/windows/window_scene.h"

// The project chooser over the demo installation's projects folder (which holds the
// studio's icons, layouts, emulator templates and help pages) with a few projects and a
// filters folder added, one project chosen.
OMBRIX_WINDOW_SCENE(studio_open_project) {
  const auto home = ombrix::windows::InstallDemoCopy(scratch);
  for (const char* folder : {"Arcade Hall", "Classic Consoles", "Filters", "Pinball Room",
                             "Old layouts backup"})
    std::filesystem::create_directories(home / "Projects" / folder);
  auto* dlg = new TOpenProjectDlg;
  // The list is filled when the dialog is shown; the choice is made just after.
  QTimer::singleShot(0, dlg, [dlg] {
    dlg->ListBoxProjects->setCurrentRow(1);
    dlg->ListBoxProjectsClick(dlg->ListBoxProjects->item(1));
  });
  return dlg;
}

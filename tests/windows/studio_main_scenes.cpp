// Scenes of the studio's main form: a project with a selection screen and two list screens
// open, its hierarchy built, the selection screen's node chosen with its layout preview;
// and of its layout chooser and layout-folder dialog.
#include <QImage>
#include <QListWidget>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "studio/forms/layout_folder_dlg.h"
#include "studio/forms/select_layout_dlg.h"
#include "studio/forms/studio_dialogs.h"
#include "studio/forms/studio_main.h"
#include "studio/model/daily_help.h"
#include "studio/model/studio_project.h"
#include "tests/studio/silent_prompts.h"
#include "tests/windows/window_scene.h"

namespace {

namespace fs = std::filesystem;
using namespace ombrix::studio;

using ombrix::windows::WriteBytes;

// The demo copy as the studio's installation with the project "Arcade Hall": the screens,
// the hierarchy saved, and the preview the front end would have captured of each layout.
void MakeArcadeHall(const fs::path& home) {
  WriteBytes(home / "date.time", TodayShortDate() + "\r\n");  // the daily page is not due
  const fs::path layouts = home / "Projects/Layouts";
  for (const char* layout : {"default_selection", "default_list"})
    QImage(QString::fromStdString((layouts / layout / "background.png").string()))
        .save(QString::fromStdString((layouts / layout / "preview.bmp").string()), "BMP");
  studio_test::SilentPrompts prompts;
  StudioProject project(home.string(), prompts);
  project.CreateProject("Arcade Hall");
  const fs::path folder = project.ProjectFolder();
  WriteBytes(folder / "Arcade Classics.SELECTOR.CFG",
             "ISSELECTIONSCREEN=YES\r\nTEMPLATEDIR=" + (layouts / "default_selection").string() + "/\r\nLAYOUTORIENTATION=1\r\n");
  WriteBytes(folder / "Mame.LIST.CFG", "TEMPLATEDIR=" + (layouts / "default_list").string() + "/\r\nLAYOUTORIENTATION=1\r\n");
  WriteBytes(folder / "Puzzle Corner.LIST.CFG", "TEMPLATEDIR=" + (layouts / "default_list").string() + "/\r\n");
  project.RebuildScreenList();
  HierarchyNode* menu = project.AddScreenToHierarchy(0, nullptr);
  project.DropOnNode(1, menu);
  project.DropOnNode(2, menu);
  project.SaveProject();
}

}  // namespace

OMBRIX_WINDOW_SCENE(studio_main) {
  const fs::path home = ombrix::windows::InstallDemoCopy(scratch);
  MakeArcadeHall(home);
  auto* form = new TOmbrixStudioMain;
  InstallStudioDialogs(*form);
  // The project chooser answered: "Arcade Hall".
  form->SetDialog(StudioDialog::OpenProject, [](DialogCall& call) {
    call.name = "Arcade Hall";
    return true;
  });
  form->btOpenProjectClick();
  form->TreeScreens->expandAll();
  form->TreeScreens->setCurrentItem(form->TreeScreens->topLevelItem(0));
  return form;
}

// The layout chooser over the demo's layouts (with previews) and an imported one, the
// selection layout clicked.
OMBRIX_WINDOW_SCENE(studio_select_layout) {
  const fs::path home = ombrix::windows::InstallDemoCopy(scratch);
  MakeArcadeHall(home);
  fs::copy(home / "Projects/Layouts/default_list", home / "Projects/Layouts/Neon Night", fs::copy_options::recursive);
  fs::remove(home / "Projects/Layouts/Neon Night/preview.bmp");
  auto* dlg = new TSelectLayoutDlg;
  dlg->SetStudioFolder(home.string());
  QTimer::singleShot(0, dlg, [dlg] {
    dlg->ListBoxLayouts->setCurrentRow(1);
    dlg->ListBoxLayoutsClick(dlg->ListBoxLayouts->item(1));
  });
  return dlg;
}

// The layout folders of the project's selection screen: its layout chosen, a snapshot
// folder that the selection screen keeps but does not edit.
OMBRIX_WINDOW_SCENE(studio_layout_folder) {
  const fs::path home = ombrix::windows::InstallDemoCopy(scratch);
  MakeArcadeHall(home);
  const fs::path project = home / "Projects/Arcade Hall";
  std::ofstream(project / "Arcade Classics.SELECTOR.CFG", std::ios::app)
      << "SNAPDIR=" << (project / "images").string() << "\r\nMARQUEEDIR=" << (home / "media/marquees").string()
      << "\r\n";
  auto* dlg = new TLayoutFolderDlg;
  studio_test::SilentPrompts prompts;
  dlg->Setup("Arcade Classics.SELECTOR.CFG", "Arcade Classics", project.string(), home.string(), true, prompts);
  return dlg;
}

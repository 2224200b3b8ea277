/*
 * Builds a studio main form over a scratch folder and drives it for the tests. Construction only
 * lays out files, so a test can add its own before Start creates the form; what works on the form
 * or the project needs Start first. Dialogs are replaced by scripted answers whose calls collect
 * in one shared log, which NewProject empties so that a test counts from zero.
 */
#include "tests/studio/studio_main_fixture.h"

#include <gtest/gtest.h>

#include <QListWidget>

namespace studio_test {

namespace stdfs = std::filesystem;
using namespace ombrix::studio;

StudioMainFixture::StudioMainFixture(const std::string& name) : studio(name) {
  stdfs::create_directories(studio / "Projects");
  stdfs::copy(stdfs::path(OMBRIX_SOURCE_DIR) / "demo/Projects/icones", studio / "Projects/icones",
              stdfs::copy_options::recursive);
  // The emulator's lists, as scripts/mame_lists leaves them (a new project takes them).
  WriteBytes(studio / "metadata/fulllist.txt", "Name:     Description:\r\n");
  WriteBytes(studio / "metadata/clonelist.txt", "");
}

void StudioMainFixture::Start(const std::string& programsFolder) {
  StudioSetup setup;
  setup.studioFolder = studio.Path();
  setup.programsFolder = programsFolder.empty() ? studio.Path() : programsFolder;
  setup.prompts = &prompts;
  form = std::make_unique<TOmbrixStudioMain>(setup);
}

StudioMainFixture::~StudioMainFixture() {
  // The form goes while the prompts it points to still exist. Then the working directory leaves
  // the project folder before the scratch folder is destroyed.
  form.reset();
  stdfs::current_path(stdfs::temp_directory_path());
}

void StudioMainFixture::Fake(StudioDialog dialog, std::function<bool(DialogCall&)> answer) {
  form->SetDialog(dialog, [this, dialog, answer](DialogCall& call) {
    const bool ok = answer ? answer(call) : true;
    // Recorded after the answer has run, so the copy holds what the answer filled in.
    opened.push_back({dialog, call});
    return ok;
  });
}

void StudioMainFixture::NewProject(const std::string& name) {
  Fake(StudioDialog::NewProject, [name](DialogCall& call) {
    call.name = name;
    return true;
  });
  form->BtNewProjectClick();
  opened.clear();
  prompts.confirmations.clear();
  ASSERT_TRUE(form->Project().ProjectOpen());
}

void StudioMainFixture::AddScreens(const std::map<std::string, std::string>& files) {
  for (const auto& [file, bytes] : files) WriteBytes(ProjectFile(file), bytes);
  form->RebuildList1Click();
}

std::string StudioMainFixture::ProjectFile(const std::string& name) const {
  return form->Project().ProjectPath(name);
}

void StudioMainFixture::SelectRowOf(const std::string& text) {
  const auto row = form->Project().RowOfText(text);
  // A missing row leaves only this helper, with the selection unchanged.
  ASSERT_TRUE(row) << text;
  form->ListBoxScreens->setCurrentRow(static_cast<int>(*row));
}

}  // namespace studio_test

// The hardware manager's windows wired into the studio's main form; its file dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <filesystem>

#include "studio/forms/studio_dialogs.h"
#include "studio/hardware/forms/file_dialogs.h"
#include "studio/hardware/forms/hardware_dialogs.h"
#include "studio/model/main_form_rules.h"
#include "tests/studio/file_dialog_probe.h"
#include "tests/studio/studio_main_fixture.h"
#include "tests/studio/studio_test_support.h"

namespace {

using C = ombrix::studio::ScreenCommand;
using D = ombrix::studio::StudioDialog;

TEST(HardwareDialogsWiring, EntriesOpenTheirDialogs) {
  studio_test::StudioMainFixture f("hardware_wiring");
  f.Start();
  f.NewProject("Hall");
  TOmbrixStudioMain& form = *f.form;
  EXPECT_FALSE(form.MenuEntry(QStringLiteral("Tools"), QStringLiteral("Ledwiz / GPWiz Manager"))->isEnabled());
  InstallHardwareDialogs(form);
  for (D dialog : {D::HardwareManager, D::LedWizOptions, D::GP49Options}) EXPECT_TRUE(form.HasDialog(dialog));
  EXPECT_TRUE(form.MenuEntry(QStringLiteral("Tools"), QStringLiteral("Ledwiz / GPWiz Manager"))->isEnabled());
  // A screen whose delay is not a number: the error, and the dialog is not shown.
  f.AddScreens({{"Mame.LIST.CFG", "LEDWIZSCREENSAVERDELAYLOW=soon\r\n"}});
  f.SelectRowOf("Mame");
  ASSERT_TRUE(form.ListEntry(C::LedWizOptions)->isEnabled());
  form.ListEntry(C::LedWizOptions)->trigger();
  EXPECT_EQ(f.prompts.errors, std::vector<std::string>{"'soon' is not a valid integer value"});
}

// The open and save dialogs are Qt's own on every desktop (a GTK dialog matches "*.GAMELIST"
// with regard to case); the emulator's lists the folder's programs, which have no ".exe".
TEST(HardwareFileDialogs, AreQtsOwnAndTheEmulatorsListsPrograms) {
  studio_test::ScratchFolder dir("hardware_programs");
  const std::filesystem::path games = dir / "games";
  studio_test::WriteBytes(games / "mame", "#!/bin/sh\n");
  std::filesystem::permissions(games / "mame", std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
  studio_test::WriteBytes(games / "readme.txt", "notes\n");
  const QString before = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(games.string()));
  struct Case {
    ombrix::hardware::FileDialogRequest request;
    const char* listed;  // nullptr: not looked at
  } cases[] = {
      {{false, QStringLiteral("Game List (*.GAMELIST)"), false}, nullptr},
      {{true, QStringLiteral("Animated Sequence (*.seq)"), false}, nullptr},
      {{false, QStringLiteral("exe file (*)"), true}, "mame"},
  };
  for (const Case& c : cases) {
    bool own = false;
    QStringList listed;
    studio_test::AnswerModal([&] { ombrix::hardware::ChooseFile(nullptr, c.request); },
                             [&](QDialog* modal) {
                               if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                                 own = files->testOption(QFileDialog::DontUseNativeDialog);
                                 if (c.listed != nullptr) listed = studio_test::ListedNames(files);
                               }
                               modal->reject();
                             });
    EXPECT_TRUE(own) << c.request.filter.toStdString();
    if (c.listed != nullptr) {
      EXPECT_EQ(listed.join(QLatin1Char(',')).toStdString(), c.listed);
    }
  }
  QDir::setCurrent(before);
}

}  // namespace

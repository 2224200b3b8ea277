// The hardware manager's windows wired into the studio's main form.
#include <gtest/gtest.h>

#include <QAction>

#include "studio/forms/studio_dialogs.h"
#include "studio/hardware/forms/hardware_dialogs.h"
#include "studio/model/main_form_rules.h"
#include "tests/studio/studio_main_fixture.h"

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

}  // namespace

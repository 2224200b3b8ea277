// Activation of a project: the plug'n'play modules disabled, "config.ombrix" written; the
// purge of a screen's caches.
#include "studio/model/activation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/studio/studio_test_support.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ombrix::studio;
using studio_test::NamesIn;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

// Runs activation and purge against a real project in a scratch studio folder, then checks the
// files left and the messages given. SetUp makes the project and its two screens; a test adds
// module files or caches, calls ActivateProject or PurgeScreen, and compares the folder and
// prompts_. RecordingPrompts keeps the messages in a list, so their text and order are part of
// what is checked.
class StudioActivation : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(project_.CreateProject("Home"), NewProjectResult::Created);
    WriteBytes(project_.ProjectPath("Mame.LIST.CFG"), "ROMDIR=roms\r\n");
    WriteBytes(project_.ProjectPath("Arcade.SELECTOR.CFG"), "ISSELECTIONSCREEN=YES\r\n");
    // The screen files are written without the project knowing, so the list must be rebuilt to
    // hold them: Arcade becomes screen 0 and Mame screen 1, although Mame was written first.
    project_.RebuildScreenList();
    prompts_.messages.clear();
  }
  std::string Modules() const { return studio_ / "plugnplay"; }

  ScratchFolder studio_{"activation"};
  RecordingPrompts prompts_;
  // Its constructor takes the folder and the prompts, so it must stay declared after both.
  StudioProject project_{studio_.Path(), prompts_};
};

TEST(DisabledModuleName, EveryPnpInAnyCaseBecomesPnx) {
  const std::pair<const char*, const char*> cases[] = {
      {"Sports.pnp", "Sports.pnx"}, {"Retro.PNP", "Retro.pnx"}, {"x.Pnp", "x.pnx"},
      {"a.pnp.b.pnp", "a.pnx.b.pnx"}, {"plain", "plain"},
  };
  for (const auto& [module, disabled] : cases) EXPECT_EQ(DisabledModuleName(module), disabled) << module;
}

TEST_F(StudioActivation, EmptyHierarchyChangesNothing) {
  WriteBytes(Modules() + "/Sports.pnp", "ConfigName=x\r\n");
  // The check for an empty tree comes before any write: config, tree.sav and modules are all as
  // before.
  EXPECT_FALSE(ActivateProject(project_, prompts_));
  EXPECT_EQ(prompts_.messages, (std::vector<std::string>{"Nothing in the hierarchy, can not activate!"}));
  EXPECT_FALSE(stdfs::exists(studio_ / "config.ombrix"));
  EXPECT_FALSE(stdfs::exists(project_.ProjectPath("tree.sav")));
  EXPECT_EQ(NamesIn(Modules()), (std::vector<std::string>{"Sports.pnp"}));
}

TEST_F(StudioActivation, ModulesDisabledSelectorWrittenAndProjectSaved) {
  // The first root is the selector's screen, whatever the other roots.
  HierarchyNode* root = project_.AddScreenToHierarchy(0, nullptr);  // Arcade
  ASSERT_NE(root, nullptr);
  project_.Tree().Add(nullptr, "Other", 1, project_.Screens()[1]);
  // Two old lines here and one line afterwards: the file is replaced, not edited.
  WriteBytes(studio_ / "config.ombrix", "ConfigName=old.cfg\r\nMore=lines\r\n");
  // Each file holds its own name, so the reads below tell a rename from an overwrite. "Taken.pnp"
  // would become "Taken.pnx", which differs from "Taken.PNX" only in case; that already counts as
  // taken.
  for (const char* module : {"Sports.pnp", "Retro.PNP", "x.Pnp", "Taken.pnp", "Taken.PNX", "Old.pnx"})
    WriteBytes(Modules() + "/" + module, module);

  ASSERT_TRUE(ActivateProject(project_, prompts_));
  EXPECT_EQ(ReadBytes(studio_ / "config.ombrix"),
            "ConfigName=" + project_.ProjectFolder() + "/Arcade.SELECTOR.CFG\r\n");
  // "Taken.pnp" cannot take the name of "Taken.PNX": it stays enabled, and is said so.
  EXPECT_EQ(prompts_.messages,
            (std::vector<std::string>{"Project Activated\r\nFollowing Pnp Module have been disabled:\r\n"
                                      "Retro.PNP\r\nSports.pnp\r\nx.Pnp\r\n"
                                      "\r\nFollowing Pnp Module could not be disabled:\r\nTaken.pnp\r\n"}));
  EXPECT_EQ(NamesIn(Modules()), (std::vector<std::string>{"Old.pnx", "Retro.pnx", "Sports.pnx",
                                                          "Taken.PNX", "Taken.pnp", "x.pnx"}));
  EXPECT_EQ(ReadBytes(Modules() + "/Taken.PNX"), "Taken.PNX");
  EXPECT_EQ(ReadBytes(Modules() + "/Retro.pnx"), "Retro.PNP");
  EXPECT_EQ(ReadBytes(project_.ProjectPath("tree.sav")), "Arcade\r\nOther\r\n");

  // Again: nothing more to disable but the module that could not be renamed.
  stdfs::remove(Modules() + "/Taken.pnp");
  prompts_.messages.clear();
  // With no enabled module left, both lists and their headings drop out of the message.
  ASSERT_TRUE(ActivateProject(project_, prompts_));
  EXPECT_EQ(prompts_.messages, (std::vector<std::string>{"Project Activated"}));
}

TEST_F(StudioActivation, PurgeDeletesTheCachesAndSaysSo) {
  WriteBytes(project_.ProjectPath("Mame.LIST.CFG.dynagamelst"), "pacman\r\n");
  WriteBytes(project_.ProjectPath("Mame.LIST.CFG.DYNAEXTLST"), "zip\r\n");
  // Screen 1 is Mame. The cache names are its file name plus an ending, found here in lower and
  // upper case.
  PurgeScreen(project_, 1, prompts_);
  EXPECT_FALSE(stdfs::exists(project_.ProjectPath("Mame.LIST.CFG.dynagamelst")));
  EXPECT_FALSE(stdfs::exists(project_.ProjectPath("Mame.LIST.CFG.DYNAEXTLST")));
  PurgeScreen(project_, 1, prompts_);
  // No index means no screen is selected, which gets its own message.
  PurgeScreen(project_, std::nullopt, prompts_);
  EXPECT_EQ(prompts_.messages, (std::vector<std::string>{"Auto-generated gamelist have been purged.",
                                                         "No Auto-generated gamelist found. No Purge needed.",
                                                         "No Screen Selected!"}));
  EXPECT_TRUE(stdfs::exists(project_.ProjectPath("Mame.LIST.CFG")));
}

}  // namespace

// The plug-in list of a screen, the parameter files' key conventions and the command of a
// plug-in's configuration program (started only from inside the plug-ins folder).
#include "studio/model/plugin_attachment.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

TEST(PluginAttachment, AtMostThirtyDistinctPluginsInOrder) {
  ScratchFolder studio("plugins");
  WriteBytes(studio / "plugins/Clock.ombplug", "");
  WriteBytes(studio / "plugins/Ticker.OMBPLUG", "");
  WriteBytes(studio / "plugins/readme.txt", "");
  std::filesystem::create_directories(studio / "plugins/sub.ombplug");
  PluginAttachment plugins;
  plugins.Setup("Mame.LIST.CFG", "Mame", studio / "Projects/Arcade", studio.Path());
  plugins.Show();
  // The extension matches in either case, while the text file and the folder named sub.ombplug are
  // left out.
  EXPECT_EQ(plugins.Available(), (std::vector<std::string>{"Clock.ombplug", "Ticker.OMBPLUG"}));
  EXPECT_TRUE(plugins.Attached().empty());
  // Closing with none attached writes an empty list.
  plugins.Save();
  EXPECT_EQ(ReadBytes(studio / "plugins/Mame.LIST.CFG.plugin.load"), "");

  EXPECT_TRUE(plugins.Attach("Ticker.OMBPLUG"));
  EXPECT_TRUE(plugins.Attach("Clock.ombplug"));
  // Names are compared without case, so this is a duplicate of Clock.ombplug.
  EXPECT_FALSE(plugins.Attach("clock.OMBPLUG"));
  // Adds p2 to p29, 28 names on top of the two attached, which reaches the limit of 30; p30 is
  // then refused.
  for (int i = 2; i < 30; ++i) EXPECT_TRUE(plugins.Attach("p" + std::to_string(i) + ".ombplug"));
  EXPECT_FALSE(plugins.Attach("p30.ombplug"));
  EXPECT_EQ(plugins.Attached().size(), 30u);
  // The index counts from 0: after Ticker and Clock, index 2 is p2. Index 99 is past the end and
  // changes nothing.
  plugins.Detach(2);
  plugins.Detach(99);
  EXPECT_EQ(plugins.Attached().size(), 29u);
  plugins.Save();
  const std::string list = ReadBytes(studio / "plugins/Mame.LIST.CFG.plugin.load");
  // The first 41 characters cover two full lines with their CR LF (16 + 15) and the 10 of
  // p3.ombplug, proving that p2 is gone and the order kept.
  EXPECT_EQ(list.substr(0, 41), "Ticker.OMBPLUG\r\nClock.ombplug\r\np3.ombplug");
  // Showing again keeps the 29 names, even p3 to p29, which have no file in the plug-ins folder.
  plugins.Show();
  EXPECT_EQ(plugins.Attached().size(), 29u);
}

TEST(PluginAttachment, ParameterFilesAndTheirKeyConventions) {
  // Only the first .ombplug is replaced, whatever its case, so the one at the end stays.
  EXPECT_EQ(PluginConfigFile("/s/plugins", "My.OmbPlug.ombplug"), "/s/plugins/My.plugcfg.ombplug");
  EXPECT_EQ(PluginConfigFile("/s/plugins", "Clock.ombplug"), "/s/plugins/Clock.plugcfg");
  struct Case {
    const char* key;
    bool keyCode, folder;
    std::optional<std::string> extension;
  };
  // A folder key ends in DIR, in either case, so DIRECTORY is none. For a file key, the text after
  // FILE is the extension, and "*" stands in when nothing follows; FILEDIR therefore counts as
  // both, with extension DIR.
  const Case cases[] = {
      {"ROMDIR", false, true, std::nullopt},      {"DIR", false, true, std::nullopt},
      {"DIRECTORY", false, false, std::nullopt},  {"DI", false, false, std::nullopt},
      {"romdir", false, true, std::nullopt},      {"SKINFILE png", false, false, "png"},
      {"LOGFILE", false, false, "*"},             {"UpKeyCode", true, false, std::nullopt},
      {"FILEDIR", false, true, "DIR"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsKeyCodeKey(c.key), c.keyCode) << c.key;
    EXPECT_EQ(IsFolderKey(c.key), c.folder) << c.key;
    EXPECT_EQ(FileKeyExtension(c.key), c.extension) << c.key;
  }

  ScratchFolder folder("plugcfg");
  WriteBytes(folder / "Clock.plugcfg", "SIZE=12\r\nTITLE=a=b\r\nlonely\r\nconfigtool=setup -x\r\n");
  std::vector<PlugCfgRow> rows = ReadPlugCfg(folder / "Clock.plugcfg");
  ASSERT_EQ(rows.size(), 4u);
  // A row is split at its first equals sign; later ones belong to the value.
  EXPECT_EQ(rows[1].value, "a=b");
  EXPECT_EQ(rows[2].key, "lonely");
  EXPECT_EQ(ConfigToolOf(rows), "setup -x");
  rows[0].value = "13";
  WritePlugCfg(folder / "Clock.plugcfg", rows);
  // Rows keep their order, and a line read without an equals sign is written back with one.
  EXPECT_EQ(ReadBytes(folder / "Clock.plugcfg"), "SIZE=13\r\nTITLE=a=b\r\nlonely=\r\nconfigtool=setup -x\r\n");
}

TEST(PluginAttachment, ConfigurationProgramOnlyFromInsideThePluginsFolder) {
  ScratchFolder studio("configtool");
  // The blank in the folder name makes the quotes around the program matter.
  const std::string plugins = studio / "plug ins";
  // Both programs exist and are executable, so for them only the location can decide the result.
  for (const std::string& program : {plugins + "/tools/setup", studio / "outside"}) {
    WriteBytes(program, "#!/bin/sh\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  }
  // The link lies in the plug-ins folder but leads out of it; it must count as outside, so a check
  // of the path text alone would not do.
  std::filesystem::create_symlink(studio / "outside", plugins + "/link");
  struct Case {
    const char* configTool;
    std::string commandLine;
    bool inside;
  };
  // In the first row the backslash becomes a slash, .exe is dropped, and the arguments follow the
  // quoted full path unchanged.
  const Case cases[] = {
      {"tools\\setup.exe -x \"a b\"", "\"" + plugins + "/tools/setup\" -x \"a b\"", true},
      {"\"tools/setup\"", "\"" + plugins + "/tools/setup\"", true},
      {"../outside", "\"" + studio / "outside" + "\"", false},
      {"link", "\"" + plugins + "/link\"", false},
      {"/bin/sh -c x", "\"" + plugins + "//bin/sh\" -c x", false},
      {"", "\"" + plugins + "/\"", false},
  };
  for (const Case& c : cases) {
    const ConfigToolCommand command = ConfigToolCommandFor(plugins, c.configTool);
    EXPECT_EQ(command.inside, c.inside) << c.configTool;
    if (c.inside) {
      EXPECT_EQ(command.commandLine, c.commandLine) << c.configTool;
    }
  }
}

}  // namespace

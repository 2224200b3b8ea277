// The front end's autostart entry in a scratch home folder.
#include "studio/model/autostart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::ScratchFolder;

// Adds, reads and removes the desktop entry that starts a program at login, inside a scratch home
// folder. SetUp points HOME there and clears XDG_CONFIG_HOME before each test, so the user's own
// entry stays untouched and a value set by an earlier test does not carry over.
class Autostart : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("HOME", home_.Path().c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
  }
  ScratchFolder home_{"autostart_home"};
};

TEST_F(Autostart, EntryIsCreatedReadAndRemoved) {
  RecordingPrompts prompts;
  const std::string entry = home_ / ".config/autostart/OmbrixFE.desktop";
  EXPECT_FALSE(ReadAutostart("OmbrixFE"));
  RemoveFromAutostart("OmbrixFE", prompts);  // no folder yet
  AddToAutostart("OmbrixFE", "\"/opt/my arcade/ombrix\"", false, prompts);
  EXPECT_EQ(ReadBytes(entry),
            "[Desktop Entry]\nType=Application\nName=OmbrixFE\n"
            "Exec=\"/opt/my arcade/ombrix\"\nX-GNOME-Autostart-enabled=true\n");
  EXPECT_TRUE(ReadAutostart("OmbrixFE"));
  RemoveFromAutostart("OmbrixFE", prompts);
  EXPECT_FALSE(std::filesystem::exists(entry));
  EXPECT_FALSE(ReadAutostart("OmbrixFE"));
  RemoveFromAutostart("OmbrixFE", prompts);  // already gone: no message
  // Four calls that could report give three messages: removing with no folder is "Key not found",
  // removing a missing file from an existing folder is silent.
  EXPECT_EQ(prompts.messages,
            (std::vector<std::string>{"Key not found",
                                      "OmbrixFe will start automatically at your next boot.",
                                      "OmbrixFe has been removed from Start up sequence."}));
}

TEST_F(Autostart, XdgConfigHomeWinsAndAnEmptyExecDoesNotCount) {
  ::setenv("XDG_CONFIG_HOME", (home_ / "cfg").c_str(), 1);
  EXPECT_EQ(AutostartFolder(), home_ / "cfg/autostart");
  std::filesystem::create_directories(home_ / "cfg/autostart");
  // The entry exists but names no command, so it reads as not set.
  studio_test::WriteBytes(home_ / "cfg/autostart/OmbrixFE.desktop", "[Desktop Entry]\nExec=\n");
  EXPECT_FALSE(ReadAutostart("OmbrixFE"));
}

TEST(AutostartExec, WordsAreQuotedByTheDesktopEntryRules) {
  // Each word gets its own quotes. Inside them a dollar sign or backquote takes a backslash, which
  // is then doubled for the file, so $HOME becomes \\$HOME; one backslash becomes four, and %
  // becomes %%.
  struct Case {
    const char* commandLine;
    const char* exec;
  } cases[] = {
      {"/usr/bin/ombrix", "\"/usr/bin/ombrix\""},
      {"\"/opt/a b/ombrix\" -x", "\"/opt/a b/ombrix\" \"-x\""},
      {"/opt/$HOME`x`/o%d", "\"/opt/\\\\$HOME\\\\`x\\\\`/o%%d\""},
      {"C:\\Ombrix\\Ombrix.exe", "\"C:\\\\\\\\Ombrix\\\\\\\\Ombrix.exe\""},
  };
  for (const auto& c : cases) EXPECT_EQ(AutostartExecLine(c.commandLine), c.exec) << c.commandLine;
}

}  // namespace

// The option frames' shared key list and the file it is written to.
#include "studio/model/wizard_frame_keys.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

TEST(WizardFrameKeys, SharedListChangesAsFramesSetValues) {
  struct Step {
    const char* key;
    const char* value;  // nullptr: only read
    const char* read;   // GetValue afterwards
  } steps[] = {
      {"ROMDIR", nullptr, "C:\\roms"},  // written in lower case in the file
      {"ROMDIR", "D:\\games", "D:\\games"},
      {"CMD", nullptr, "a=b=c"},
      {"DUP", "new", "new"},
      {"GONE", "", ""},
      {"NEWKEY", "", ""},
      {"Added", "1", "1"},
  };
  ombrix::KeyLines lines = {"// comment=1", "", "romdir=C:\\roms", "CMD=a=b=c", "no equals",
                            "dup=first", "GONE=x", "DUP=second"};
  WizardFrameKeys first, second;
  first.Attach("unused.cfg", lines);
  second.Attach("unused.cfg", lines);
  for (const auto& s : steps) {
    if (s.value) first.SetValue(s.key, s.value);
    EXPECT_EQ(second.GetValue(s.key), s.read) << s.key;  // both frames see one list
  }
  EXPECT_EQ(lines, (ombrix::KeyLines{"// comment=1", "", "ROMDIR=D:\\games", "CMD=a=b=c",
                                     "no equals", "DUP=new", "DUP=second", "NEWKEY=",
                                     "Added=1"}));
  // The frame saved last wins a key both write.
  first.SetValue("SHARED", "from first");
  second.SetValue("shared", "from second");
  EXPECT_EQ(first.GetValue("Shared"), "from second");
}

TEST(WizardFrameKeys, PreparedListAndSaveFile) {
  ScratchFolder dir("wizard_keys");
  const std::string missing = dir / "OmbrixGlobal.cfg";
  ombrix::KeyLines created = PrepareKeyList(missing);
  EXPECT_TRUE(created.empty());
  ASSERT_TRUE(std::filesystem::exists(missing));  // created at once, empty
  EXPECT_EQ(ReadBytes(missing), "");

  WriteBytes(dir / "Mame.LIST.CFG", "A=1\nb=2\r\n\r\n// x\r");
  ombrix::KeyLines lines = PrepareKeyList(dir / "Mame.LIST.CFG");
  WizardFrameKeys frame;
  frame.Attach(dir / "Mame.LIST.CFG", lines);
  frame.SetValue("B", "3");
  frame.SaveFile();
  EXPECT_EQ(ReadBytes(dir / "Mame.LIST.CFG"), "A=1\r\nB=3\r\n\r\n// x\r\n");
}

}  // namespace

// The studio's plug-ins: the menu's entries from the plug-ins folder, and a real shared
// library built by the tests called with the three texts.
#include "studio/model/studio_plugins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "tests/studio/studio_test_support.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

// Joins caption and file name into one text, so a single comparison checks both fields and the
// order of the entries.
std::vector<std::string> Captions(const std::vector<StudioPlugin>& plugins) {
  std::vector<std::string> out;
  for (const auto& p : plugins) out.push_back(p.caption + "=" + p.fileName);
  return out;
}

TEST(StudioPlugins, EntriesAreTheLibrariesOfThePluginFolder) {
  ScratchFolder studio("plugins_list");
  EXPECT_TRUE(ListStudioPlugins(studio.Path()).empty());  // no folder
  stdfs::create_directories(studio / "OmbrixStudioPlugins");
  EXPECT_TRUE(ListStudioPlugins(studio.Path()).empty());  // empty folder
  // Only the two ".so" names may become entries, whatever the case of the extension. A caption
  // loses just the last extension, so "Tools.beta.so" gives "Tools.beta", and the order ignores
  // case: by bytes "Tools.beta.so" would come before "alpha.SO".
  for (const char* file : {"Tools.beta.so", "alpha.SO", "notes.txt", "Zeta.dll"})
    WriteBytes(studio / ("OmbrixStudioPlugins/" + std::string(file)), "x");
  // A folder whose name ends in ".so" must not be taken for a library.
  stdfs::create_directories(studio / "OmbrixStudioPlugins/folder.so");
  EXPECT_EQ(Captions(ListStudioPlugins(studio.Path())),
            (std::vector<std::string>{"alpha=alpha.SO", "Tools.beta=Tools.beta.so"}));
}

TEST(StudioPlugins, CallHandsTheLibraryTheThreeTexts) {
  ScratchFolder studio("plugins_call");
  // The call carries only the three texts, so the library learns from the environment where to
  // write its record.
  const std::string record = studio / "record.txt";
  ::setenv("STUDIO_PLUGIN_RECORD", record.c_str(), 1);
  stdfs::create_directories(studio / "OmbrixStudioPlugins");
  stdfs::copy_file(RECORDING_PLUGIN_PATH, studio / "OmbrixStudioPlugins/Recorder.so");
  const std::string project = studio / "Projects/My Hall";

  // The first call ends the project folder with a slash, the second the studio folder. Both must
  // reach the library without it, which is why the two recorded lines show the same folders.
  EXPECT_EQ(CallStudioPlugin(studio.Path(), "Recorder.so", "", project + "/"), "");
  EXPECT_EQ(CallStudioPlugin(studio.Path() + "/", "Recorder.so", "Mame.LIST.CFG", project), "");
  EXPECT_EQ(ReadBytes(record), "[][" + project + "][" + studio.Path() + "]\n" +
                                   "[Mame.LIST.CFG][" + project + "][" + studio.Path() + "]\n");

  // A file that is no library, a library without the entry point, a name outside the folder.
  WriteBytes(studio / "OmbrixStudioPlugins/Broken.so", "not a library");
  EXPECT_NE(CallStudioPlugin(studio.Path(), "Broken.so", "", project).find("cannot be loaded"), std::string::npos);
  stdfs::copy_file(NO_ENTRY_PLUGIN_PATH, studio / "OmbrixStudioPlugins/NoEntry.so");
  EXPECT_EQ(CallStudioPlugin(studio.Path(), "NoEntry.so", "", project),
            "The plug-in NoEntry.so has no CallPlugin function.");
  // This copy is a loadable library with the entry point, so the refusal below can come only from
  // the name that leaves the folder.
  stdfs::copy_file(RECORDING_PLUGIN_PATH, studio / "Outside.so");
  EXPECT_EQ(CallStudioPlugin(studio.Path(), "../Outside.so", "", project),
            "The plug-in ../Outside.so is not in the plug-ins folder.");
  const std::string calls = ReadBytes(record);
  // Each successful call wrote one line, so a third line would mean that the copy outside the
  // folder had run.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), '\n'), 2);  // none of them was called
  ::unsetenv("STUDIO_PLUGIN_RECORD");
}

}  // namespace

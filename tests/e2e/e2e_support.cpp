// Helpers of the end-to-end tests.
#include "tests/e2e/e2e_support.h"

#include "common/layout_writer.h"
#include "platform/win/process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>
#include <vector>
#include <sstream>

namespace e2e {

// Gives the end-to-end tests a scratch installation folder and runs the real program on it as a
// child process. MakeInstallation writes a small working set of files, which a test can change
// with WriteFile or WriteTextListLayout before RunOmbrix starts the program and waits for it. What
// the run leaves behind is read with ReadFile, and FindInOrder checks the order of entries in it.
// Settings reach the child through this process's own environment, which StartOmbrix changes for
// the length of the start, so starts must not overlap between threads.
void WriteFile(const std::string& folder, const std::string& file, const std::string& text) {
  std::ofstream(folder + "/" + file, std::ios::binary) << text;
}

std::string ReadFile(const std::string& path) {
  // A file that cannot be opened gives an empty string, the same as an empty file.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteTextListLayout(const std::string& home, const std::vector<std::pair<std::string, int>>& listProperties) {
  ombrix::LayoutHeader header;
  // The same 320 x 240 as in the configuration that MakeInstallation writes.
  header.resolutionX = 320;
  header.resolutionY = 240;
  ombrix::LayoutWriter layout(header);
  // Hides each known layout object except listtxt, so only the text list is left to draw.
  for (const auto& object : ombrix::kLayoutObjectNames)
    layout.AddProperty(object, "visible", object == "listtxt" ? -1 : 0);
  for (const auto& [key, value] : listProperties) layout.AddProperty("listtxt", key, value);
  std::filesystem::create_directories(home + "/Layouts/Games");
  WriteFile(home + "/Layouts/Games", "Layout.cfg", layout.FileBytes());
}

namespace {

// Removes the installation folders of this process when the tests end.
class FolderCleanup : public ::testing::Environment {
 public:
  void TearDown() override {
    // With an error code a folder that cannot be deleted does not throw and stop the clean-up of
    // the others.
    std::error_code ec;
    for (const auto& folder : folders) std::filesystem::remove_all(folder, ec);
  }
  std::vector<std::string> folders;
};

// GoogleTest takes ownership of the environment and deletes it, so this pointer must not be
// deleted here. Registration happens during static initialisation, ahead of the test run.
FolderCleanup* const gCleanup =
    static_cast<FolderCleanup*>(::testing::AddGlobalTestEnvironment(new FolderCleanup));

}  // namespace

std::string MakeInstallation(const std::string& name) {
  namespace fs = std::filesystem;
  // Unique per process: other builds may run the same tests at the same time.
  const fs::path root = fs::path(::testing::TempDir()) /
                        ("ombrix_e2e_" + name + "_" + std::to_string(std::random_device{}()));
  fs::remove_all(root);
  // Noted before anything is created, so the folder is removed even if a later step throws.
  gCleanup->folders.push_back(root.string());
  fs::create_directories(root / "Layouts" / "Default");
  // canonical needs an existing path, so it follows create_directories. It also resolves links,
  // which gives the child and the test the same spelling of the folder.
  const std::string home = fs::canonical(root).string();
  // Names the configuration file written further down; the two names must agree.
  WriteFile(home, "config.ombrix", "CONFIGNAME=Demo.LIST.CFG\r\n");
  WriteFile(home, "Ombrixfe.key",
            "PLAYER1_BT1=17\r\nPLAYER1_BT2=18\r\nPLAYER1_BT3=32\r\nPLAYER2_BT1=65\r\n"
            "PLAYER2_BT2=83\r\nPLAYER2_BT3=81\r\nESCAPE=27\r\nDOWN=40\r\nUP=38\r\nRIGHT=39\r\n"
            "LEFT=37\r\nPLAYER2_START=50\r\nPLAYER1_START=49\r\nF11=122\r\n");
  WriteFile(home, "Demo.LIST.CFG",
            "ROMDIR=roms\r\nTEMPLATEDIR=Layouts\\Default\r\nRESOLUTIONX=320\r\nRESOLUTIONY=240\r\n"
            "WINDOWMODE=YES\r\nWINDOWWIDTH=320\r\nWINDOWHEIGHT=240\r\nMUSICENABLED=NO\r\n"
            "METADATADIR=MetaData\r\nSCREENSAVERDIR=Saver\r\nSCREENSAVEREXTENSION=png\r\n");
  WriteFile(home + "/Layouts/Default", "Layout.cfg", "LISTTXT_VISIBLE=YES\r\nLIST_VISIBLE=NO\r\n");
  // The files the older layout's check asks for (only their existence is tested).
  fs::create_directories(root / "MetaData");
  fs::create_directories(root / "Saver");
  WriteFile(home + "/MetaData", "FullList.txt", "");
  WriteFile(home + "/Saver", "saver.png", "");
  for (const char* picture : {"Layout.png", "missingSnapShot.png", "ListSelection.png", "ListBkGround.png"})
    WriteFile(home + "/Layouts/Default", picture, "");
  return home;
}

namespace {

// The environment every run gets, with `env` over it (an empty value unsets).
std::map<std::string, std::string> RunEnvironment(const std::string& home,
                                                  const std::map<std::string, std::string>& env) {
  std::map<std::string, std::string> all = {
      {"OMBRIX_HOME", home},        {"OMBRIX_VIDEO", "headless"}, {"OMBRIX_AUDIO", "none"},
      {"OMBRIX_CLOCK", "virtual"},  {"OMBRIX_INPUT_SCRIPT", ""},  {"OMBRIX_FRAME_DUMP", ""},
      {"OMBRIX_MAX_SECONDS", ""},   {"OMBRIX_DEBUG_LOG", ""},     {"OMBRIX_MESSAGE_LOG", ""},
  };
  // The caller's values win over the defaults, and an empty one removes the variable for this run.
  for (const auto& [k, v] : env) all[k] = v;
  return all;
}

}  // namespace

bool StartOmbrix(ombrix::win::Process& process, const std::string& home, const std::string& arguments,
                 const std::map<std::string, std::string>& env) {
  const auto all = RunEnvironment(home, env);
  for (const auto& [k, v] : all) {
    if (v.empty())
      unsetenv(k.c_str());
    else
      setenv(k.c_str(), v.c_str(), 1);
  }
  // The child inherits the environment; the program path has no blanks or quotes to escape.
  std::string commandLine = std::string("\"") + OMBRIX_BINARY + "\"";
  if (!arguments.empty()) commandLine += " " + arguments;
  ombrix::win::StartOptions options;
  options.workingFolder = home;
  const bool started = process.Start(commandLine, options);
  // Runs whether or not the start worked, so no setting leaks into the next run. The names are
  // removed, not set back to earlier values, so a test should pass its variables in env instead of
  // setting them itself.
  for (const auto& [k, v] : all) unsetenv(k.c_str());
  return started;
}

RunResult WaitForOmbrix(ombrix::win::Process& process, uint32_t timeoutMs) {
  RunResult result;
  result.started = process.HasProcess();
  if (!result.started) return result;
  result.ended = process.Wait(timeoutMs);
  // Only after a time-out. ended stays false, which tells this exit code of 1 from one the program
  // chose itself.
  if (!result.ended) process.Terminate(1);
  // Waits without a limit, so the exit code is read only once the process has gone.
  process.Wait();
  result.exitCode = process.ExitCode();
  return result;
}

RunResult RunOmbrix(const std::string& home, const std::string& arguments,
                    const std::map<std::string, std::string>& env, uint32_t timeoutMs) {
  ombrix::win::Process process;
  // A failed start returns the default result at once, without waiting.
  if (!StartOmbrix(process, home, arguments, env)) return {};
  return WaitForOmbrix(process, timeoutMs);
}

// Returns the index of the first needle not found after the ones before it, or -1 when they all
// appear in order. For the text "b a" and the needles "a", "b" it returns 1, since no "b" follows
// the "a".
int FindInOrder(const std::string& text, const std::vector<std::string>& needles) {
  size_t pos = 0;
  for (size_t i = 0; i < needles.size(); ++i) {
    pos = text.find(needles[i], pos);
    if (pos == std::string::npos) return static_cast<int>(i);
    // Steps past the match, so a repeated needle needs a second occurrence in the text.
    pos += needles[i].size();
  }
  return -1;
}

}  // namespace e2e

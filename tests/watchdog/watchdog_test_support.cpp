// Helpers of the watchdog and GP-Wiz49 tests.
#include "tests/watchdog/watchdog_test_support.h"

#include "common/text_lines.h"
#include "frontend/app/keyboard_hook.h"
#include "frontend/app/window_messages.h"
#include "platform/input/input.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

std::vector<std::string> BoardLog() {
  std::vector<std::string> lines;
  ombrix::ReadTextLines(std::getenv("OMBRIX_LEDWIZ_LOG"), lines);
  return lines;
}

// A log that does not exist yet is no error for remove, so a test may clear before the boards have
// written anything.
void ClearBoardLog() { std::filesystem::remove(std::getenv("OMBRIX_LEDWIZ_LOG")); }

void FeedHookKeys(const std::vector<int>& vks) {
  // Installed once per process, however many times keys are fed.
  static bool installed = false;
  if (!installed) InstallKBHook(2);
  installed = true;
  const std::string script = MakeTempFolder("script") + "/hook.txt";
  {
    // The block ends the stream's life, so the script is flushed and closed before the input
    // starts.
    std::ofstream out(script);
    for (int vk : vks) out << "0 hook " << vk << "\n";
  }
  ::setenv("OMBRIX_INPUT_SCRIPT", script.c_str(), 1);
  ombrix::input::ResetInputForTest();
  ombrix::input::StartInput();
  ombrix::input::MarkMessageLoopStart();
  PeekMessage();  // takes the due script events, which reach the hook
}

namespace {

// Removes the folders the tests made when the program ends.
struct TempFolders {
  std::vector<std::string> made;
  ~TempFolders() {
    std::error_code ignored;
    // The error_code overload does not throw; an exception leaving a destructor would end the
    // program.
    for (const auto& folder : made) std::filesystem::remove_all(folder, ignored);
  }
};
TempFolders gTempFolders;

}  // namespace

std::string MakeTempFolder(const std::string& name) {
  static int serial = 0;
  // Process id and serial keep parallel runs and repeated names apart: a second call, for "script"
  // in process 41, gives ombrix_wd_script_41_2.
  const auto path = std::filesystem::temp_directory_path() /
                    ("ombrix_wd_" + name + "_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  gTempFolders.made.push_back(path.string());
  return path.string();
}

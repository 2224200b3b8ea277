// Sets the environment before anything reads it (static initialisation of this file).
#include "tests/display/test_environment.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

std::string MakeLogPath() {
  std::string path = std::string(OMBRIX_TEST_BINARY_DIR) + "/display_tests_messages_" +
                     std::to_string(getpid()) + ".log";
  std::remove(path.c_str());
  setenv("OMBRIX_VIDEO", "headless", 1);
  setenv("OMBRIX_CLOCK", "virtual", 1);
  setenv("OMBRIX_MESSAGE_LOG", path.c_str(), 1);
  return path;
}

const std::string kLogPath = MakeLogPath();

// The log goes with the test process.
struct RemoveLogAtExit {
  ~RemoveLogAtExit() { std::remove(kLogPath.c_str()); }
} removeLogAtExit;

}  // namespace

const std::string& MessageLogPath() { return kLogPath; }

std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

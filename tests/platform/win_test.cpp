/*
 * Opens one message box in headless mode and checks both of its results, the returned answer and
 * the line written to the file that OMBRIX_MESSAGE_LOG names.
 */
#include "platform/win/debug_output.h"
#include "platform/win/message_box.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

TEST(MessageBox, HeadlessBoxIsLoggedAndAnswersDefault) {
  // The process id keeps parallel runs apart, since the comparison below expects exactly one line.
  const auto log = std::filesystem::temp_directory_path() / ("ombrix_msg_" + std::to_string(::getpid()));
  setenv("OMBRIX_MESSAGE_LOG", log.c_str(), 1);
  setenv("OMBRIX_VIDEO", "headless", 1);
  EXPECT_EQ(ombrix::win::ShowMessageBox("Caption", "Some text", ombrix::win::MessageBoxButtons::YesNo),
            ombrix::win::MessageBoxAnswer::Yes);
  EXPECT_EQ(ReadAll(log.string()), "Caption: Some text\n");
  std::filesystem::remove(log);
  unsetenv("OMBRIX_MESSAGE_LOG");
}

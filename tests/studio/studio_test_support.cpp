/*
 * Backs the studio tests with real files in a throwaway folder and with a user whose replies are
 * queued in advance. Files are written and read in binary, so the \r\n endings that tests compare
 * stay as they are. The answer queues are filled before the model runs, and the recorded texts are
 * checked afterwards.
 */
#include "tests/studio/studio_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/win/process.h"

namespace studio_test {

ScratchFolder::ScratchFolder(const std::string& name) {
  const auto root = std::filesystem::path(::testing::TempDir()) /
                    ("ombrix_studio_" + name + "_" + std::to_string(std::random_device{}()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  // canonical needs an existing path, so it has to follow create_directories.
  path_ = std::filesystem::canonical(root).string();
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor, which
  // would end the test program.
  std::filesystem::remove_all(path_, ec);
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // directory_iterator gives no fixed order, so sorting makes comparisons repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

std::string SystemShortDate() {
  // A null locale argument queries the current setting without changing it.
  const char* locale = std::setlocale(LC_TIME, nullptr);
  ombrix::win::StartOptions options;
  options.captureOutput = true;
  options.environment = {{"LC_ALL", locale ? locale : "C"}};
  ombrix::win::Process date;
  if (!date.Start("date +%x", options)) return {};
  std::string out = date.ReadOutput(256);
  date.Wait();
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

bool RecordingPrompts::ConfirmOkCancel(const std::string& text) {
  confirmations.push_back(text);
  if (confirmAnswers.empty()) return true;
  const bool answer = confirmAnswers.front();
  confirmAnswers.pop_front();
  return answer;
}

ombrix::studio::OverwriteAnswer RecordingPrompts::AskOverwrite(const std::string& target) {
  overwriteAsked.push_back(target);
  if (overwriteAnswers.empty()) return ombrix::studio::OverwriteAnswer::No;
  const auto answer = overwriteAnswers.front();
  overwriteAnswers.pop_front();
  return answer;
}

bool RecordingPrompts::CopyProgress(size_t done, size_t, const std::string&) {
  // The default of cancelCopyAt is the largest size_t, which no ordinary count reaches, so copying
  // continues unless a test sets it.
  return done != cancelCopyAt;
}

}  // namespace studio_test

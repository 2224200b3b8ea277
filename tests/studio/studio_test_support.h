// Helpers of the studio's model tests: scratch folders and a scripted user.
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "studio/model/user_prompts.h"

namespace studio_test {

// A fresh folder under the test's temporary folder, removed with the object. `Path()` is
// canonical and native.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }
  // Path() + "/" + relative.
  std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

 private:
  std::string path_;
};

void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);  // empty when missing
// The names of the entries of `folder` (files and folders), sorted.
std::vector<std::string> NamesIn(const std::string& folder);

// Today in the system's short date form, as `date +%x` prints it under this process's own
// time locale (the form "date.time" must hold); empty when `date` cannot be run.
std::string SystemShortDate();

// Records what the model shows and answers from queues: confirmations (OK when the queue is
// empty), overwrite questions (No when empty); `cancelCopyAt` cancels the progress there.
class RecordingPrompts : public ombrix::studio::UserPrompts {
 public:
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void ShowError(const std::string& text) override { errors.push_back(text); }
  bool ConfirmOkCancel(const std::string& text) override;
  ombrix::studio::OverwriteAnswer AskOverwrite(const std::string& target) override;
  bool CopyProgress(size_t done, size_t total, const std::string& name) override;

  std::vector<std::string> messages;
  std::vector<std::string> errors;
  std::vector<std::string> confirmations;  // texts asked
  std::vector<std::string> overwriteAsked;
  std::deque<bool> confirmAnswers;
  std::deque<ombrix::studio::OverwriteAnswer> overwriteAnswers;
  size_t cancelCopyAt = static_cast<size_t>(-1);
};

}  // namespace studio_test

// Prompts that answer without showing anything, for the scenes and the benchmarks: no
// message box covers a window; confirmations are OK, overwrites No and copies run to the end.
#pragma once

#include "studio/model/user_prompts.h"

namespace studio_test {

class SilentPrompts : public ombrix::studio::UserPrompts {
 public:
  void ShowMessage(const std::string&) override {}
  bool ConfirmOkCancel(const std::string&) override { return true; }
  ombrix::studio::OverwriteAnswer AskOverwrite(const std::string&) override {
    return ombrix::studio::OverwriteAnswer::No;
  }
  bool CopyProgress(size_t, size_t, const std::string&) override { return true; }
};

}  // namespace studio_test

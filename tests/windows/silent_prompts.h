// Prompts for the studio's scenes: they answer nothing, so no message box covers the window;
// confirmations are OK, overwrites No and copies run to the end.
#pragma once

#include "studio/model/user_prompts.h"

namespace ombrix::windows {

class SilentPrompts : public ombrix::studio::UserPrompts {
 public:
  void ShowMessage(const std::string&) override {}
  bool ConfirmOkCancel(const std::string&) override { return true; }
  ombrix::studio::OverwriteAnswer AskOverwrite(const std::string&) override {
    return ombrix::studio::OverwriteAnswer::No;
  }
  bool CopyProgress(size_t, size_t, const std::string&) override { return true; }
};

}  // namespace ombrix::windows

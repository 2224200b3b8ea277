// The studio's user prompts as Qt message boxes, the wait cursor and a progress dialog; and
// the guard that ends a handler on a file or conversion error with the error box.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "common/qt/file_text.h"
#include "studio/model/user_prompts.h"

class QProgressDialog;
class QWidget;

namespace ombrix::studio {

// The caption of the studio's plain message boxes.
inline const char* const kStudioMessageCaption = "OmbrixManager";

class QtUserPrompts : public UserPrompts {
 public:
  explicit QtUserPrompts(QWidget* owner);
  ~QtUserPrompts() override;

  void ShowMessage(const std::string& text) override;
  bool ConfirmOkCancel(const std::string& text) override;
  void ShowError(const std::string& text) override;
  void BeginWait() override;
  void EndWait() override;
  void ProcessEvents() override;
  OverwriteAnswer AskOverwrite(const std::string& target) override;
  bool CopyProgress(size_t done, size_t total, const std::string& name) override;

 private:
  QWidget* owner_;
  std::unique_ptr<QProgressDialog> progress_;
};

using ombrix::DisplayText;
using ombrix::FileText;

// Runs a handler's body; a FileError or ConversionError it raises ends it and is shown
// through `prompts` (ShowError). Returns false when the body was ended so.
bool RunGuarded(UserPrompts& prompts, const std::function<void()>& body);

}  // namespace ombrix::studio

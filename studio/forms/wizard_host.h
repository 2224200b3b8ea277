// The host side of option frames: the hosting protocol of a dialog that carries frames.
#pragma once

#include <string>
#include <vector>

#include "common/key_value_lines.h"

class TOmbrixWizardFrame;

namespace ombrix::studio {

class UserPrompts;

class WizardFrameHost {
 public:
  // The frames of the dialog in its fixed order (owned by the dialog).
  explicit WizardFrameHost(std::vector<TOmbrixWizardFrame*> frames);

  // Set-up before each showing: a new key list from `fileName` (an empty file is created
  // when it is missing), every frame attached to it, then LoadSettings on every frame in
  // order. When a frame's LoadSettings raises a conversion error, the following frames are
  // not loaded, the error is shown through `prompts` (ShowError) and false is returned: the
  // dialog must not be shown. File errors are raised (FileError) to the caller's guard.
  bool SetUp(const std::string& fileName, UserPrompts& prompts);

  // OK: SaveSettings on every frame in order, then the list written once. Raises FileError
  // when the file cannot be written.
  void Save();

  const KeyLines& Keys() const { return keys_; }
  const std::string& FileName() const { return fileName_; }

 private:
  std::vector<TOmbrixWizardFrame*> frames_;
  std::string fileName_;
  KeyLines keys_;
};

}  // namespace ombrix::studio

/*
 * Lets a dialog's frames share one key list: SetUp fills it and loads the frames from it, and Save
 * gathers their values and writes it to the file named in the last SetUp.
 */
#include "studio/forms/wizard_host.h"

#include "studio/forms/wizard_frame.h"
#include "studio/model/file_error.h"
#include "studio/model/key_value_file.h"
#include "studio/model/user_prompts.h"

namespace ombrix::studio {

WizardFrameHost::WizardFrameHost(std::vector<TOmbrixWizardFrame*> frames)
    : frames_(std::move(frames)) {}

bool WizardFrameHost::SetUp(const std::string& fileName, UserPrompts& prompts) {
  fileName_ = fileName;
  keys_ = PrepareKeyList(fileName);
  // Frames work on the member keys_ itself, so this host must outlive their use of it.
  for (auto* frame : frames_) frame->Attach(fileName_, keys_);
  try {
    for (auto* frame : frames_) frame->LoadSettings();
  } catch (const ConversionError& e) {
    prompts.ShowError(e.what());
    return false;
  }
  return true;
}

void WizardFrameHost::Save() {
  for (auto* frame : frames_) frame->SaveSettings();
  WriteKeyLines(fileName_, keys_);
}

}  // namespace ombrix::studio

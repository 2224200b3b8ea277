// An option frame over one key table: the table's model (an OptionFrameModel in its
// creation state) and the bindings of the frame's controls, moved through the shared key
// list by LoadSettings and SaveSettings.
#pragma once

#include "studio/forms/option_controls.h"
#include "studio/forms/wizard_frame.h"

template <typename Model>
class TOptionTableFrame : public TOmbrixWizardFrame {
 public:
  explicit TOptionTableFrame(QWidget* parent) : TOmbrixWizardFrame(parent) {}

  void LoadSettings() override { bindings_.Load(KeyList()); }
  void SaveSettings() override { bindings_.Save(KeyList()); }

 protected:
  Model model_;
  ombrix::studio::OptionBindings bindings_{model_};
};

// The command and emulator frames of the Options dialog: "Auto External Command", "User
// External Command", "HQVideo " and "Emulator options", over the key tables of
// studio/model/options_screen_frames.h.
#pragma once

#include <string>

#include "studio/forms/option_controls.h"
#include "studio/forms/wizard_frame.h"
#include "studio/model/options_screen_frames.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class TAutomaticCommandFrame : public TOmbrixWizardFrame {
  Q_OBJECT

 public:
  explicit TAutomaticCommandFrame(QWidget* parent = nullptr);
  void LoadSettings() override { bindings_.Load(KeyList()); }
  void SaveSettings() override { bindings_.Save(KeyList()); }

 private:
  ombrix::studio::AutomaticCommandModel model_;
  ombrix::studio::OptionBindings bindings_{model_};
};

class TUserCommandFrame : public TOmbrixWizardFrame {
  Q_OBJECT

 public:
  explicit TUserCommandFrame(QWidget* parent = nullptr);
  void LoadSettings() override { bindings_.Load(KeyList()); }
  void SaveSettings() override { bindings_.Save(KeyList()); }

 private:
  ombrix::studio::UserCommandModel model_;
  ombrix::studio::OptionBindings bindings_{model_};
};

class THQVideoFrame : public TOmbrixWizardFrame {
  Q_OBJECT

 public:
  explicit THQVideoFrame(QWidget* parent = nullptr);
  void LoadSettings() override { bindings_.Load(KeyList()); }
  void SaveSettings() override { bindings_.Save(KeyList()); }

 private:
  ombrix::studio::HQVideoModel model_;
  ombrix::studio::OptionBindings bindings_{model_};
};

class TEmulatorOptionFrame : public TOmbrixWizardFrame {
  Q_OBJECT

 public:
  explicit TEmulatorOptionFrame(QWidget* parent = nullptr);
  // Fills the transformation list with the "*.emu" files of the studio folder (in folder
  // order) before loading, then selects the stored TRANSFILE again (added to the list when
  // it names no file there); nothing is selected for an empty one.
  void LoadSettings() override;
  void SaveSettings() override { bindings_.Save(KeyList()); }

  QComboBox* ComboBoxTRANSFILE;
  QLineEdit* EditROMEXTENSION;
  QListWidget* ListExtensions;
  QPushButton* BtAddExt;
  QPushButton* Button3;

 private:
  void FillTransFiles();

  ombrix::studio::EmulatorOptionModel model_;
  ombrix::studio::OptionBindings bindings_{model_};
};

// The command and emulator frames of the Options dialog: "Auto External Command", "User
// External Command", "HQVideo " and "Emulator options", over the key tables of
// studio/model/options_screen_frames.h.
#pragma once

#include <string>

#include "studio/forms/option_controls.h"
#include "studio/forms/option_table_frame.h"
#include "studio/model/options_screen_frames.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class TAutomaticCommandFrame : public TOptionTableFrame<ombrix::studio::AutomaticCommandModel> {
  Q_OBJECT

 public:
  explicit TAutomaticCommandFrame(QWidget* parent = nullptr);
};

class TUserCommandFrame : public TOptionTableFrame<ombrix::studio::UserCommandModel> {
  Q_OBJECT

 public:
  explicit TUserCommandFrame(QWidget* parent = nullptr);
};

class THQVideoFrame : public TOptionTableFrame<ombrix::studio::HQVideoModel> {
  Q_OBJECT

 public:
  explicit THQVideoFrame(QWidget* parent = nullptr);
};

class TEmulatorOptionFrame : public TOptionTableFrame<ombrix::studio::EmulatorOptionModel> {
  Q_OBJECT

 public:
  explicit TEmulatorOptionFrame(QWidget* parent = nullptr);
  // Fills the transformation list with the "*.emu" files of the studio folder (in folder
  // order) before loading, then selects the stored TRANSFILE again (added to the list when
  // it names no file there); nothing is selected for an empty one.
  void LoadSettings() override;

  QComboBox* ComboBoxTRANSFILE;
  QLineEdit* EditROMEXTENSION;
  QListWidget* ListExtensions;
  QPushButton* BtAddExt;
  QPushButton* Button3;

 private:
  void FillTransFiles();
};

// TLedWizOptionsDlg ("LEDWIZ Options") with its TLedWizConfFrame: a screen's LED-Wiz keys.
// The studio calls Setup, then LoadSettings, then shows the dialog; "Ok" writes every key
// (each through SetKeyInFile), "Cancel" nothing.
#pragma once

#include <QDialog>
#include <QFrame>
#include <array>
#include <string>

#include "studio/hardware/model/screen_device_options.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace ombrix::studio {
class UserPrompts;
}

class TLedWizConfFrame : public QFrame {
  Q_OBJECT

 public:
  explicit TLedWizConfFrame(QWidget* parent = nullptr);

  // Keeps the four values; the file edited is the project folder, its separator and the
  // screen file name.
  void Setup(const std::string& screenFile, const std::string& screenName, const std::string& projectFolder,
             const std::string& studioFolder);
  // ClearControls, then the keys into the controls. Raises ConversionError for a delay
  // that is not a number (the keys before it are shown).
  void LoadSettings();
  void ClearControls();
  // Writes every key (raises FileError when the file cannot be written).
  void SaveSettings();
  const std::string& FileName() const { return fileName_; }

  QLineEdit* EditLedWizDir;
  QPushButton* btLedWizFolder;
  QCheckBox* CheckBoxEnabled;
  std::array<QRadioButton*, 7> SelectModes{};
  std::array<QRadioButton*, 9> SaverModes{};
  std::array<QRadioButton*, 7> GameModes{};
  QLineEdit* EditModeScreenSaver;
  QPushButton* btModeScreenSaver;
  QSpinBox *SpinDelayLow, *SpinDelayHigh;
  std::array<QCheckBox*, 5> EventBoxes{};
  std::array<QLineEdit*, 5> EditEvent{};
  std::array<QPushButton*, 5> BtEvent{};

 private:
  ombrix::hardware::LedWizScreenOptions FromControls() const;
  void ToControls(const ombrix::hardware::LedWizScreenOptions& options);

  QButtonGroup *selectGroup_, *saverGroup_, *gameGroup_;
  std::string fileName_, screenName_, projectFolder_, studioFolder_;
};

class TLedWizOptionsDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TLedWizOptionsDlg(QWidget* parent = nullptr);
  ~TLedWizOptionsDlg() override;

  void SetPrompts(ombrix::studio::UserPrompts* prompts) { prompts_ = prompts; }
  void Setup(const std::string& screenFile, const std::string& screenName, const std::string& projectFolder,
             const std::string& studioFolder);
  // False (the error shown) when a delay is not a number: the dialog is then not shown.
  bool LoadSettings();
  // "Ok": every key written, the dialog closed with OK. Raises FileError when the file
  // cannot be written (the button shows it and the dialog stays).
  void btOkClick();

  TLedWizConfFrame* Frame;
  QPushButton *btOk, *btCancel;

 private:
  std::unique_ptr<ombrix::studio::UserPrompts> ownPrompts_;
  ombrix::studio::UserPrompts* prompts_;
};

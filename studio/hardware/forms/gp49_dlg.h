// TGP49Dlg ("GP49 Wiz options") with its TGP49Frame: a screen's GP-Wiz49 keys. The studio
// calls Setup and shows the dialog, whose show loads the keys; "Ok" writes them.
#pragma once

#include <QDialog>
#include <QFrame>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace ombrix::studio {
class UserPrompts;
}

class TGP49Frame : public QFrame {
  Q_OBJECT

 public:
  explicit TGP49Frame(QWidget* parent = nullptr);
  void Setup(const std::string& screenFile, const std::string& screenName, const std::string& projectFolder,
             const std::string& studioFolder);
  // Raises ConversionError for a mode index that is not a number.
  void LoadSettings();
  // Raises FileError when the file cannot be written.
  void SaveSettings();
  const std::string& FileName() const { return fileName_; }

  QCheckBox* CheckBoxGP49;
  QComboBox* ComboBoxGPWizMode;

 private:
  std::string fileName_;
};

class TGP49Dlg : public QDialog {
  Q_OBJECT

 public:
  explicit TGP49Dlg(QWidget* parent = nullptr);
  ~TGP49Dlg() override;

  void SetPrompts(ombrix::studio::UserPrompts* prompts) { prompts_ = prompts; }
  void Setup(const std::string& screenFile, const std::string& screenName, const std::string& projectFolder,
             const std::string& studioFolder);
  void FormShow();
  // "Ok": the keys written, the dialog closed with OK. Raises FileError when the file cannot
  // be written (the button shows it and the dialog stays).
  void btOkClick();

  TGP49Frame* Frame;
  QPushButton *btOk, *btCancel;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<ombrix::studio::UserPrompts> ownPrompts_;
  ombrix::studio::UserPrompts* prompts_;
  std::string fileName_;
};

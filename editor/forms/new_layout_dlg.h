// TNewLayoutDlg ("New Layout"): the folder and the resolution of a new layout.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

#include "editor/forms/editor_prompts.h"

class QLineEdit;
class QPushButton;

// What the dialog's "Ok" took: the resolution and the folder, or nothing (`valid` false)
// when a resolution field held no whole number.
struct NewLayoutChoice {
  bool valid = false;
  int32_t resolutionX = 640;
  int32_t resolutionY = 480;
  std::string folder;
};

class TNewLayoutDlg : public QDialog {
  Q_OBJECT

 public:
  TNewLayoutDlg(ombrix::editor::EditorPrompts& prompts, QWidget* owner = nullptr);

  // "...": the folder browser; its answer (empty when cancelled) goes into the folder field.
  void btFolderClick();
  // "Ok": takes the two resolutions and the folder and closes with OK; a resolution that is
  // no whole number shows the conversion error and takes nothing.
  void BitBtn1Click();
  // "Cancel": closes; nothing changes.
  void BitBtn2Click();

  const NewLayoutChoice& Choice() const { return choice_; }

  QLineEdit* EditResoX;
  QLineEdit* EditResoY;
  QLineEdit* EditFolder;
  QPushButton* btFolder;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;

 private:
  ombrix::editor::EditorPrompts& prompts_;
  NewLayoutChoice choice_;
};

// TStartupgamedlg ("Select startup rom"): the game the front end runs as soon as it starts
// on a screen (studio/model/startup_game.h).
#pragma once

#include <string>

#include "studio/forms/list_editor_dialog.h"
#include "studio/model/startup_game.h"

class QCheckBox;
class QListWidget;
class QPushButton;

class TStartupgamedlg : public ListEditorDialog {
  Q_OBJECT

 public:
  explicit TStartupgamedlg(QWidget* parent = nullptr);

  void Setup(const std::string& screenFile, const std::string& projectFolder, const std::string& studioFolder);

  void FormShow() override;
  void btOkClick();

  QCheckBox* CheckBoxRunAtStart;
  QCheckBox* CheckBoxRandom;
  QListWidget* ListBoxRoms;
  QPushButton* btOk;
  QPushButton* btCancel;

 private:
  ombrix::studio::StartupGame game_;
};

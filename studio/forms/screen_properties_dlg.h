// The screen properties dialogs: TSelectionScreenDlg ("Selection Screen") for a selection
// screen, TSimplePropertiesDlg ("Screen Properties") for a game-list, jukebox or
// video-jukebox screen, over studio/model/screen_properties.h.
//
// The main form calls Setup with the screen file name (relative to the project folder), the
// screen's name, the project folder and the studio folder; for an existing screen then
// LoadFromFile (false: a number in the file is not one, the error was shown and the dialog
// must not be shown); shows the dialog modally and takes OK as a saved screen.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "studio/model/screen_properties.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ombrix::studio {

class UserPrompts;

// The layout chooser that the dialogs' layout "..." buttons open ("Select a Layout"): given
// the owner and the studio folder, the chosen layout folder (empty when the user selected
// none) or nullopt when cancelled. Until one is set the buttons do nothing.
using LayoutChooser = std::function<std::optional<std::string>(QWidget* owner, const std::string& studioFolder)>;
void SetLayoutChooser(LayoutChooser chooser);
// The set chooser's answer; nullopt when it was cancelled or none is set.
std::optional<std::string> ChooseLayoutFolder(QWidget* owner, const std::string& studioFolder);

}  // namespace ombrix::studio

class TSelectionScreenDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TSelectionScreenDlg(QWidget* parent = nullptr);

  // The layout field is reset to the default selection layout; the orientation keeps the
  // previous choice.
  void Setup(const std::string& fileName, const std::string& screenName,
             const std::string& projectFolder, const std::string& studioFolder);
  bool LoadFromFile(ombrix::studio::UserPrompts& prompts);
  // "Ok": the selection screen's keys written, closed with OK. Raises FileError.
  void BtOkClick();

  QLineEdit* EditLayout;
  QPushButton* ButtonSelLayout;
  QComboBox* ComboLayoutOrientation;
  QPushButton* btOk;
  QPushButton* btCancel;

 private:
  ombrix::studio::SelectionScreenProperties props_;
};

class TSimplePropertiesDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TSimplePropertiesDlg(QWidget* parent = nullptr);

  // Also sets the screen kind from the file name; a jukebox hides the emulator controls and
  // relabels the folder and extension fields.
  void Setup(const std::string& fileName, const std::string& screenName,
             const std::string& projectFolder, const std::string& studioFolder);
  bool LoadFromFile(ombrix::studio::UserPrompts& prompts);
  // A template picked in the list.
  void ComboBoxEmulatorChange();
  // "OK": the screen's keys, its extension lines, the CloseEmul set-up (messages through
  // `prompts`), closed with OK. Raises FileError.
  void BtOkClick(ombrix::studio::UserPrompts& prompts);

  const ombrix::studio::SimpleScreenProperties& Properties() const { return props_; }

  QLabel* LabelEmulatorType;
  QComboBox* ComboBoxEmulator;
  QLabel* LabelEmulator;
  QLineEdit* EditEmulator;
  QPushButton* btbrowseemu;
  QLabel* LabelRomDir;
  QLineEdit* EditRomDir;
  QPushButton* btbrowserom;
  QLineEdit* EditSnapDir;
  QPushButton* btBrowseSna;
  QLineEdit* EditLayout;
  QPushButton* btBrowseLayout;
  QLabel* LabelRomExtension;
  QLineEdit* EditRomExtension;
  QLineEdit* EditSnapExtension;
  QLabel* LabelCommandLine;
  QLineEdit* EditCOMMANDLINE;
  QComboBox* ComboLayoutOrientation;
  QCheckBox* CheckBoxCloseEmul;
  QPushButton* btOk;
  QPushButton* btCancel;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowFields();
  void ShowTemplates();
  void TakeFields();

  ombrix::studio::SimpleScreenProperties props_;
};

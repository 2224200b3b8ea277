// TPropertyDlg ("Layout Properties"): the layout-wide values, the resolution file of the
// previews, and the layout's event sounds and music copied into the layout folder.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "common/layout_writer.h"
#include "editor/forms/editor_prompts.h"
#include "editor/model/folder_files.h"

class QCheckBox;
class QFrame;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TPropertyDlg : public QDialog {
  Q_OBJECT

 public:
  TPropertyDlg(ombrix::editor::EditorPrompts& prompts, QWidget* owner = nullptr);

  // Fills the dialog from the editor's values, which its commands then change: `values`
  // (the layout's header values), the layout folder (sounds go there), the installation
  // folder (the resolution file goes there) and the canvas redraw.
  void Prepare(ombrix::LayoutHeader& values, const std::string& layoutFolder,
               const std::string& frontEndFolder, std::function<void()> redraw);

  void FormShow();
  // "Apply": resolution, control type and music loop from the controls; writes the
  // resolution file with the two values as they stand; redraws.
  void btApplyClick();
  // "Change Transparent color": the colour dialog; the colour is taken at once.
  void btTransparentColorClick();
  // The eight "Change ... Sound" buttons (index into kLayoutSounds): a chosen file is copied
  // under the event's name, after asking before replacing a file of that name; a failed
  // copy is reported.
  void SoundClick(int index);

  QFrame* ShapeColor;
  QRadioButton* RadioUpDown;
  QRadioButton* RadioLeftRight;
  QSpinBox* SpinEditResoX;
  QSpinBox* SpinEditResoY;
  QCheckBox* CheckBoxLoop;
  QPushButton* btApply;
  QPushButton* btTransparentColor;
  QPushButton* btClose;
  std::array<QPushButton*, ombrix::editor::kLayoutSounds.size()> SoundButtons{};

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowColour();

  ombrix::editor::EditorPrompts& prompts_;
  ombrix::LayoutHeader* values_ = nullptr;
  std::string layoutFolder_;
  std::string frontEndFolder_;
  std::function<void()> redraw_;
};

// TLayoutFolderDlg ("Layout Folder") and its frame TLayoutFoldersFrame: a screen's layout
// folder, chosen among the studio's layouts, and its media folders, chosen with the folder
// browser (studio/model/layout_folders_keys.h).
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "studio/forms/option_table_frame.h"
#include "studio/forms/wizard_host.h"
#include "studio/model/layout_folders_keys.h"

class QLineEdit;
class QPushButton;

class TLayoutFoldersFrame : public TOptionTableFrame<ombrix::studio::LayoutFoldersModel> {
  Q_OBJECT

 public:
  explicit TLayoutFoldersFrame(QWidget* parent = nullptr);

  // The studio folder the layout button's chooser lists.
  std::string StudioFolder;

  QLineEdit* EditLayoutDir;  // read-only: only the layout chooser sets it
  QPushButton* buttonLayoutDir;
  QLineEdit* EditSNAP;
  QPushButton* buttonSNAP;
  QLineEdit* EditMARQUEE;
  QPushButton* buttonMARQUEE;
  QLineEdit* EditCUSTOM1;
  QPushButton* buttonCUSTOM1;
  QLineEdit* EditCUSTOM2;
  QPushButton* buttonCUSTOM2;
  QLineEdit* EditLISTIMAGE;
  QPushButton* buttonLISTIMAGE;
  QLineEdit* EditVIDEOSNAP;
  QPushButton* buttonVIDEOSNAP;
  QLineEdit* EditVIDEOCUSTOM1;
  QPushButton* buttonVIDEOCUSTOM1;
  QLineEdit* EditVIDEOCUSTOM2;
  QPushButton* buttonVIDEOCUSTOM2;
  QLineEdit* EditGameInfoDir;
  QPushButton* buttonGAMEINFODIR;
};

class TLayoutFolderDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TLayoutFolderDlg(QWidget* parent = nullptr);
  ~TLayoutFolderDlg() override;

  // Given an existing screen file: the frame attached to a new key list of the project
  // folder's `screenFile` and loaded, its studio folder set, and for a selection screen the
  // snapshot and video-snapshot fields disabled (still read and written). False when the
  // frame cannot be loaded (the error was shown through `prompts`).
  bool Setup(const std::string& screenFile, const std::string& screenName, const std::string& projectFolder,
             const std::string& studioFolder, bool selectionScreen, ombrix::studio::UserPrompts& prompts);
  // "Ok": the frame saved, the file written once, closed with OK.
  void btOkClick();

  TLayoutFoldersFrame* LayoutFoldersFrame1;
  QPushButton* btOk;
  QPushButton* btCancel;

 private:
  std::unique_ptr<ombrix::studio::WizardFrameHost> host_;
};

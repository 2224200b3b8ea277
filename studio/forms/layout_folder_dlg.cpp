/*
 * Builds the "Layout Folder" dialog, in which a screen's layout folder and nine media folders are
 * edited as path fields, each with a "..." button. The frame's constructor creates the fields from
 * one table and ties each to its settings key through bindings_. Setup must run before the dialog
 * is used: it attaches the frame to the screen file through host_, and "Ok" saves through that
 * same host. The layout field is filled from a chooser over StudioFolder, the other fields from a
 * folder browser.
 */
#include "studio/forms/layout_folder_dlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "common/path_text.h"
#include "studio/forms/qt_prompts.h"
#include "studio/forms/screen_properties_dlg.h"

using namespace ombrix::studio;

TLayoutFoldersFrame::TLayoutFoldersFrame(QWidget* parent) : TOptionTableFrame(parent) {
  setObjectName(QStringLiteral("LayoutFoldersFrame1"));
  FrameLayout form(PanelBase, QString(), bindings_);
  // Each folder row: its field and its "..." button, in the table's order.
  struct FolderRow {
    const char* key;
    const char* edit;
    const char* caption;
    const char* button;
    // References to the frame's own members, so the loop below stores each new widget straight
    // into its member.
    QLineEdit*& field;
    QPushButton*& browse;
  };
  const FolderRow rows[] = {
      {"TEMPLATEDIR", "EditLayoutDir", "Layout Directory :", "buttonLayoutDir", EditLayoutDir, buttonLayoutDir},
      {"SNAPDIR", "EditSNAP", "Snap Directory :", "buttonSNAP", EditSNAP, buttonSNAP},
      {"MARQUEEDIR", "EditMARQUEE", "Marquee Directory :", "buttonMARQUEE", EditMARQUEE, buttonMARQUEE},
      {"CUSTOMDIR1", "EditCUSTOM1", "Custom 1 Directory :", "buttonCUSTOM1", EditCUSTOM1, buttonCUSTOM1},
      {"CUSTOMDIR2", "EditCUSTOM2", "Custom 2 Directory :", "buttonCUSTOM2", EditCUSTOM2, buttonCUSTOM2},
      {"PICTURELISTDIR", "EditLISTIMAGE", "List Image Directory :", "buttonLISTIMAGE", EditLISTIMAGE, buttonLISTIMAGE},
      {"SNAPVIDEODIR", "EditVIDEOSNAP", "Video Snap Directory :", "buttonVIDEOSNAP", EditVIDEOSNAP, buttonVIDEOSNAP},
      {"CUSTOM1VIDEODIR", "EditVIDEOCUSTOM1", "Video Custom1 Directory :", "buttonVIDEOCUSTOM1", EditVIDEOCUSTOM1,
       buttonVIDEOCUSTOM1},
      {"CUSTOM2VIDEODIR", "EditVIDEOCUSTOM2", "Video Custom2 Directory :", "buttonVIDEOCUSTOM2", EditVIDEOCUSTOM2,
       buttonVIDEOCUSTOM2},
      {"GAMEINFODIR", "EditGameInfoDir", "Game info Directory :", "buttonGAMEINFODIR", EditGameInfoDir,
       buttonGAMEINFODIR},
  };
  for (const FolderRow& row : rows) {
    row.field = form.Edit(row.key, row.edit, row.caption);
    row.field->setMinimumWidth(360);
    row.browse = form.Button(row.button, "...");
    // The layout row must stay first in the table: later rows are compared with EditLayoutDir,
    // which holds a value only once that row has been handled.
    if (row.field == EditLayoutDir) continue;
    // The lambda takes a copy of the pointer because `row` refers to a local table that is gone by
    // the time a button is clicked.
    QLineEdit* field = row.field;
    connect(row.browse, &QPushButton::clicked, this, [this, field] { SetFieldPath(field, BrowseFolder()); });
  }
  EditLayoutDir->setReadOnly(true);
  // StudioFolder is read at the click, so the value Setup assigns after construction is the one
  // used. Without a choice the field stays as it was.
  connect(buttonLayoutDir, &QPushButton::clicked, this, [this] {
    if (const auto chosen = ChooseLayoutFolder(window(), StudioFolder)) SetFieldBytes(EditLayoutDir, *chosen);
  });
  bindings_.FromModel();
}

TLayoutFolderDlg::TLayoutFolderDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Layout Folder"));
  auto* layout = new QVBoxLayout(this);
  LayoutFoldersFrame1 = new TLayoutFoldersFrame(this);
  layout->addWidget(LayoutFoldersFrame1, 1);
  // The frame's panel is shown whole, without a scroll bar over a few pixels.
  LayoutFoldersFrame1->setMinimumHeight(LayoutFoldersFrame1->ScrollBoxBase->widget()->sizeHint().height());
  const OkCancel buttons = AddOkCancel(this, layout, "Ok", [this](UserPrompts&) { btOkClick(); });
  btOk = buttons.ok;
  btCancel = buttons.cancel;
  resize(800, 500);
}

TLayoutFolderDlg::~TLayoutFolderDlg() = default;

bool TLayoutFolderDlg::Setup(const std::string& screenFile, const std::string& /*screenName*/,
                             const std::string& projectFolder, const std::string& studioFolder,
                             bool selectionScreen, UserPrompts& prompts) {
  host_ = std::make_unique<WizardFrameHost>(std::vector<TOmbrixWizardFrame*>{LayoutFoldersFrame1});
  LayoutFoldersFrame1->StudioFolder = studioFolder;
  TLayoutFoldersFrame& frame = *LayoutFoldersFrame1;
  // Set in both directions, so a later Setup for another kind of screen enables the four widgets
  // again.
  for (QWidget* w : std::initializer_list<QWidget*>{frame.EditSNAP, frame.buttonSNAP, frame.EditVIDEOSNAP,
                                                    frame.buttonVIDEOSNAP})
    w->setEnabled(!selectionScreen);
  return host_->SetUp(ombrix::JoinPathText(projectFolder, screenFile), prompts);
}

// Needs an earlier Setup, since host_ is empty until then.
void TLayoutFolderDlg::btOkClick() {
  host_->Save();
  accept();
}

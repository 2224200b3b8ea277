/*
 * Lists the studio's layouts, shows a picture of the clicked one and keeps its folder as the
 * result. Each time the program shows the dialog, showEvent() runs FormShow(), which empties the
 * result and fills layouts_ and the list box in the same order, so a row number in the box is also
 * an index into layouts_. A click sets the result at once; Select and Cancel merely close the
 * dialog with a different code. An import ends in FormShow() too, which drops the earlier choice.
 */
#include "studio/forms/select_layout_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

#include "studio/forms/folder_browser.h"
#include "studio/forms/list_editor_widgets.h"
#include "studio/forms/qt_prompts.h"
#include "studio/model/file_utilities.h"
#include "studio/model/layout_choice.h"

using namespace ombrix::studio;

namespace {
constexpr QSize kPreviewSize(320, 240);
}

TSelectLayoutDlg::TSelectLayoutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Select a Layout"));
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Available Layouts : "), this), 0, 0);
  ListBoxLayouts = new QListWidget(this);
  ListBoxLayouts->setObjectName(QStringLiteral("ListBoxLayouts"));
  ListBoxLayouts->setMinimumWidth(200);
  grid->addWidget(ListBoxLayouts, 1, 0, 2, 1);
  ImagePreview = new QLabel(this);
  ImagePreview->setObjectName(QStringLiteral("ImagePreview"));
  ImagePreview->setFixedSize(kPreviewSize);
  ImagePreview->setAlignment(Qt::AlignCenter);
  LabelNoPreview = new QLabel(QStringLiteral("No Preview Available"), this);
  LabelNoPreview->setFixedSize(kPreviewSize);
  LabelNoPreview->setAlignment(Qt::AlignCenter);
  LabelNoPreview->setFrameShape(QFrame::Box);
  // Both widgets share cell (1, 1) and one fixed size, so swapping the picture for the note does
  // not shift the other controls.
  grid->addWidget(ImagePreview, 1, 1);
  grid->addWidget(LabelNoPreview, 1, 1);
  auto* buttons = new QHBoxLayout;
  ButtonImport = new QPushButton(QStringLiteral("Import Layout"), this);
  btSelect = new QPushButton(QStringLiteral("Select"), this);
  btCancel = new QPushButton(QStringLiteral("Cancel"), this);
  buttons->addWidget(ButtonImport);
  buttons->addStretch(1);
  buttons->addWidget(btSelect);
  buttons->addWidget(btCancel);
  grid->addLayout(buttons, 3, 0, 1, 2);
  ImagePreview->hide();
  connect(ListBoxLayouts, &QListWidget::itemClicked, this, &TSelectLayoutDlg::ListBoxLayoutsClick);
  connect(ButtonImport, &QPushButton::clicked, this, &TSelectLayoutDlg::ButtonImportClick);
  connect(btSelect, &QPushButton::clicked, this, &QDialog::accept);
  connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TSelectLayoutDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example on restoring a minimised
  // window; running FormShow() then would throw away the choice just made.
  if (!event->spontaneous()) FormShow();
}

void TSelectLayoutDlg::FormShow() {
  layoutFolder_.clear();
  ListBoxLayouts->clear();
  layouts_ = ListLayouts(studioFolder_);
  for (const auto& name : layouts_) ListBoxLayouts->addItem(PathDisplay(name));
}

void TSelectLayoutDlg::ListBoxLayoutsClick(QListWidgetItem* item) {
  const int row = item ? ListBoxLayouts->row(item) : -1;
  // A null item gives row -1 and leaves the result and the preview as they were.
  if (row < 0) return;
  const std::string& layout = layouts_[static_cast<size_t>(row)];
  const std::string preview = LayoutPreviewPicture(studioFolder_, layout);
  if (!preview.empty()) {
    ImagePreview->setPixmap(QPixmap(PathDisplay(preview)).scaled(kPreviewSize, Qt::KeepAspectRatio,
                                                                  Qt::SmoothTransformation));
  }
  ImagePreview->setVisible(!preview.empty());
  LabelNoPreview->setVisible(preview.empty());
  layoutFolder_ = ChosenLayoutFolder(studioFolder_, layout);
}

void TSelectLayoutDlg::ButtonImportClick() {
  setWindowTitle(QStringLiteral("Importing Layout... please wait!"));
  const QString folder = BrowseForFolderDialog(this);
  if (!folder.isEmpty()) {
    // Fallback for a dialog that was given no prompts; it lives until ImportLayout() has returned.
    QtUserPrompts own(this);
    ImportLayout(studioFolder_, PathBytes(folder), prompts_ ? *prompts_ : own);
  }
  // A cancelled folder browse comes through here as well, so the title is restored on both paths.
  setWindowTitle(QStringLiteral("Select a Layout"));
  FormShow();
}

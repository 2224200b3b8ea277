// The GP-Wiz49 options of a screen.
#include "studio/hardware/forms/gp49_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/path_text.h"
#include "studio/forms/option_controls.h"
#include "studio/forms/qt_prompts.h"
#include "studio/hardware/model/screen_device_options.h"

using namespace ombrix;
using namespace ombrix::hardware;

TGP49Frame::TGP49Frame(QWidget* parent) : QFrame(parent) {
  auto* column = new QVBoxLayout(this);
  CheckBoxGP49 = new QCheckBox(QStringLiteral("GP49-Wiz Enabled"));
  column->addWidget(CheckBoxGP49);
  auto* mode = new QHBoxLayout;
  mode->addWidget(new QLabel(QStringLiteral("Mode while in Front end :")));
  ComboBoxGPWizMode = new QComboBox;
  for (const std::string& item : GpWizFrontEndModes()) ComboBoxGPWizMode->addItem(QString::fromStdString(item));
  // Starts on the mode of default-constructed options, before a file has been read.
  ComboBoxGPWizMode->setCurrentIndex(GpWizScreenOptions{}.modeIndex);
  mode->addWidget(ComboBoxGPWizMode);
  mode->addStretch(1);
  column->addLayout(mode);
  column->addWidget(new QLabel(QStringLiteral("Mode configuration for each game need to be done with Hardware Manager. ")));
  column->addStretch(1);
}

// Only builds the path; nothing is read until LoadSettings. The unnamed parameters are not used by
// this frame.
void TGP49Frame::Setup(const std::string& screenFile, const std::string&, const std::string& projectFolder,
                       const std::string&) {
  fileName_ = JoinPathText(projectFolder, screenFile);
}

void TGP49Frame::LoadSettings() {
  // The options start from what the controls show, so a field the read does not assign keeps its
  // present value. The controls are set only after the read returns, so a conversion error leaves
  // both as they were.
  GpWizScreenOptions o{CheckBoxGP49->isChecked(), ComboBoxGPWizMode->currentIndex()};
  ReadGpWizScreenOptions(fileName_, o);
  CheckBoxGP49->setChecked(o.enabled);
  ComboBoxGPWizMode->setCurrentIndex(o.modeIndex);
}

void TGP49Frame::SaveSettings() {
  WriteGpWizScreenOptions(fileName_, {CheckBoxGP49->isChecked(), ComboBoxGPWizMode->currentIndex()});
}

// ownPrompts_ is declared before prompts_ and so is built first, which lets prompts_ point to it.
// SetPrompts redirects only the pointer; the dialog keeps its own object until it is destroyed.
TGP49Dlg::TGP49Dlg(QWidget* parent)
    : QDialog(parent), ownPrompts_(std::make_unique<studio::QtUserPrompts>(this)), prompts_(ownPrompts_.get()) {
  setWindowTitle(QStringLiteral("GP49 Wiz options"));
  auto* column = new QVBoxLayout(this);
  Frame = new TGP49Frame(this);
  column->addWidget(Frame, 1);
  const studio::OkCancel buttons = studio::AddOkCancel(this, column, "Ok", [this](studio::UserPrompts&) { btOkClick(); });
  btOk = buttons.ok;
  btCancel = buttons.cancel;
}

// Defined here because the header only forward-declares UserPrompts, and destroying the unique_ptr
// needs the complete type.
TGP49Dlg::~TGP49Dlg() = default;

// Must precede the showing of the dialog, since the show event loads from the path set here.
void TGP49Dlg::Setup(const std::string& screenFile, const std::string& screenName, const std::string& projectFolder,
                     const std::string& studioFolder) {
  fileName_ = JoinPathText(projectFolder, screenFile);
  Frame->Setup(screenFile, screenName, projectFolder, studioFolder);
}

void TGP49Dlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TGP49Dlg::FormShow() {
  studio::RunGuarded(*prompts_, [&] { Frame->LoadSettings(); });
}

// An error raised by SaveSettings skips accept, so the dialog does not close as if the keys were
// written.
void TGP49Dlg::btOkClick() {
  Frame->SaveSettings();
  accept();
}

#include "studio/forms/global_properties_dlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "studio/forms/options_global_frames.h"
#include "studio/forms/qt_prompts.h"
#include "studio/model/file_error.h"
#include "studio/model/key_value_file.h"
#include "studio/model/user_prompts.h"

TGlobalPropertiesDlg::TGlobalPropertiesDlg(TPasswordDlg* passwordDlg, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("GlobalPropertiesDlg"));
  setWindowTitle(QStringLiteral("Global Settings"));
  auto* layout = new QVBoxLayout(this);
  PageControl = new QTabWidget(this);
  GlobalSettingsFrame = new TGlobalSettingsFrame(PageControl);
  Option3Frame = new Toption3Frame(passwordDlg, PageControl);
  ScreenSaver2Frame = new TScreenSaver2Frame(PageControl);
  InputOptionFrame = new TInputOptionFrame(PageControl);
  PageControl->addTab(GlobalSettingsFrame, QStringLiteral("Video Options"));
  PageControl->addTab(Option3Frame, QStringLiteral("Global Options"));
  PageControl->addTab(ScreenSaver2Frame, QStringLiteral("Screen Saver"));
  PageControl->addTab(InputOptionFrame, QStringLiteral("Input Options"));
  layout->addWidget(PageControl);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btOk = new QPushButton(QStringLiteral("Ok"), this);
  btCancel = new QPushButton(QStringLiteral("Cancel"), this);
  buttons->addWidget(btOk);
  buttons->addWidget(btCancel);
  layout->addLayout(buttons);
  connect(btOk, &QPushButton::clicked, this, [this] {
    ombrix::studio::QtUserPrompts prompts(this);
    ombrix::studio::RunGuarded(prompts, [this] { btOkClick(); });
  });
  connect(btCancel, &QPushButton::clicked, this, [this] { btCancelClick(); });
  resize(560, 620);
}

bool TGlobalPropertiesDlg::Setup(const std::string& globalFile, ombrix::studio::UserPrompts& prompts) {
  fileName_ = globalFile;
  keys_ = ombrix::studio::PrepareKeyList(globalFile);
  GlobalSettingsFrame->Attach(fileName_, keys_);
  Option3Frame->Attach(fileName_, keys_);
  ScreenSaver2Frame->Attach(fileName_, keys_);
  InputOptionFrame->Attach(fileName_, keys_);
  try {
    GlobalSettingsFrame->LoadSettings();
    Option3Frame->LoadSettings();
    ScreenSaver2Frame->LoadSettings();
    InputOptionFrame->LoadSettings();
  } catch (const ombrix::studio::ConversionError& e) {
    prompts.ShowError(e.what());
    return false;
  }
  return true;
}

void TGlobalPropertiesDlg::btOkClick() {
  // SHUTDOWN is written by two frames: the visible box of the options frame, saved later,
  // decides it.
  GlobalSettingsFrame->SaveSettings();
  Option3Frame->SaveSettings();
  ScreenSaver2Frame->SaveSettings();
  InputOptionFrame->SaveSettings();
  ombrix::studio::WriteKeyLines(fileName_, keys_);
  accept();
}

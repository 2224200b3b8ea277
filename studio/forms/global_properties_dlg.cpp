/*
 * Edits one key-value file through four tabbed frames that all work on the same key list, keys_.
 * Setup reads the file, attaches and loads the frames, then keeps two snapshots: the lines as
 * loaded and the lines an unedited save would give. "Ok" saves the frames into keys_, uses the
 * snapshots to drop keys the user did not choose, and writes the result. Setup must therefore
 * succeed before each showing.
 */
#include "studio/forms/global_properties_dlg.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "studio/forms/option_controls.h"
#include "studio/forms/options_global_frames.h"
#include "studio/model/file_error.h"
#include "studio/model/key_value_file.h"
#include "studio/model/user_prompts.h"
#include "studio/model/wizard_frame_keys.h"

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
  const auto buttons = ombrix::studio::AddOkCancel(this, layout, "Ok", [this](auto&) { btOkClick(); });
  btOk = buttons.ok;
  btCancel = buttons.cancel;
  resize(560, 620);
}

bool TGlobalPropertiesDlg::Setup(const std::string& globalFile, ombrix::studio::UserPrompts& prompts) {
  fileName_ = globalFile;
  keys_ = ombrix::studio::PrepareKeyList(globalFile);
  GlobalSettingsFrame->Attach(fileName_, keys_);
  Option3Frame->Attach(fileName_, keys_);
  ScreenSaver2Frame->Attach(fileName_, keys_);
  InputOptionFrame->Attach(fileName_, keys_);
  // A bad number stops the loading partway: later frames stay unloaded and the snapshots are not
  // renewed, hence the false result.
  try {
    GlobalSettingsFrame->LoadSettings();
    Option3Frame->LoadSettings();
    ScreenSaver2Frame->LoadSettings();
    InputOptionFrame->LoadSettings();
  } catch (const ombrix::studio::ConversionError& e) {
    prompts.ShowError(e.what());
    return false;
  }
  // Taken before the trial save below, which runs SaveFrames and so writes through the frames into
  // the shared list.
  loaded_ = keys_;
  untouched_ = ombrix::studio::SavedWithoutChange(keys_, [this] { SaveFrames(); });
  return true;
}

void TGlobalPropertiesDlg::SaveFrames() {
  // SHUTDOWN is written by two frames: the visible box of the options frame, saved later,
  // decides it.
  GlobalSettingsFrame->SaveSettings();
  Option3Frame->SaveSettings();
  ScreenSaver2Frame->SaveSettings();
  InputOptionFrame->SaveSettings();
}

void TGlobalPropertiesDlg::btOkClick() {
  SaveFrames();
  // The predicate accepts every key, so no key is exempt. If the file lacks a key whose control
  // showed 0 after Setup, a 0 is left out again, but a 1 chosen by the user stays.
  ombrix::studio::LeaveOutUntouchedNewKeys(loaded_, untouched_, keys_, [](std::string_view) { return true; });
  // An empty value there would blank every screen's own: a key it lacks is never added empty.
  ombrix::studio::LeaveOutNewEmptyKeys(loaded_, keys_);
  ombrix::studio::WriteKeyLines(fileName_, keys_);
  accept();
}

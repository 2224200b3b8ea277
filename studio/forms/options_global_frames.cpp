/*
 * Builds the pages for the global settings, the start-up and password options, the screen saver
 * and the input devices. Keyed controls are bound as their rows are made; radio groups, the video
 * mode and the password go through custom bindings, because their state lies outside a single
 * keyed control. Three frames get their key list from the common base, while the screen saver
 * frame is a plain QFrame that is handed its list through Attach and has to be attached before it
 * loads or saves. Each constructor ends with FromModel, which needs the groups and bindings to be
 * complete.
 */
#include "studio/forms/options_global_frames.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include "studio/forms/folder_browser.h"
#include "studio/forms/password_dlg.h"
#include "studio/forms/qt_prompts.h"

using namespace ombrix::studio;

namespace {

// Turns off Qt's automatic exclusion among radio buttons with the same parent, so that the button
// group alone decides which one is checked and can also leave them all unchecked.
QRadioButton* Radio(QWidget* parent, const char* name, const char* caption) {
  auto* radio = new QRadioButton(QString::fromLatin1(caption), parent);
  radio->setObjectName(QString::fromLatin1(name));
  radio->setAutoExclusive(false);
  return radio;
}

// Unlike TextSpinEdit this holds a real number and forces it into the range: a new spin box starts
// at 0, so a minimum of 1000 makes it 1000 at once.
QSpinBox* NumberSpin(QWidget* parent, const char* name, int min, int max, int step) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QString::fromLatin1(name));
  spin->setRange(min, max);
  spin->setSingleStep(step);
  return spin;
}

// A row of a caption, a control and a unit.
QWidget* WithUnit(QWidget* parent, QWidget* control, const char* unit) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  // Moves the control out of the parent it was created with, so it is placed and deleted together
  // with this row.
  control->setParent(row);
  // The stretch of 1 gives the spare width to the control, and the unit keeps its natural size.
  layout->addWidget(control, 1);
  layout->addWidget(new QLabel(QString::fromLatin1(unit), row));
  return row;
}

}  // namespace

// ------------------------------------------------------------------ TGlobalSettingsFrame

TGlobalSettingsFrame::TGlobalSettingsFrame(QWidget* parent) : TOptionTableFrame(parent) {
  FrameLayout form(PanelBase, QStringLiteral("Global Settings"), bindings_);
  CheckBoxSHUTDOWN = form.Check("SHUTDOWN", "CheckBoxSHUTDOWN", "Shutdown PC when Ombrix Exits ");
  // Hidden but still bound, so the SHUTDOWN value passes through this frame on load and save
  // without the user seeing it.
  CheckBoxSHUTDOWN->hide();
  RadioButtonArcadeVGA = Radio(form.Box(), "RadioButtonArcadeVGA", "ArcadeVGA");
  form.Row(RadioButtonArcadeVGA);
  ComboBoxReso = new QComboBox(form.Box());
  ComboBoxReso->setObjectName(QStringLiteral("ComboBoxReso"));
  // Items follow the order of kArcadeVgaModes, so the combo's index is the mode number the model
  // holds. Sorting or inserting items here alone would break that match.
  for (std::string_view mode : kArcadeVgaModes)
    ComboBoxReso->addItem(QString::fromLatin1(mode.data(), static_cast<qsizetype>(mode.size())));
  // Adding the first item selected it; -1 stands for no mode chosen.
  ComboBoxReso->setCurrentIndex(-1);
  form.Row(ComboBoxReso, "Resolution :");
  RadioButtonOthers = Radio(form.Box(), "RadioButtonOthers", "Other Video Card");
  form.Row(RadioButtonOthers);
  EditRESOLUTIONX = form.Edit("RESOLUTIONX", "EditRESOLUTIONX", "X :");
  EditRESOLUTIONY = form.Edit("RESOLUTIONY", "EditRESOLUTIONY", "Y :");
  auto* card = new QButtonGroup(this);
  // The ids 1 and 0 are the ones the binding below uses for arcadeVga true and false.
  card->addButton(RadioButtonArcadeVGA, 1);
  card->addButton(RadioButtonOthers, 0);
  SetCheckedId(card, 0);
  // The card choice and the mode are members of the model rather than rows of its table, so no
  // keyed binding can carry them.
  bindings_.Custom(
      [this] {
        model_.arcadeVga = RadioButtonArcadeVGA->isChecked();
        model_.mode = ComboBoxReso->currentIndex();
      },
      [this, card] {
        SetCheckedId(card, model_.arcadeVga ? 1 : 0);
        ComboBoxReso->setCurrentIndex(model_.mode);
      });
  bindings_.FromModel();
}

// ------------------------------------------------------------------ Toption3Frame

Toption3Frame::Toption3Frame(TPasswordDlg* passwordDlg, QWidget* parent)
    : TOptionTableFrame(parent), passwordDlg_(passwordDlg ? passwordDlg : new TPasswordDlg(this)) {
  // When the caller passes no password dialog, the frame has already made one as its own child, so
  // passwordDlg_ is set from here on and Qt deletes that one with the frame.
  FrameLayout form(PanelBase, QStringLiteral("Global Options"), bindings_);
  CheckBoxPASSWORDENABLED =
      form.Check("PASSWORDENABLED", "CheckBoxPASSWORDENABLED", "Ask password on exit");
  // The empty key leaves the edit unbound. A text binding would save the mask it shows in place of
  // the password.
  EditPASSWORD = form.Edit({}, "EditPASSWORD", "Password :");
  // Typing is blocked because the text is only a mask; the sequence changes through the Define
  // button.
  EditPASSWORD->setReadOnly(true);
  BtDefinePwd = form.Button("BtDefinePwd", "Define");
  CheckBoxSHUTDOWN = form.Check("SHUTDOWN", "CheckBoxSHUTDOWN", "Shutdown the PC on exit");
  CheckBoxRUNGAMEATSTART =
      form.Check("RUNCOMMANDLINEATSTART", "CheckBoxRUNGAMEATSTART", "Run command line at start");
  EditSTARTGAME = form.Edit("STARTUPCOMMANDLINE", "EditSTARTGAME", "Command Line to start :");
  CheckBoxUSEINTROAVI = form.Check("USEINTROAVI", "CheckBoxUSEINTROAVI", "Run video at ombrix start");
  EditINTROAVIFILE = form.Edit("INTROAVIFILE", "EditINTROAVIFILE", "Video :");
  BtIntroAvi = form.Button("BtIntroAvi", "...");
  CheckBoxINTROAVISOUND = form.Check("INTROAVISOUND", "CheckBoxINTROAVISOUND", "Enable Sound");
  CheckBoxSOUNDENABLED =
      form.Check("SOUNDENABLED", "CheckBoxSOUNDENABLED", "Enable navigation sounds");
  CheckBoxVIDEOSOUND = form.Check("VIDEOSOUND", "CheckBoxVIDEOSOUND",
                                  "Enable sound on video snap (if there is)");
  SpinEditVIDEODELAY = form.Spin("VIDEODELAY", "SpinEditVIDEODELAY",
                                 "Delay before displaying video snap :", 0, 20000, 1000, "ms");
  CheckBoxRunLog = form.Check("RUNLOG", "CheckBoxRunLog", "Enable Run Command Log  (OmbrixRunLog.txt)");
  CheckBoxTestFolderTime =
      form.Check("TESTFOLDERTIME", "CheckBoxTestFolderTime", "Test Roms Folder time ");
  // The sequence stays in its bytes; the field only ever shows its mask.
  bindings_.Custom([this] { model_["PASSWORD"].text = password_; },
                   [this] {
                     // password_ has to be set before ShowPassword, which builds the mask from it.
                     password_ = model_["PASSWORD"].text;
                     ShowPassword();
                   });
  bindings_.FromModel();
  connect(BtDefinePwd, &QPushButton::clicked, this, [this] { BtDefinePwdClick(); });
  connect(BtIntroAvi, &QPushButton::clicked, this, [this] {
    const QString file = ChooseOpenFile(window(), QStringLiteral("(*.avi)|*.avi"));
    // A cancelled dialog gives an empty text and leaves the field as it was.
    if (!file.isEmpty()) SetFieldPath(EditINTROAVIFILE, file);
  });
}

void Toption3Frame::BtDefinePwdClick() {
  if (!passwordDlg_->Capture()) return;  // closed early: the field keeps its sequence
  // The new sequence stays in password_ and reaches the model when the controls are next moved
  // there.
  password_ = passwordDlg_->Sequence();
  ShowPassword();
}

// Goes one way: the field is filled from password_ and is not read back, so this has to be called
// after every change of it.
void Toption3Frame::ShowPassword() { EditPASSWORD->setText(QString::fromLatin1(MaskedText(password_))); }

// ------------------------------------------------------------------ TScreenSaver2Frame

TScreenSaver2Frame::TScreenSaver2Frame(QWidget* parent) : QFrame(parent) {
  // This frame has no PanelBase, so the group box fills the frame itself.
  FrameLayout form(this, QString(), bindings_);
  QWidget* box = form.Box();
  CheckBoxMusicSlideShow = form.Check("SCREENSAVERMUSIC", "CheckBoxMusicSlideShow",
                                      "display images while music plays (jukebox only).");
  CheckBoxScreenSaver = form.Check("SCREENSAVER", "CheckBoxScreenSaver", "Enabled");
  // From one second to 345600000 ms, which is 345600 seconds or 96 hours, in steps of one second.
  SpinEditDelay = NumberSpin(box, "SpinEditDelay", 1000, 345600000, 1000);
  form.Row(WithUnit(box, SpinEditDelay, "Milliseconds"), "Delay :");
  // WithUnit and Row only place the spin box, so its key is bound separately.
  bindings_.Number("SCREENSAVERDELAY", SpinEditDelay);
  RadioButtonSnap2 = Radio(box, "RadioButtonSnap2", "Display Snapshots");
  form.Row(RadioButtonSnap2);
  RadioButtonRep2 = Radio(box, "RadioButtonRep2", "Display images from a specific folder :");
  form.Row(RadioButtonRep2);
  EditSCREENSAVERDIR = form.Edit("SCREENSAVERDIR", "EditSCREENSAVERDIR", "Images Folder  :");
  EditSCREENSAVERDIR->setReadOnly(true);
  // Besides being read-only the edit is disabled, so it takes no focus; the folder is set with the
  // button beside it.
  EditSCREENSAVERDIR->setEnabled(false);
  ButtonScreenSaverDIR = form.Button("ButtonScreenSaverDIR", "...");
  EditSCREENSAVERExtension =
      form.Edit("SCREENSAVEREXTENSION", "EditSCREENSAVERExtension", "Images Extension :");
  CheckBoxRatio = form.Check("SCREENSAVERKEEPRATIO", "CheckBoxRatio", "Fit image to screen ");
  RadioButtonRadomGame2 =
      Radio(box, "RadioButtonRadomGame2", "Launch a game (or music if jukebox) randomly");
  form.Row(RadioButtonRadomGame2);
  // Has the same limits as the delay above, but as a text spin edit: the limits bind the arrows,
  // and other text from the file is kept.
  EditGAMEDEMODELAY = form.Spin("GAMEDEMODELAY", "EditGAMEDEMODELAY",
                                "Activity time before next game :", 1000, 345600000, 1000,
                                "Milliseconds");
  RadioButtonVideoScreenSaver2 = Radio(box, "RadioButtonVideoScreenSaver2", "Displays Videos :");
  form.Row(RadioButtonVideoScreenSaver2);
  EditScreenSaverVideoFolder =
      form.Edit("SCREENSAVERVIDEODIR", "EditScreenSaverVideoFolder", "Video Folder :");
  bitscreensavervideo2 = form.Button("bitscreensavervideo2", "...");
  CheckBoxUseScreenSaverVideoSound = form.Check(
      "SCREENSAVERUSEVIDEOSOUND", "CheckBoxUseScreenSaverVideoSound", "Enable video sound ");
  ComboBoxShowType = new QComboBox(box);
  ComboBoxShowType->setObjectName(QStringLiteral("ComboBoxShowType"));
  ComboBoxShowType->addItems(
      {QStringLiteral("Simple Slide Show"), QStringLiteral("Move EveryWhere"), QStringLiteral("Video Wall")});
  form.Row(ComboBoxShowType, "Type :");
  bindings_.Choice("SCREENSAVERVIDEOMODE", ComboBoxShowType);
  // At least one video and at most 15; a number outside that range cannot be held by this control.
  SpinEditMaxVideo = NumberSpin(box, "SpinEditMaxVideo", 1, 15, 1);
  form.Row(SpinEditMaxVideo, "Max Video :");
  bindings_.Number("SCREENSAVERVIDEOMAX", SpinEditMaxVideo);
  CheckBoxVideoShowBorder =
      form.Check("SCREENSAVERVIDEOBORDER", "CheckBoxVideoShowBorder", "White Frame around video");

  using Source = ScreenSaver2Model::Source;
  // The four radio buttons stand for one value of the model. The enum's own numbers serve as ids,
  // so a checked id turns into a Source by a plain cast, whatever the order of the rows.
  sources_ = new QButtonGroup(this);
  sources_->addButton(RadioButtonSnap2, static_cast<int>(Source::Snapshots));
  sources_->addButton(RadioButtonRep2, static_cast<int>(Source::Folder));
  sources_->addButton(RadioButtonRadomGame2, static_cast<int>(Source::RandomGame));
  sources_->addButton(RadioButtonVideoScreenSaver2, static_cast<int>(Source::Videos));
  bindings_.Custom(
      [this] {
        const int id = CheckedId(sources_);
        // No checked button gives -1, which is mapped to None before the cast.
        model_.source = id < 0 ? Source::None : static_cast<Source>(id);
      },
      [this] {
        // None has no button, so it is turned into -1, which unchecks them all.
        SetCheckedId(sources_, model_.source == Source::None ? -1 : static_cast<int>(model_.source));
      });
  bindings_.FromModel();
  connect(ButtonScreenSaverDIR, &QPushButton::clicked, this,
          [this] { SetFieldPath(EditSCREENSAVERDIR, BrowseFolder()); });
  connect(bitscreensavervideo2, &QPushButton::clicked, this,
          [this] { SetFieldPath(EditScreenSaverVideoFolder, BrowseFolder()); });
}

// Has to come before LoadSettings and SaveSettings, since both dereference the lines that keys_
// gives.
void TScreenSaver2Frame::Attach(const std::string& fileName, ombrix::KeyLines& keyList) {
  keys_.Attach(fileName, keyList);
}

// Shared by both folder buttons; window() makes the top-level window the owner of the dialog, not
// this frame inside it.
QString TScreenSaver2Frame::BrowseFolder() {
  return BrowseForFolder(window(), QStringLiteral("Please specify a directory"));
}

// Does by hand what TOptionTableFrame does for the other frames, with the attached lines in place
// of the base's KeyList.
void TScreenSaver2Frame::LoadSettings() { bindings_.Load(*keys_.Lines()); }
void TScreenSaver2Frame::SaveSettings() { bindings_.Save(*keys_.Lines()); }

// ------------------------------------------------------------------ TInputOptionFrame

TInputOptionFrame::TInputOptionFrame(QWidget* parent) : TOptionTableFrame(parent) {
  FrameLayout form(PanelBase, QStringLiteral("Controles"), bindings_);
  QWidget* box = form.Box();
  RadioKeyboard = Radio(box, "RadioKeyboard", "Keyboard / Joystick / Wheel");
  RadioSpinner = Radio(box, "RadioSpinner", "Mouse / Spinner");
  RadioTrackBall = Radio(box, "RadioTrackBall", "Mouse / TrackBall");
  RadioLightGun = Radio(box, "RadioLightGun", "Mouse / Light Gun / Touch Screen");
  devices_ = new QButtonGroup(this);
  // Ids are handed out in list order: keyboard 0, spinner 1, trackball 2, light gun 3. They are
  // the numbers kept in mouseType, so reordering this list would change what a stored number
  // selects.
  int id = 0;
  for (QRadioButton* radio : {RadioKeyboard, RadioSpinner, RadioTrackBall, RadioLightGun}) {
    form.Row(radio);
    devices_->addButton(radio, id++);
  }
  form.Caption("Spinner / TrackBall / Mouse sensitivity");
  TrackMouseSens = new QSlider(Qt::Horizontal, box);
  TrackMouseSens->setObjectName(QStringLiteral("TrackMouseSens"));
  // The slider cannot go below 1 or above 100, so a sensitivity of 0 cannot be set with it.
  TrackMouseSens->setRange(1, 100);
  auto* sensitivity = new QWidget(box);
  auto* row = new QHBoxLayout(sensitivity);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(new QLabel(QStringLiteral("-"), sensitivity));
  // Takes the slider from the group box into the small row, between the "-" and "+" labels.
  TrackMouseSens->setParent(sensitivity);
  row->addWidget(TrackMouseSens, 1);
  row->addWidget(new QLabel(QStringLiteral("+"), sensitivity));
  form.Row(sensitivity);
  // Bound by hand because the form was given the surrounding widget, not the slider.
  bindings_.Number("MOUSESENSITIVITY", TrackMouseSens);
  CheckBoxShowPOINTER = form.Check("SHOWMOUSECURSOR", "CheckBoxShowPOINTER", "Show Pointer");
  form.Caption("(Requires Specif Layout) ");
  // Unbounded because both limits are 0; each arrow click changes the delay by 1000 ms.
  SpinEditREPEATKEYDELAY = form.Spin("REPEATKEYDELAY", "SpinEditREPEATKEYDELAY",
                                     "Repeat Key Delay :", 0, 0, 1000, "ms");
  CheckBoxIgnoreJoystick = form.Check("IGNOREJOYSTICK", "CheckBoxIgnoreJoystick",
                                      "Ignore USB Joystick (on OmbrixFE only)");
  // With no device checked mouseType becomes -1, and -1 in the model unchecks all four buttons
  // again, so that state survives a round trip.
  bindings_.Custom([this] { model_.mouseType = CheckedId(devices_); },
                   [this] { SetCheckedId(devices_, model_.mouseType); });
  bindings_.FromModel();
}

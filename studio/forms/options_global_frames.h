// The four frames of the Global Settings dialog, over the key tables of
// studio/model/options_global_frames.h.
#pragma once

#include <QFrame>
#include <string>

#include "studio/forms/option_controls.h"
#include "studio/forms/option_table_frame.h"
#include "studio/model/options_global_frames.h"
#include "studio/model/wizard_frame_keys.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class TPasswordDlg;

// "Video Options": the resolution as an ArcadeVGA mode or two edit fields.
class TGlobalSettingsFrame : public TOptionTableFrame<ombrix::studio::GlobalSettingsModel> {
  Q_OBJECT

 public:
  explicit TGlobalSettingsFrame(QWidget* parent = nullptr);

  QCheckBox* CheckBoxSHUTDOWN;
  QRadioButton* RadioButtonArcadeVGA;
  QRadioButton* RadioButtonOthers;
  QComboBox* ComboBoxReso;
  QLineEdit* EditRESOLUTIONX;
  QLineEdit* EditRESOLUTIONY;
};

// "Global Options": exit password, start-up command, intro video, sounds, logs.
class Toption3Frame : public TOptionTableFrame<ombrix::studio::Option3Model> {
  Q_OBJECT

 public:
  // `passwordDlg`: the studio's capture dialog (one for the whole run); the frame makes
  // its own when none is given.
  explicit Toption3Frame(TPasswordDlg* passwordDlg = nullptr, QWidget* parent = nullptr);

  QCheckBox* CheckBoxPASSWORDENABLED;
  QLineEdit* EditPASSWORD;  // shows the sequence masked
  QPushButton* BtDefinePwd;
  QCheckBox* CheckBoxSHUTDOWN;
  QCheckBox* CheckBoxRUNGAMEATSTART;
  QLineEdit* EditSTARTGAME;
  QCheckBox* CheckBoxUSEINTROAVI;
  QLineEdit* EditINTROAVIFILE;
  QPushButton* BtIntroAvi;
  QCheckBox* CheckBoxINTROAVISOUND;
  QCheckBox* CheckBoxSOUNDENABLED;
  QCheckBox* CheckBoxVIDEOSOUND;
  ombrix::studio::TextSpinEdit* SpinEditVIDEODELAY;
  QCheckBox* CheckBoxRunLog;
  QCheckBox* CheckBoxTestFolderTime;

 private:
  void BtDefinePwdClick();
  void ShowPassword();

  TPasswordDlg* passwordDlg_;
  std::string password_;  // the sequence's bytes, as the file holds them
};

// "Screen Saver": a plain frame with its own copy of the key-list operations; the dialog
// calls its LoadSettings and SaveSettings by name.
class TScreenSaver2Frame : public QFrame {
  Q_OBJECT

 public:
  explicit TScreenSaver2Frame(QWidget* parent = nullptr);

  void Attach(const std::string& fileName, ombrix::KeyLines& keyList);
  std::string GetValue(std::string_view key) const { return keys_.GetValue(key); }
  void SetValue(std::string_view key, std::string_view value) { keys_.SetValue(key, value); }
  QString BrowseFolder();
  void LoadSettings();
  void SaveSettings();

  QCheckBox* CheckBoxMusicSlideShow;
  QCheckBox* CheckBoxScreenSaver;
  QSpinBox* SpinEditDelay;
  QLineEdit* EditSCREENSAVERExtension;
  QLineEdit* EditSCREENSAVERDIR;
  QPushButton* ButtonScreenSaverDIR;
  QCheckBox* CheckBoxRatio;
  QRadioButton* RadioButtonSnap2;
  QRadioButton* RadioButtonRep2;
  QRadioButton* RadioButtonRadomGame2;
  QRadioButton* RadioButtonVideoScreenSaver2;
  ombrix::studio::TextSpinEdit* EditGAMEDEMODELAY;
  QLineEdit* EditScreenSaverVideoFolder;
  QPushButton* bitscreensavervideo2;
  QCheckBox* CheckBoxUseScreenSaverVideoSound;
  QComboBox* ComboBoxShowType;
  QSpinBox* SpinEditMaxVideo;
  QCheckBox* CheckBoxVideoShowBorder;

 private:
  ombrix::studio::WizardFrameKeys keys_;
  QButtonGroup* sources_;
  ombrix::studio::ScreenSaver2Model model_;
  ombrix::studio::OptionBindings bindings_{model_};
};

// "Input Options": the pointing device, its sensitivity, the pointer, key repeat, joystick.
class TInputOptionFrame : public TOptionTableFrame<ombrix::studio::InputOptionModel> {
  Q_OBJECT

 public:
  explicit TInputOptionFrame(QWidget* parent = nullptr);

  QRadioButton* RadioKeyboard;
  QRadioButton* RadioSpinner;
  QRadioButton* RadioTrackBall;
  QRadioButton* RadioLightGun;
  QSlider* TrackMouseSens;
  QCheckBox* CheckBoxShowPOINTER;
  ombrix::studio::TextSpinEdit* SpinEditREPEATKEYDELAY;
  QCheckBox* CheckBoxIgnoreJoystick;

 private:
  QButtonGroup* devices_;
};

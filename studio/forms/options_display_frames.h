// The display frames of the Options dialog: "Miscellaneous", "Display options" and "Smart
// Text", over the key tables of studio/model/options_screen_frames.h.
#pragma once

#include "studio/forms/option_controls.h"
#include "studio/forms/option_table_frame.h"
#include "studio/model/options_screen_frames.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class TOption1Frame : public TOptionTableFrame<ombrix::studio::Option1Model> {
  Q_OBJECT

 public:
  explicit TOption1Frame(QWidget* parent = nullptr);

  QCheckBox* CheckBoxKEEPRATIO;
  QCheckBox* CheckBoxUseUserList;
  QCheckBox* CheckBoxSTARTONFAVORITE;
  QCheckBox* PAGEJUMPLETTER;
  QCheckBox* CheckBoxTURBOBROWSE;
  QCheckBox* CheckBoxMUSICENABLED;
  QCheckBox* CheckBoxCOCKTAIL;
  QCheckBox* CheckBoxMIRRORSCREEN;
  QCheckBox* CheckBoxSorted2;
};

class TOption2Frame : public TOptionTableFrame<ombrix::studio::Option2Model> {
  Q_OBJECT

 public:
  explicit TOption2Frame(QWidget* parent = nullptr);

  QCheckBox* CheckBoxHIDEEMULATORRUN;
  QCheckBox* CheckBoxLOADINGSCREEN;
  QLineEdit* EditLOADINGSCREEN;
  QPushButton* btLOADINGSCREEN;
  ombrix::studio::TextSpinEdit* SpinEditLOADINGSCREENMAXDELAY;
  ombrix::studio::TextSpinEdit* SpinEditLOADINGSCREENDELAY;
  QCheckBox* CheckBoxENABLEMISSINGMARQUEETEXT;
  ombrix::studio::FontColourField* MissingMarqueeFont;  // EditMISSINGMARQUEEFONT and its buttons
  QCheckBox* CheckBoxAUTOROTATE;
  QComboBox* ComboBoxAUTOROTATE;
  QPushButton* btAutorotate;
};

class TOptions4Frame : public TOptionTableFrame<ombrix::studio::Options4Model> {
  Q_OBJECT

 public:
  explicit TOptions4Frame(QWidget* parent = nullptr);

  QCheckBox* CheckBoxUSESMARTTEXT;
  ombrix::studio::TextSpinEdit* SpinEditSMARTTEXTFONTOFFSET;   // "Y:"
  ombrix::studio::TextSpinEdit* SpinEditSMARTTEXTFONTOFFSETX;  // "X:"
  QCheckBox* CheckBoxUSESMARTTEXTFONTNAME;
  ombrix::studio::FontColourField* SmartTextFont;  // EditSMARTTEXTFONTNAME and btFont
};

namespace ombrix::studio {

// Opens the file with the desktop's text editor: "notepad.exe " and the path, started
// without waiting (the program table maps it). False when it cannot be started.
bool OpenWithTextEditor(const std::string& path);

}  // namespace ombrix::studio

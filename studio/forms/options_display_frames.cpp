/*
 * Builds the three display pages and connects their buttons. Values with a plain control are bound
 * by key as the row is made, while the font fields need two bindings: their edit as text, and
 * their colour (with the size on the smart text page) through a custom one. Each constructor ends
 * by showing the model's creation state, and the base class does the loading and saving
 * afterwards. The buttons change a field or open a file, so a chosen path reaches the model with
 * the next move from controls to model.
 */
#include "studio/forms/options_display_frames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/path_text.h"
#include "platform/win/process.h"
#include "studio/model/studio_folders.h"

using namespace ombrix::studio;

namespace ombrix::studio {

// The quotes keep a path with spaces together as one argument.
bool OpenWithTextEditor(const std::string& path) {
  win::Process editor;
  return editor.Start("notepad.exe \"" + path + "\"");
}

}  // namespace ombrix::studio

// ------------------------------------------------------------------ TOption1Frame

TOption1Frame::TOption1Frame(QWidget* parent) : TOptionTableFrame(parent) {
  FrameLayout form(PanelBase, QString(), bindings_);
  CheckBoxKEEPRATIO = form.Check("KEEPRATIO", "CheckBoxKEEPRATIO",
                                 "Keep Aspect Ratio for Snap, Flyer, Marquee etc..");
  CheckBoxUseUserList = form.Check("UseUserList", "CheckBoxUseUserList", "Enable Favorites List");
  CheckBoxSTARTONFAVORITE =
      form.Check("STARTONFAVORITE", "CheckBoxSTARTONFAVORITE", "Start directly on Favorites List");
  PAGEJUMPLETTER = form.Check("PAGEJUMPLETTER", "PAGEJUMPLETTER", "Page Down jumps to next letter");
  CheckBoxTURBOBROWSE = form.Check("TURBOBROWSE", "CheckBoxTURBOBROWSE", "Turbo Browse in List");
  CheckBoxMUSICENABLED = form.Check("MUSICENABLED", "CheckBoxMUSICENABLED",
                                    "Enable Background music if available");
  CheckBoxCOCKTAIL = form.Check("COCKTAIL", "CheckBoxCOCKTAIL", "Enable Cocktail mode");
  CheckBoxMIRRORSCREEN = form.Check("MIRRORSCREEN", "CheckBoxMIRRORSCREEN", "Horizontal Mirror");
  // Key and object name are passed separately because they need not match: here SORTED2 in the
  // file and CheckBoxSorted2 on the form.
  CheckBoxSorted2 =
      form.Check("SORTED2", "CheckBoxSorted2", "List sorted by display name (game name)");
  bindings_.FromModel();
}

// ------------------------------------------------------------------ TOption2Frame

TOption2Frame::TOption2Frame(QWidget* parent) : TOptionTableFrame(parent) {
  FrameLayout form(PanelBase, QStringLiteral("Video options"), bindings_);
  CheckBoxHIDEEMULATORRUN =
      form.Check("HIDEEMULATORRUN", "CheckBoxHIDEEMULATORRUN", "Hide Emulator loading");
  CheckBoxLOADINGSCREEN = form.Check("LOADINGSCREEN", "CheckBoxLOADINGSCREEN", "Custom Loading Screen");
  EditLOADINGSCREEN = form.Edit("LOADINGSCREEN", "EditLOADINGSCREEN", "Loading Screen :");
  btLOADINGSCREEN = form.Button("btLOADINGSCREEN", "...");
  // The bounds and the step of 1000 govern the arrows; a text read from the file is kept as it
  // stands, even outside 0 to 200000.
  SpinEditLOADINGSCREENMAXDELAY =
      form.Spin("LOADINGSCREENMAXDELAY", "SpinEditLOADINGSCREENMAXDELAY",
                "Display time before returning to Ombrix :", 0, 200000, 1000, "ms");
  SpinEditLOADINGSCREENDELAY = form.Spin("LOADINGSCREENDELAY", "SpinEditLOADINGSCREENDELAY",
                                         "Minimum display time for loading screen:", 0, 200000,
                                         1000, "ms");
  CheckBoxENABLEMISSINGMARQUEETEXT =
      form.Check("ENABLEMISSINGMARQUEETEXT", "CheckBoxENABLEMISSINGMARQUEETEXT",
                 "Display game name on missing marquee");
  MissingMarqueeFont = new FontColourField(QStringLiteral("EditMISSINGMARQUEEFONT"),
                                           QStringLiteral("btMISSINGMARQUEEFONT"));
  form.Row(MissingMarqueeFont, "Font :");
  // Row places the whole field but binds nothing, so its inner edit is bound here by hand.
  bindings_.Text("MISSINGMARQUEEFONT", MissingMarqueeFont->Edit);
  CheckBoxAUTOROTATE = form.Check("AUTOROTATE", "CheckBoxAUTOROTATE",
                                  "Automatic Rotation depending on game launched.");
  ComboBoxAUTOROTATE = new QComboBox;
  ComboBoxAUTOROTATE->setObjectName(QStringLiteral("ComboBoxAUTOROTATE"));
  ComboBoxAUTOROTATE->addItems({QStringLiteral("To the right"), QStringLiteral("To the left")});
  form.Row(ComboBoxAUTOROTATE, "Rotation :");
  bindings_.Choice("AUTOROTATEORIENTATION", ComboBoxAUTOROTATE);
  btAutorotate = form.Button("btAutorotate", "Vertical Game List");
  // The colour lives in the field, not in a control that a keyed binding accepts. It is a number
  // in 0xBBGGRR form, so 255 is pure red and 0xFF0000 pure blue.
  bindings_.Custom(
      [this] { model_["MISSINGMARQUEETEXTCOLOR"].number = MissingMarqueeFont->Colour(); },
      [this] { MissingMarqueeFont->SetColour(model_["MISSINGMARQUEETEXTCOLOR"].number); });
  bindings_.FromModel();
  connect(btLOADINGSCREEN, &QPushButton::clicked, this, [this] {
    // Cancelling gives an empty text, and the field then keeps its path.
    const QString file = ChooseOpenFile(window(), QStringLiteral("image files|*.png;*.jpg;*.bmp"));
    if (!file.isEmpty()) SetFieldPath(EditLOADINGSCREEN, file);
  });
  connect(btAutorotate, &QPushButton::clicked, this, [] {
    // The path is put together on each click, from the studio folder as it is at that moment.
    const std::string metadata = ombrix::JoinPathText(StudioFolder(), "metadata");
    OpenWithTextEditor(ombrix::JoinPathText(metadata, "vertical_list.txt"));
  });
}

// ------------------------------------------------------------------ TOptions4Frame

TOptions4Frame::TOptions4Frame(QWidget* parent) : TOptionTableFrame(parent) {
  FrameLayout form(PanelBase, QStringLiteral("Smart Text"), bindings_);
  CheckBoxUSESMARTTEXT =
      form.Check("USESMARTTEXT", "CheckBoxUSESMARTTEXT", "Use smart game title display");
  form.Caption("Offset from default position");
  // The horizontal offset has the key ending in X, while the vertical one below uses the bare
  // SMARTTEXTFONTOFFSET. Both are unbounded (0 and 0), so the arrows can also go below zero.
  SpinEditSMARTTEXTFONTOFFSETX = form.Spin("SMARTTEXTFONTOFFSETX", "SpinEditSMARTTEXTFONTOFFSETX",
                                           "X:", 0, 0, 1);
  SpinEditSMARTTEXTFONTOFFSET =
      form.Spin("SMARTTEXTFONTOFFSET", "SpinEditSMARTTEXTFONTOFFSET", "Y:", 0, 0, 1);
  CheckBoxUSESMARTTEXTFONTNAME = form.Check("USESMARTTEXTFONTNAME", "CheckBoxUSESMARTTEXTFONTNAME",
                                            "Use custom font for smart text");
  SmartTextFont = new FontColourField(QStringLiteral("EditSMARTTEXTFONTNAME"), QStringLiteral("btFont"));
  form.Row(SmartTextFont, "Font :");
  bindings_.Text("SMARTTEXTFONTNAME", SmartTextFont->Edit);
  // The chosen font is spread over three keys: its name through the text binding above, its size
  // and colour here. All three have to be moved, or a save would pair a new name with the old size
  // or colour.
  bindings_.Custom(
      [this] {
        model_["SMARTTEXTFONTSIZE"].number = SmartTextFont->PointSize();
        model_["SMARTTEXTFONTCOLOR"].number = SmartTextFont->Colour();
      },
      [this] {
        // The size is kept as the file holds it, and the field shows it when it is above 0.
        SmartTextFont->SetPointSize(model_["SMARTTEXTFONTSIZE"].number);
        SmartTextFont->SetColour(model_["SMARTTEXTFONTCOLOR"].number);
      });
  bindings_.FromModel();
}

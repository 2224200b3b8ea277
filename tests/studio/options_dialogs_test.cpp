// The Global Settings and Options dialogs on real files: every control bound to its key (a
// file read, every control changed, the file written), the set-up's empty file, Cancel, a
// number that is not one, the transformation list, the font and colour choices, the text
// editor of the vertical list.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "studio/forms/global_properties_dlg.h"
#include "studio/forms/option_controls.h"
#include "studio/forms/options_command_frames.h"
#include "studio/forms/options_display_frames.h"
#include "studio/forms/options_dlg.h"
#include "studio/forms/options_global_frames.h"
#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

// Inverts every check box of `dialog` and appends "1" to every text field a user can edit
// (spin edits that keep text included, number spin boxes left out).
void ChangeEveryCheckAndText(QWidget* dialog) {
  // The search is recursive, so boxes on tab pages that are not showing are inverted too. Radio
  // buttons, sliders, combo box choices and number spin boxes are not touched here, so the tests
  // set those themselves.
  for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) box->setChecked(!box->isChecked());
  for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
    // A number spin box holds a line edit of its own as a child. Looking at the parent leaves that
    // inner edit alone, because changing its text would change the number behind the test's back.
    if (edit->isReadOnly() || qobject_cast<QSpinBox*>(edit->parentWidget())) continue;
    // The "1" is appended as text, not added as a number: 800 becomes 8001 and -2 becomes -21. The
    // expected files below rely on this.
    edit->setText(edit->text() + QStringLiteral("1"));
  }
}

template <typename W>
W* Find(QWidget* dialog, const char* name) {
  W* w = dialog->findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// The tests compare this text byte for byte, so the order of the keys and the CRLF line ends count
// as much as the values. A key added here needs its changed value in the second expected file as
// well.
const std::string kGlobalFile =
    "SHUTDOWN=YES\r\nRESOLUTIONX=800\r\nRESOLUTIONY=600\r\nAVGAIDX=-1\r\nPASSWORDENABLED=YES\r\n"
    "PASSWORD=KT%7cs\r\nRUNCOMMANDLINEATSTART=YES\r\nSTARTUPCOMMANDLINE=/usr/bin/led on\r\n"
    "USEINTROAVI=YES\r\nINTROAVIFILE=/v/intro.avi\r\nINTROAVISOUND=YES\r\nSOUNDENABLED=NO\r\n"
    "VIDEOSOUND=NO\r\nVIDEODELAY=2000\r\nRUNLOG=YES\r\nTESTFOLDERTIME=NO\r\n"
    "SCREENSAVERMUSIC=YES\r\nSCREENSAVER=YES\r\nSCREENSAVERDELAY=60000\r\n"
    "SCREENSAVEREXTENSION=jpg\r\nSCREENSAVERDIR=/saver\r\nSCREENSAVERKEEPRATIO=YES\r\n"
    "AUTORUN=YES\r\nGAMEDEMODELAY=90000\r\nSCREENSAVERSNAP=NO\r\nSCREENSAVERUSEVIDEO=NO\r\n"
    "SCREENSAVERVIDEODIR=/videos\r\nSCREENSAVERUSEVIDEOSOUND=YES\r\nSCREENSAVERVIDEOMODE=2\r\n"
    "SCREENSAVERVIDEOMAX=7\r\nSCREENSAVERVIDEOBORDER=YES\r\nMOUSETYPE=1\r\nMOUSESENSITIVITY=55\r\n"
    "SHOWMOUSECURSOR=YES\r\nREPEATKEYDELAY=150\r\nIGNOREJOYSTICK=YES\r\n";

// Works in two rounds on one dialog. The first loads the file, checks a sample of the controls and
// presses OK without a change. The second loads the same file, changes the controls and compares
// the whole result, which catches a control bound to the wrong key.
TEST(GlobalPropertiesDlg, EveryControlReadsAndWritesItsKey) {
  ScratchFolder dir("global_dialog");
  const std::string file = dir / "OmbrixGlobal.cfg";
  WriteBytes(file, kGlobalFile);
  TGlobalPropertiesDlg dlg;
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Global Settings"));
  RecordingPrompts prompts;
  // Setup has to succeed before anything else makes sense, so a failure ends the test here instead
  // of producing a string of misleading mismatches.
  ASSERT_TRUE(dlg.Setup(file, prompts));
  // What the dialog shows.
  EXPECT_EQ(dlg.GlobalSettingsFrame->EditRESOLUTIONX->text(), QStringLiteral("800"));
  // 800 x 600 is expected under the "others" button, with the numbers in the edit fields.
  EXPECT_TRUE(dlg.GlobalSettingsFrame->RadioButtonOthers->isChecked());
  // The field shows one star for each of the six characters of KT%7cs, so the stored text itself
  // stays out of view.
  EXPECT_EQ(dlg.Option3Frame->EditPASSWORD->text(), QStringLiteral("******"));
  EXPECT_FALSE(dlg.Option3Frame->CheckBoxSOUNDENABLED->isChecked());
  EXPECT_EQ(dlg.ScreenSaver2Frame->SpinEditDelay->value(), 60000);
  // The file has NO for both SCREENSAVERSNAP and SCREENSAVERUSEVIDEO, and the random game button
  // is the one expected to be checked for that pair.
  EXPECT_TRUE(dlg.ScreenSaver2Frame->RadioButtonRadomGame2->isChecked());
  EXPECT_EQ(dlg.ScreenSaver2Frame->ComboBoxShowType->currentIndex(), 2);
  EXPECT_TRUE(dlg.InputOptionFrame->RadioSpinner->isChecked());
  EXPECT_EQ(dlg.InputOptionFrame->TrackMouseSens->value(), 55);
  // Unchanged, the file comes back byte for byte.
  dlg.btOk->click();
  EXPECT_EQ(ReadBytes(file), kGlobalFile);

  ASSERT_TRUE(dlg.Setup(file, prompts));
  ChangeEveryCheckAndText(&dlg);
  // Choosing video instead of random games has to turn SCREENSAVERUSEVIDEO into YES, while
  // SCREENSAVERSNAP stays NO.
  dlg.ScreenSaver2Frame->RadioButtonVideoScreenSaver2->setChecked(true);
  // The mode is stored as the index of the entry: 2 was loaded and index 0 must be written as
  // SCREENSAVERVIDEOMODE=0.
  dlg.ScreenSaver2Frame->ComboBoxShowType->setCurrentIndex(0);
  dlg.ScreenSaver2Frame->SpinEditMaxVideo->setValue(9);
  // The radio buttons stand for a number in MOUSETYPE: the spinner was loaded from 1, the light
  // gun is written as 3.
  dlg.InputOptionFrame->RadioLightGun->setChecked(true);
  dlg.InputOptionFrame->TrackMouseSens->setValue(20);
  dlg.btOk->click();
  // The screen saver is now disabled: its delay, extension, folder and ratio keep their lines.
  EXPECT_EQ(ReadBytes(file),
            "SHUTDOWN=NO\r\nRESOLUTIONX=8001\r\nRESOLUTIONY=6001\r\nAVGAIDX=-1\r\n"
            "PASSWORDENABLED=NO\r\nPASSWORD=KT%7cs\r\nRUNCOMMANDLINEATSTART=NO\r\n"
            "STARTUPCOMMANDLINE=/usr/bin/led on1\r\nUSEINTROAVI=NO\r\nINTROAVIFILE=/v/intro.avi1\r\n"
            "INTROAVISOUND=NO\r\nSOUNDENABLED=YES\r\nVIDEOSOUND=YES\r\nVIDEODELAY=20001\r\n"
            "RUNLOG=NO\r\nTESTFOLDERTIME=YES\r\nSCREENSAVERMUSIC=NO\r\nSCREENSAVER=NO\r\n"
            "SCREENSAVERDELAY=60000\r\nSCREENSAVEREXTENSION=jpg\r\nSCREENSAVERDIR=/saver\r\n"
            "SCREENSAVERKEEPRATIO=YES\r\nAUTORUN=NO\r\nGAMEDEMODELAY=900001\r\n"
            "SCREENSAVERSNAP=NO\r\nSCREENSAVERUSEVIDEO=YES\r\nSCREENSAVERVIDEODIR=/videos1\r\n"
            "SCREENSAVERUSEVIDEOSOUND=NO\r\nSCREENSAVERVIDEOMODE=0\r\nSCREENSAVERVIDEOMAX=9\r\n"
            "SCREENSAVERVIDEOBORDER=NO\r\nMOUSETYPE=3\r\nMOUSESENSITIVITY=20\r\n"
            "SHOWMOUSECURSOR=NO\r\nREPEATKEYDELAY=1501\r\nIGNOREJOYSTICK=NO\r\n");
  // The same recorder served both set-ups, so an empty list means that neither of them reported an
  // error.
  EXPECT_TRUE(prompts.errors.empty());
}

TEST(GlobalPropertiesDlg, AMissingFileIsCreatedEmptyCancelKeepsItOkWritesOnlyWhatWasChosen) {
  ScratchFolder dir("global_new");
  const std::string file = dir / "OmbrixGlobal.cfg";
  TGlobalPropertiesDlg dlg;
  RecordingPrompts prompts;
  ASSERT_TRUE(dlg.Setup(file, prompts));
  EXPECT_EQ(ReadBytes(file), "");
  // Setup itself creates the file, before OK is pressed. Its existence is checked apart from its
  // contents, so that the empty text is known to come from a real file.
  EXPECT_TRUE(std::filesystem::exists(file));
  dlg.Option3Frame->CheckBoxRunLog->setChecked(true);
  dlg.btCancel->click();
  EXPECT_EQ(ReadBytes(file), "");
  // Nothing changed: no key lands where it would replace every screen's own value.
  ASSERT_TRUE(dlg.Setup(file, prompts));
  dlg.btOk->click();
  EXPECT_EQ(ReadBytes(file), "");
  // The keys of the controls changed, in frame order; a key set back as it was stays out,
  // and so do the saver's empty extension and folder.
  ASSERT_TRUE(dlg.Setup(file, prompts));
  // The input frame is changed first on purpose: IGNOREJOYSTICK still has to come last in the
  // file, which shows that the order follows the frames and not the order of the clicks.
  dlg.InputOptionFrame->CheckBoxIgnoreJoystick->setChecked(true);
  dlg.Option3Frame->CheckBoxRunLog->setChecked(true);
  dlg.Option3Frame->CheckBoxPASSWORDENABLED->setChecked(true);
  // Switching the box on and off again leaves the value it was loaded with. PASSWORDENABLED must
  // therefore be missing from the file, so a mere click does not count as a change.
  dlg.Option3Frame->CheckBoxPASSWORDENABLED->setChecked(false);
  // Enabling the saver also brings out SCREENSAVERDELAY=180000 and SCREENSAVERKEEPRATIO=NO,
  // although the test never touches those two controls.
  dlg.ScreenSaver2Frame->CheckBoxScreenSaver->setChecked(true);
  dlg.btOk->click();
  EXPECT_EQ(ReadBytes(file),
            "RUNLOG=YES\r\nSCREENSAVER=YES\r\nSCREENSAVERDELAY=180000\r\nSCREENSAVERKEEPRATIO=NO\r\n"
            "IGNOREJOYSTICK=YES\r\n");
}

TEST(GlobalPropertiesDlg, ANumberThatIsNotOneAbandonsTheSetUp) {
  ScratchFolder dir("global_bad");
  const std::string file = dir / "OmbrixGlobal.cfg";
  // The bad number stands between two good values: the command line is loaded before it, and the
  // repeat delay would be loaded after it.
  WriteBytes(file, "STARTUPCOMMANDLINE=run\r\nSCREENSAVERVIDEOMAX=many\r\nREPEATKEYDELAY=99\r\n");
  TGlobalPropertiesDlg dlg;
  // A marker put in before the set-up. If loading went on past the bad number, the field would
  // show 99 instead of "kept".
  dlg.InputOptionFrame->SpinEditREPEATKEYDELAY->SetText(QStringLiteral("kept"));
  RecordingPrompts prompts;
  EXPECT_FALSE(dlg.Setup(file, prompts));
  // Comparing the whole list demands exactly one message, so a second error from a later control
  // would fail the test too.
  EXPECT_EQ(prompts.errors, (std::vector<std::string>{"'many' is not a valid integer value"}));
  EXPECT_EQ(dlg.Option3Frame->EditSTARTGAME->text(), QStringLiteral("run"));  // loaded before
  EXPECT_EQ(dlg.InputOptionFrame->SpinEditREPEATKEYDELAY->Text(), QStringLiteral("kept"));
  EXPECT_EQ(ReadBytes(file), "STARTUPCOMMANDLINE=run\r\nSCREENSAVERVIDEOMAX=many\r\nREPEATKEYDELAY=99\r\n");
}

TEST(GlobalPropertiesDlg, ADefineClosedEarlyKeepsThePassword) {
  ScratchFolder dir("global_password");
  const std::string file = dir / "OmbrixGlobal.cfg";
  WriteBytes(file, "PASSWORD=KTBWQM\r\n");
  TGlobalPropertiesDlg dlg;
  RecordingPrompts prompts;
  ASSERT_TRUE(dlg.Setup(file, prompts));
  // The capture dialog is already a child of the settings dialog before the button is pressed, so
  // it can be found by its object name and handed to the timer below.
  auto* capture = dlg.findChild<QDialog*>(QStringLiteral("PasswordDlg"));
  ASSERT_NE(capture, nullptr);
  // The callback has to be queued before the click, since it can only run once an event loop is
  // turning. It then types into the capture dialog and closes it while the click on the button is
  // still being handled.
  QTimer::singleShot(0, [capture] {
    // One key is far short of the six characters stored. If the unfinished capture were taken
    // over, the PASSWORD line checked at the end would have changed.
    QTest::keyClick(capture, Qt::Key_A);
    capture->close();
  });
  dlg.Option3Frame->BtDefinePwd->click();
  dlg.btOk->click();
  EXPECT_NE(ReadBytes(file).find("PASSWORD=KTBWQM\r\n"), std::string::npos);
}

// A studio folder with two transformation files, made the installation folder.
struct StudioHome {
  // The tests declare this object first, so that OMBRIX_HOME is set before the dialog is built.
  // Two empty files are enough, because only their names are looked at.
  explicit StudioHome(const char* name) : dir(name) {
    WriteBytes(dir / "zinc.emu", "");
    WriteBytes(dir / "a.emu", "");
    setenv("OMBRIX_HOME", dir.Path().c_str(), 1);
  }
  // A destructor's body runs before the members are destroyed, so the variable is gone before the
  // folder object it points to.
  ~StudioHome() { unsetenv("OMBRIX_HOME"); }
  ScratchFolder dir;
};

// Colours are decimal numbers with red in the lowest byte: 255 is pure red and 65280 (255 x 256)
// is pure green. EXT appears twice because it is a list, with one line for each extension.
const std::string kScreenFile =
    "KEEPRATIO=YES\r\nUseUserList=YES\r\nUSERLIST=FAVORITES\r\nSTARTONFAVORITE=YES\r\n"
    "PAGEJUMPLETTER=YES\r\nTURBOBROWSE=NO\r\nMUSICENABLED=NO\r\nCOCKTAIL=YES\r\n"
    "MIRRORSCREEN=YES\r\nSORTED2=YES\r\nSORTED=NO\r\nHIDEEMULATORRUN=NO\r\n"
    "LOADINGSCREEN=/pics/loading.png\r\nLOADINGSCREENMAXDELAY=30000\r\nLOADINGSCREENDELAY=500\r\n"
    "ENABLEMISSINGMARQUEETEXT=YES\r\nMISSINGMARQUEEFONT=DejaVu Sans\r\n"
    "MISSINGMARQUEETEXTCOLOR=255\r\nAUTOROTATE=YES\r\nAUTOROTATEORIENTATION=3\r\n"
    "USESMARTTEXT=YES\r\nSMARTTEXTFONTOFFSET=-2\r\nSMARTTEXTFONTOFFSETX=4\r\n"
    "USESMARTTEXTFONTNAME=YES\r\nSMARTTEXTFONTNAME=Liberation Sans\r\nSMARTTEXTFONTSIZE=14\r\n"
    "SMARTTEXTFONTCOLOR=65280\r\nUSECUSTOM1COMMAND=YES\r\nCUSTOM1COMMAND=c1\r\n"
    "HIDECUSTOM1COMMAND=YES\r\nWAITFORENDCUSTOM1COMMAND=YES\r\nUSECUSTOM2COMMAND=YES\r\n"
    "CUSTOM2COMMAND=c2\r\nHIDECUSTOM2COMMAND=YES\r\nWAITFORENDCUSTOM2COMMAND=YES\r\n"
    "USECUSTOM3COMMAND=YES\r\nCUSTOM3COMMAND=c3\r\nHIDECUSTOM3COMMAND=YES\r\n"
    "WAITFORENDCUSTOM3COMMAND=YES\r\nUSEHQVIDEO=YES\r\nHQVIDEOSPEED=40\r\nUSEHQVIDEO1=YES\r\n"
    "HQVIDEOSPEED1=41\r\nUSEHQVIDEO2=YES\r\nHQVIDEOSPEED2=42\r\nQuoteParams=YES\r\n"
    "USEROMEXTENSION=YES\r\nPASSONLYROMNAME=YES\r\nESCAPEKILLPROCESS=YES\r\nUseTransFile=YES\r\n"
    "TRANSFILE=zinc.emu\r\nROMEXTENSION=7z\r\nMULTIEXTENSION=YES\r\nUSEPRERUNCOMMAND=YES\r\n"
    "PRERUNCOMMAND=pre\r\nHIDEPRERUNCOMMAND=YES\r\nWAITFORENDPRECOMMAND=YES\r\n"
    "KILLPRERUNCOMMAND=YES\r\nUSEPOSTRUNCOMMAND=YES\r\nPOSTRUNCOMMAND=post\r\n"
    "HIDEPOSTRUNCOMMAND=YES\r\nWAITFORENDPOSTCOMMAND=YES\r\nUSELOADCONFIGCOMMAND=YES\r\n"
    "LOADCONFIGCOMMAND=load\r\nHIDELOADCONFIGCOMMAND=YES\r\nWAITFORENDLOADCONFIGCOMMAND=YES\r\n"
    "EXT=zip\r\nEXT=chd\r\n";

TEST(OptionsDlg, EveryControlReadsAndWritesItsKey) {
  StudioHome home("options_dialog");
  const std::string file = home.dir / "Mame.LIST.CFG";
  WriteBytes(file, kScreenFile);
  TOptionsDlg dlg;
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Options"));
  const QStringList tabs = {"Miscellaneous", "Display options", "Smart Text", "Auto External Command",
                            "User External Command", "HQVideo ", "Emulator options"};
  for (int i = 0; i < tabs.size(); ++i) EXPECT_EQ(dlg.PageControl->tabText(i), tabs[i]);
  RecordingPrompts prompts;
  ASSERT_TRUE(dlg.Setup(file, prompts));
  ChangeEveryCheckAndText(&dlg);
  // The controls now hold changed values. Cancel must leave the file as it was, and the next Setup
  // must overwrite those values, or the unchanged round trip further down would fail.
  dlg.btCancel->click();
  EXPECT_EQ(ReadBytes(file), kScreenFile);
  ASSERT_TRUE(dlg.Setup(file, prompts));
  QComboBox* transfile = dlg.EmulatorOptionFrame->ComboBoxTRANSFILE;
  // One entry for each .emu file in the folder. The stored zinc.emu is one of them, so no extra
  // entry is added.
  EXPECT_EQ(transfile->count(), 2);
  EXPECT_EQ(transfile->currentText(), QStringLiteral("zinc.emu"));
  EXPECT_EQ(dlg.EmulatorOptionFrame->ListExtensions->count(), 2);
  // The orientation is not the index itself: 3 is shown as index 1, and index 0, chosen later, is
  // written as 2.
  EXPECT_EQ(dlg.Option2Frame->ComboBoxAUTOROTATE->currentIndex(), 1);
  EXPECT_EQ(dlg.Option2Frame->MissingMarqueeFont->Edit->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(dlg.Options4Frame->SmartTextFont->Edit->font().pointSize(), 14);
  // Cancel wrote nothing and the set-up read every control again; visiting every page
  // changes nothing: the file comes back byte for byte.
  for (int i = 0; i < dlg.PageControl->count(); ++i) dlg.PageControl->setCurrentIndex(i);
  dlg.btOk->click();
  EXPECT_EQ(ReadBytes(file), kScreenFile);

  ASSERT_TRUE(dlg.Setup(file, prompts));
  ChangeEveryCheckAndText(&dlg);
  dlg.Option2Frame->ComboBoxAUTOROTATE->setCurrentIndex(0);
  // Fixed answers take the place of the font and colour choices, so the two button clicks below
  // get a known font and a known blue without a user.
  SetOptionChoosers({[](QWidget*, const QFont&) { return std::optional<QFont>(QFont("DejaVu Serif", 20)); },
                     [](QWidget*, const QColor&) { return std::optional<QColor>(QColor(0, 0, 255)); }});
  // Blue sits in the third byte, so QColor(0, 0, 255) has to be written as 255 x 65536 = 16711680.
  // The marquee font's name is left as the text change made it, "DejaVu Sans1".
  dlg.Option2Frame->MissingMarqueeFont->ColourButton->click();
  // This has to come after the text change: the chosen name replaces the edited one, giving
  // "DejaVu Serif" without a trailing "1", and the size becomes 20. The text colour stays 65280.
  dlg.Options4Frame->SmartTextFont->FontButton->click();
  // The choosers are set through a free function and not on this dialog, so they are put back
  // before other tests can meet them.
  SetOptionChoosers({});
  // The entry is looked up by its text, so the test does not depend on the order in which the
  // folder's files are listed.
  transfile->setCurrentIndex(transfile->findText(QStringLiteral("a.emu")));
  // The extension field already reads "7z1" after the text change, and that is what gets added:
  // EXT=7z1 follows the two lines loaded from the file.
  dlg.EmulatorOptionFrame->BtAddExt->click();
  dlg.btOk->click();
  // Not everything is simply inverted or extended: LOADINGSCREEN becomes NONE instead of the path
  // with a "1", SORTED stays NO while SORTED2 goes from YES to NO, and MULTIEXTENSION stays YES.
  EXPECT_EQ(ReadBytes(file),
            "KEEPRATIO=NO\r\nUseUserList=NO\r\nUSERLIST=FAVORITES\r\nSTARTONFAVORITE=NO\r\n"
            "PAGEJUMPLETTER=NO\r\nTURBOBROWSE=YES\r\nMUSICENABLED=YES\r\nCOCKTAIL=NO\r\n"
            "MIRRORSCREEN=NO\r\nSORTED2=NO\r\nSORTED=NO\r\nHIDEEMULATORRUN=YES\r\n"
            "LOADINGSCREEN=NONE\r\nLOADINGSCREENMAXDELAY=300001\r\nLOADINGSCREENDELAY=5001\r\n"
            "ENABLEMISSINGMARQUEETEXT=NO\r\nMISSINGMARQUEEFONT=DejaVu Sans1\r\n"
            "MISSINGMARQUEETEXTCOLOR=16711680\r\nAUTOROTATE=NO\r\nAUTOROTATEORIENTATION=2\r\n"
            "USESMARTTEXT=NO\r\nSMARTTEXTFONTOFFSET=-21\r\nSMARTTEXTFONTOFFSETX=41\r\n"
            "USESMARTTEXTFONTNAME=NO\r\nSMARTTEXTFONTNAME=DejaVu Serif\r\nSMARTTEXTFONTSIZE=20\r\n"
            "SMARTTEXTFONTCOLOR=65280\r\nUSECUSTOM1COMMAND=NO\r\nCUSTOM1COMMAND=c11\r\n"
            "HIDECUSTOM1COMMAND=NO\r\nWAITFORENDCUSTOM1COMMAND=NO\r\nUSECUSTOM2COMMAND=NO\r\n"
            "CUSTOM2COMMAND=c21\r\nHIDECUSTOM2COMMAND=NO\r\nWAITFORENDCUSTOM2COMMAND=NO\r\n"
            "USECUSTOM3COMMAND=NO\r\nCUSTOM3COMMAND=c31\r\nHIDECUSTOM3COMMAND=NO\r\n"
            "WAITFORENDCUSTOM3COMMAND=NO\r\nUSEHQVIDEO=NO\r\nHQVIDEOSPEED=401\r\nUSEHQVIDEO1=NO\r\n"
            "HQVIDEOSPEED1=411\r\nUSEHQVIDEO2=NO\r\nHQVIDEOSPEED2=421\r\nQuoteParams=NO\r\n"
            "USEROMEXTENSION=NO\r\nPASSONLYROMNAME=NO\r\nESCAPEKILLPROCESS=NO\r\nUseTransFile=NO\r\n"
            "TRANSFILE=a.emu\r\nROMEXTENSION=7z1\r\nMULTIEXTENSION=YES\r\nUSEPRERUNCOMMAND=NO\r\n"
            "PRERUNCOMMAND=pre1\r\nHIDEPRERUNCOMMAND=NO\r\nWAITFORENDPRECOMMAND=NO\r\n"
            "KILLPRERUNCOMMAND=NO\r\nUSEPOSTRUNCOMMAND=NO\r\nPOSTRUNCOMMAND=post1\r\n"
            "HIDEPOSTRUNCOMMAND=NO\r\nWAITFORENDPOSTCOMMAND=NO\r\nUSELOADCONFIGCOMMAND=NO\r\n"
            "LOADCONFIGCOMMAND=load1\r\nHIDELOADCONFIGCOMMAND=NO\r\nWAITFORENDLOADCONFIGCOMMAND=NO\r\n"
            "EXT=zip\r\nEXT=chd\r\nEXT=7z1\r\n");
}

TEST(OptionsDlg, AStoredTransformationThatIsNoEmuFileIsKept) {
  StudioHome home("options_transfile");
  const std::string file = home.dir / "Neo.LIST.CFG";
  WriteBytes(file, "TRANSFILE=C:\\Tables\\neo.tbl\r\n");
  TOptionsDlg dlg;
  RecordingPrompts prompts;
  ASSERT_TRUE(dlg.Setup(file, prompts));
  dlg.PageControl->setCurrentWidget(dlg.EmulatorOptionFrame);
  QComboBox* transfile = dlg.EmulatorOptionFrame->ComboBoxTRANSFILE;
  // The two .emu files plus the stored path, which is added as an entry of its own so that it can
  // be shown and written back.
  EXPECT_EQ(transfile->count(), 3);
  EXPECT_EQ(transfile->currentText(), QStringLiteral("C:\\Tables\\neo.tbl"));
  dlg.btOk->click();
  // Searching backwards from position 0 can only match at the very start, so this asks whether the
  // file begins with the line, whatever keys follow it.
  EXPECT_EQ(ReadBytes(file).rfind("TRANSFILE=C:\\Tables\\neo.tbl\r\n", 0), 0u);
  // Set up again on a file without one: the list no longer holds it and shows the front
  // end's own, "ZINC.EMU".
  WriteBytes(file, "ROMDIR=x\r\n");
  ASSERT_TRUE(dlg.Setup(file, prompts));
  // A leftover of the earlier path would make this 4. The upper-case name counts as an entry
  // beside the file zinc.emu, so the two are not taken for the same.
  EXPECT_EQ(transfile->count(), 3);
  EXPECT_EQ(transfile->currentText(), QStringLiteral("ZINC.EMU"));
}

TEST(OptionsDlg, ANumberThatIsNotOneAbandonsTheSetUp) {
  StudioHome home("options_bad");
  const std::string file = home.dir / "Bad.LIST.CFG";
  // The bad size comes up before the emulator page is loaded, so ROMEXTENSION=7z must never reach
  // its field, which still shows the "ZIP" it had before the set-up.
  WriteBytes(file, "SMARTTEXTFONTSIZE=big\r\nROMEXTENSION=7z\r\n");
  TOptionsDlg dlg;
  RecordingPrompts prompts;
  EXPECT_FALSE(dlg.Setup(file, prompts));
  EXPECT_EQ(prompts.errors, (std::vector<std::string>{"'big' is not a valid integer value"}));
  EXPECT_EQ(dlg.EmulatorOptionFrame->EditROMEXTENSION->text(), QStringLiteral("ZIP"));  // not loaded
  EXPECT_EQ(ReadBytes(file), "SMARTTEXTFONTSIZE=big\r\nROMEXTENSION=7z\r\n");
}

TEST(OptionsDlg, VerticalGameListOpensInTheDesktopsEditor) {
  StudioHome home("options_editor");
  // A stand-in for the desktop's opener, first on PATH, recording its arguments.
  const std::string bin = home.dir / "bin";
  std::filesystem::create_directories(bin);
  // The link gives the fake emulator the name xdg-open, so the program started by that name is the
  // recorder.
  std::filesystem::create_symlink(FAKE_EMULATOR_PATH, bin + "/xdg-open");
  const std::string record = home.dir / "opened.txt";
  // Copied into a string before the variable is changed, because the pointer from getenv may not
  // survive setenv. A missing PATH becomes an empty string.
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (bin + ":" + path).c_str(), 1);
  setenv("FAKE_EMU_OUT", record.c_str(), 1);
  TOptionsDlg dlg;
  // No Setup comes before this click: the button has to work without a screen file loaded.
  dlg.Option2Frame->btAutorotate->click();
  std::string opened;
  // The opener runs as a separate process, so its record is polled, for at most 200 x 20 ms = 4 s.
  // Waiting for "end" avoids checking a record that is only half written.
  for (int i = 0; i < 200 && opened.find("end") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    opened = ReadBytes(record);
  }
  // The environment belongs to the whole test process, so it is put back before the result is
  // checked.
  setenv("PATH", path.c_str(), 1);
  unsetenv("FAKE_EMU_OUT");
  EXPECT_NE(opened.find("arg \"" + home.dir.Path() + "/metadata/vertical_list.txt\""), std::string::npos)
      << opened;
}

}  // namespace

// The option frames' key tables: a file in, the controls' values, the file out, byte for
// byte, for the project-wide frames and the screen frames.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "common/text_lines.h"
#include "studio/model/file_error.h"
#include "studio/model/options_global_frames.h"
#include "studio/model/options_screen_frames.h"

namespace {

using namespace ombrix::studio;
using Source = ScreenSaver2Model::Source;

// One row of the tables: the model is loaded from one text, checked and edited, then saved, and
// the result is compared with the other text.
struct FrameCase {
  const char* name;
  // A factory instead of a model, so that a case starts from the state its model has when created
  // and the table can be built without creating any.
  std::function<std::unique_ptr<OptionFrameModel>()> make;
  std::string in;
  // Checks the values loaded, then edits them as a user would.
  std::function<void(OptionFrameModel&)> checkAndEdit;
  // The whole file expected, so line order, keys left alone and CR LF ends count as much as the
  // values.
  std::string out;
};

// Hides the concrete model behind the base class, which lets one table mix several frames. A case
// that needs members outside the keyed rows casts back to the type it named here.
template <typename M>
std::function<std::unique_ptr<OptionFrameModel>()> Make() {
  return [] { return std::make_unique<M>(); };
}

// Load and Save work on the same lines. A key already in the file is therefore rewritten where it
// stands, a missing one is added behind the existing lines in the model's write order, and comment
// lines survive. Saving into an empty set of lines would only show the write order.
std::string RoundTrip(OptionFrameModel& model, const FrameCase& c) {
  ombrix::KeyLines keys = ombrix::SplitLinesAnyEnd(c.in);
  model.Load(keys);
  c.checkAndEdit(model);
  model.Save(keys);
  return ombrix::JoinTextLines(keys);
}

void RunCases(const std::vector<FrameCase>& cases) {
  for (const FrameCase& c : cases) {
    // The expectations inside the edit functions do not know which case they belong to; the trace
    // adds its name to their failure messages.
    SCOPED_TRACE(c.name);
    const auto model = c.make();
    EXPECT_EQ(RoundTrip(*model, c), c.out);
  }
}

TEST(ProjectWideFrames, FileInValuesFileOut) {
  const std::vector<FrameCase> cases = {
      {"video: empty file, the defaults shown and written in row order",
       Make<GlobalSettingsModel>(), "",
       [](OptionFrameModel& m) {
         EXPECT_EQ(m["RESOLUTIONX"].text, "640");
         EXPECT_EQ(m["RESOLUTIONY"].text, "480");
         // Without an AVGAIDX line the plain resolution fields are in use, and saving then records
         // that as AVGAIDX=-1.
         EXPECT_FALSE(static_cast<GlobalSettingsModel&>(m).arcadeVga);
       },
       "SHUTDOWN=NO\r\nRESOLUTIONX=640\r\nRESOLUTIONY=480\r\nAVGAIDX=-1\r\n"},
      {"video: a blank width reads 640, the edit fields are written as they stand",
       Make<GlobalSettingsModel>(), "// screen\r\nresolutionx=  \r\nRESOLUTIONY=600\r\nSHUTDOWN=YES\r\n",
       [](OptionFrameModel& m) {
         // Two spaces count as no value, so the default appears. The lower-case key is still
         // recognised, and saving rewrites it in upper case at its old place.
         EXPECT_EQ(m["RESOLUTIONX"].text, "640");
         EXPECT_TRUE(m["SHUTDOWN"].checked);
         // Only the width is edited; the height of 600 must come back from the file and not from
         // the default of 480.
         m["RESOLUTIONX"].text = "800";
       },
       "// screen\r\nRESOLUTIONX=800\r\nRESOLUTIONY=600\r\nSHUTDOWN=YES\r\nAVGAIDX=-1\r\n"},
      {"video: an ArcadeVGA mode is split at its x", Make<GlobalSettingsModel>(),
       "AVGAIDX=26\r\nRESOLUTIONX=1\r\nRESOLUTIONY=2\r\n",
       [](OptionFrameModel& m) {
         // The mode decides here: the 1 and 2 in the resolution lines are leftovers that saving
         // replaces with the size of the chosen mode.
         auto& g = static_cast<GlobalSettingsModel&>(m);
         EXPECT_TRUE(g.arcadeVga);
         EXPECT_EQ(g.mode, 26);
         // The mode's text is cut at the "x", so 321 goes to RESOLUTIONX and 200 to RESOLUTIONY,
         // each on its existing line.
         g.mode = 7;  // 321x200
       },
       "AVGAIDX=7\r\nRESOLUTIONX=321\r\nRESOLUTIONY=200\r\nSHUTDOWN=NO\r\n"},
      {"video: ArcadeVGA without a mode removes the resolution and writes -1",
       Make<GlobalSettingsModel>(), "RESOLUTIONX=640\r\nAVGAIDX=99\r\n",
       [](OptionFrameModel& m) {
         // 99 matches no mode in the list. ArcadeVGA stays switched on but the choice becomes -1,
         // meaning nothing chosen.
         auto& g = static_cast<GlobalSettingsModel&>(m);
         EXPECT_TRUE(g.arcadeVga);
         EXPECT_EQ(g.mode, -1);
       },
       "AVGAIDX=-1\r\nSHUTDOWN=NO\r\nRESOLUTIONY=\r\n"},
      {"options: the password bytes, the three read rules of check boxes",
       Make<Option3Model>(),
       "PASSWORD=%&KTB\x60\r\nSOUNDENABLED=maybe\r\nVIDEOSOUND=yes\r\nTESTFOLDERTIME=NO\r\n"
       "VIDEODELAY=\r\nPASSWORDENABLED=YES\r\n",
       [](OptionFrameModel& m) {
         // The field holds the stored bytes themselves and saving writes the same bytes back, so a
         // load and save without an edit cannot alter the password.
         EXPECT_EQ(m["PASSWORD"].text, "%&KTB\x60");
         EXPECT_TRUE(m["SOUNDENABLED"].checked);   // neither YES nor NO: as created
         EXPECT_TRUE(m["VIDEOSOUND"].checked);     // only "NO" unchecks
         EXPECT_FALSE(m["TESTFOLDERTIME"].checked);
         EXPECT_EQ(m["VIDEODELAY"].text, "0");     // empty leaves the spin edit
         // The file has no line for this key, so the text lands among the added lines, at the
         // key's place in the write order.
         m["STARTUPCOMMANDLINE"].text = "mame -listxml";
       },
       "PASSWORD=%&KTB\x60\r\nSOUNDENABLED=YES\r\nVIDEOSOUND=YES\r\nTESTFOLDERTIME=NO\r\n"
       "VIDEODELAY=0\r\nPASSWORDENABLED=YES\r\nSHUTDOWN=NO\r\nRUNCOMMANDLINEATSTART=NO\r\n"
       "STARTUPCOMMANDLINE=mame -listxml\r\nUSEINTROAVI=NO\r\nINTROAVIFILE=\r\n"
       "INTROAVISOUND=NO\r\nRUNLOG=NO\r\n"},
      {"screen saver: empty file, enabled, every key in the write order",
       Make<ScreenSaver2Model>(), "",
       [](OptionFrameModel& m) { m["SCREENSAVER"].checked = true; },
       "SCREENSAVERMUSIC=NO\r\nSCREENSAVER=YES\r\nSCREENSAVERDELAY=180000\r\n"
       "SCREENSAVEREXTENSION=\r\nSCREENSAVERDIR=\r\nSCREENSAVERKEEPRATIO=NO\r\n"
       "AUTORUN=NO\r\nGAMEDEMODELAY=\r\nSCREENSAVERSNAP=NO\r\nSCREENSAVERUSEVIDEO=NO\r\n"
       "SCREENSAVERVIDEODIR=\r\nSCREENSAVERUSEVIDEOSOUND=NO\r\nSCREENSAVERVIDEOMODE=-1\r\n"
       "SCREENSAVERVIDEOMAX=5\r\nSCREENSAVERVIDEOBORDER=NO\r\n"},
      {"screen saver: clamped numbers, the video button wins over the random game",
       Make<ScreenSaver2Model>(),
       "SCREENSAVER=YES\r\nSCREENSAVERDELAY=500\r\nSCREENSAVERKEEPRATIO=NO\r\nAUTORUN=YES\r\n"
       "SCREENSAVERUSEVIDEO=YES\r\nSCREENSAVERVIDEOMODE=7\r\nSCREENSAVERVIDEOMAX=40\r\n"
       "GAMEDEMODELAY=abc\r\n",
       [](OptionFrameModel& m) {
         // 500 is below the minimum and is raised to 1000. In the same way the 40 given for
         // SCREENSAVERVIDEOMAX comes out as 15, its maximum.
         EXPECT_EQ(m["SCREENSAVERDELAY"].number, 1000);
         // This box is the reverse of its key: NO in the file loads as ticked, and the ticked box
         // is written as NO again.
         EXPECT_TRUE(m["SCREENSAVERKEEPRATIO"].checked);
         // AUTORUN and SCREENSAVERUSEVIDEO are both YES in the file, but the model holds a single
         // source. Videos win, and saving turns AUTORUN to NO so that the file names one source
         // too.
         EXPECT_EQ(static_cast<ScreenSaver2Model&>(m).source, Source::Videos);
         // An unknown mode is not moved to the nearest valid one as the delay is: 7 becomes -1, no
         // choice.
         EXPECT_EQ(m["SCREENSAVERVIDEOMODE"].number, -1);
         EXPECT_EQ(m["SCREENSAVEREXTENSION"].text, "");
       },
       "SCREENSAVER=YES\r\nSCREENSAVERDELAY=1000\r\nSCREENSAVERKEEPRATIO=NO\r\nAUTORUN=NO\r\n"
       "SCREENSAVERUSEVIDEO=YES\r\nSCREENSAVERVIDEOMODE=-1\r\nSCREENSAVERVIDEOMAX=15\r\n"
       "GAMEDEMODELAY=abc\r\nSCREENSAVERMUSIC=NO\r\nSCREENSAVEREXTENSION=\r\nSCREENSAVERDIR=\r\n"
       "SCREENSAVERSNAP=NO\r\n"
       "SCREENSAVERVIDEODIR=\r\nSCREENSAVERUSEVIDEOSOUND=NO\r\nSCREENSAVERVIDEOBORDER=NO\r\n"},
      {"screen saver: disabled writes SCREENSAVER alone of its group", Make<ScreenSaver2Model>(),
       "SCREENSAVERDELAY=500\r\nSCREENSAVEREXTENSION=jpg\r\nSCREENSAVERDIR=/saver\r\n"
       "SCREENSAVERKEEPRATIO=YES\r\n",
       [](OptionFrameModel& m) {
         // SCREENSAVER is missing, so the saver is off and its delay, extension, folder and ratio
         // lines are not touched. That is why the delay of 500 survives here, while the enabled
         // case above raises it to 1000.
         auto& s = static_cast<ScreenSaver2Model&>(m);
         // The source is saved even while the saver is off: SCREENSAVERSNAP becomes YES, AUTORUN
         // and SCREENSAVERUSEVIDEO become NO.
         s.source = Source::Snapshots;
       },
       "SCREENSAVERDELAY=500\r\nSCREENSAVEREXTENSION=jpg\r\nSCREENSAVERDIR=/saver\r\n"
       "SCREENSAVERKEEPRATIO=YES\r\nSCREENSAVERMUSIC=NO\r\nSCREENSAVER=NO\r\nAUTORUN=NO\r\n"
       "GAMEDEMODELAY=\r\nSCREENSAVERSNAP=YES\r\nSCREENSAVERUSEVIDEO=NO\r\n"
       "SCREENSAVERVIDEODIR=\r\nSCREENSAVERUSEVIDEOSOUND=NO\r\nSCREENSAVERVIDEOMODE=-1\r\n"
       "SCREENSAVERVIDEOMAX=5\r\nSCREENSAVERVIDEOBORDER=NO\r\n"},
      {"input: an unknown device removes MOUSETYPE, a text delay is written 0",
       Make<InputOptionModel>(), "MOUSETYPE=5\r\nMOUSESENSITIVITY=0\r\nREPEATKEYDELAY=abc\r\n",
       [](OptionFrameModel& m) {
         // 5 belongs to no device button, so none is selected, and saving with none selected drops
         // the MOUSETYPE line.
         EXPECT_EQ(static_cast<InputOptionModel&>(m).mouseType, -1);
         EXPECT_EQ(m["MOUSESENSITIVITY"].number, 1);
         // The delay is a text field and loading keeps whatever it finds. Only saving turns text
         // that is no number into 0.
         EXPECT_EQ(m["REPEATKEYDELAY"].text, "abc");
       },
       "MOUSESENSITIVITY=1\r\nREPEATKEYDELAY=0\r\nSHOWMOUSECURSOR=NO\r\nIGNOREJOYSTICK=NO\r\n"},
      {"input: a device button and the defaults", Make<InputOptionModel>(), "MOUSETYPE=2\r\n",
       [](OptionFrameModel& m) {
         EXPECT_EQ(static_cast<InputOptionModel&>(m).mouseType, 2);
         // A numeric text passes through saving unchanged, in contrast to the "abc" of the case
         // before.
         m["REPEATKEYDELAY"].text = "150";
       },
       "MOUSETYPE=2\r\nMOUSESENSITIVITY=10\r\nSHOWMOUSECURSOR=NO\r\nREPEATKEYDELAY=150\r\n"
       "IGNOREJOYSTICK=NO\r\n"},
  };
  RunCases(cases);
}

TEST(ScreenFrames, FileInValuesFileOut) {
  const std::vector<FrameCase> cases = {
      {"miscellaneous: USERLIST and SORTED always rewritten, kept states",
       Make<Option1Model>(),
       "USERLIST=MYLIST\r\nSORTED=YES\r\nTURBOBROWSE=x\r\nPAGEJUMPLETTER=YES\r\nSORTED2=YES\r\n",
       [](OptionFrameModel& m) {
         // "x" is neither YES nor NO, so the box keeps its created state, which is ticked, and is
         // saved as YES. Nothing is edited in this case, yet USERLIST and SORTED still change in
         // the output, since their values do not come from the file.
         EXPECT_TRUE(m["TURBOBROWSE"].checked);
         EXPECT_TRUE(m["MUSICENABLED"].checked);
         EXPECT_TRUE(m["PAGEJUMPLETTER"].checked);
       },
       "USERLIST=FAVORITES\r\nSORTED=NO\r\nTURBOBROWSE=YES\r\nPAGEJUMPLETTER=YES\r\nSORTED2=YES\r\n"
       "KEEPRATIO=NO\r\nUseUserList=NO\r\nSTARTONFAVORITE=NO\r\nMUSICENABLED=YES\r\n"
       "COCKTAIL=NO\r\nMIRRORSCREEN=NO\r\n"},
      {"display: NONE is unchecked; missing keys as the front end takes them",
       Make<Option2Model>(), "LOADINGSCREEN=NONE\r\nAUTOROTATEORIENTATION=1\r\n",
       [](OptionFrameModel& m) {
         EXPECT_FALSE(m["LOADINGSCREEN"].checked);
         EXPECT_EQ(m["LOADINGSCREENMAXDELAY"].text, "40000");
         // The control's number is the file's value minus 2: 1 loads as -1 and 3 as 1, and saving
         // adds the 2 back. A missing key is written as 2, the middle position.
         EXPECT_EQ(m["AUTOROTATEORIENTATION"].number, -1);
         EXPECT_EQ(m["MISSINGMARQUEETEXTCOLOR"].number, 16777215);  // white
         EXPECT_TRUE(m["ENABLEMISSINGMARQUEETEXT"].checked);
       },
       "LOADINGSCREEN=NONE\r\nAUTOROTATEORIENTATION=1\r\nHIDEEMULATORRUN=YES\r\n"
       "LOADINGSCREENMAXDELAY=40000\r\nLOADINGSCREENDELAY=0\r\nENABLEMISSINGMARQUEETEXT=YES\r\n"
       "MISSINGMARQUEEFONT=Arial\r\nMISSINGMARQUEETEXTCOLOR=16777215\r\nAUTOROTATE=NO\r\n"},
      {"display: a loading picture, the left rotation, a chosen font and colour",
       Make<Option2Model>(),
       "LOADINGSCREEN=/pics/wait.png\r\nAUTOROTATEORIENTATION=3\r\nMISSINGMARQUEETEXTCOLOR=255\r\n"
       "HIDEEMULATORRUN=NO\r\n",
       [](OptionFrameModel& m) {
         // The box stands for the presence of a picture name, and the path itself has to be kept
         // behind it to be written back while the box stays ticked.
         EXPECT_TRUE(m["LOADINGSCREEN"].checked);
         EXPECT_EQ(m["AUTOROTATEORIENTATION"].number, 1);
         EXPECT_EQ(m["MISSINGMARQUEETEXTCOLOR"].number, 255);
         EXPECT_FALSE(m["HIDEEMULATORRUN"].checked);
         m["MISSINGMARQUEEFONT"].text = "DejaVu Sans";
         // Colours are saved in decimal: 0x00FF00 is 255 * 256, hence the 65280 in the output.
         m["MISSINGMARQUEETEXTCOLOR"].number = 0x00FF00;
       },
       "LOADINGSCREEN=/pics/wait.png\r\nAUTOROTATEORIENTATION=3\r\n"
       "MISSINGMARQUEETEXTCOLOR=65280\r\nHIDEEMULATORRUN=NO\r\nLOADINGSCREENMAXDELAY=40000\r\n"
       "LOADINGSCREENDELAY=0\r\nENABLEMISSINGMARQUEETEXT=YES\r\nMISSINGMARQUEEFONT=DejaVu Sans\r\n"
       "AUTOROTATE=NO\r\n"},
      {"display: a short loading name is written NONE unless ticked", Make<Option2Model>(),
       "LOADINGSCREEN=a.png\r\nLOADINGSCREENDELAY=abc\r\n",
       [](OptionFrameModel& m) {
         EXPECT_TRUE(m["LOADINGSCREEN"].checked);  // five characters
         // Clearing the box replaces the picture name in the file by NONE, so a.png is gone after
         // saving.
         m["LOADINGSCREEN"].checked = false;
         // Unlike REPEATKEYDELAY, this text is also saved as it stands: "abc" goes back to the
         // file.
         EXPECT_EQ(m["LOADINGSCREENDELAY"].text, "abc");
       },
       "LOADINGSCREEN=NONE\r\nLOADINGSCREENDELAY=abc\r\nHIDEEMULATORRUN=YES\r\n"
       "LOADINGSCREENMAXDELAY=40000\r\nENABLEMISSINGMARQUEETEXT=YES\r\nMISSINGMARQUEEFONT=Arial\r\n"
       "MISSINGMARQUEETEXTCOLOR=16777215\r\nAUTOROTATE=NO\r\nAUTOROTATEORIENTATION=2\r\n"},
      {"smart text: size and colour", Make<Options4Model>(),
       "SMARTTEXTFONTSIZE=12\r\nSMARTTEXTFONTOFFSET=-3\r\n",
       [](OptionFrameModel& m) {
         // The -3 of SMARTTEXTFONTOFFSET goes through unchanged, so negative offsets must stay
         // valid.
         EXPECT_EQ(m["SMARTTEXTFONTSIZE"].number, 12);
         EXPECT_EQ(m["SMARTTEXTFONTCOLOR"].number, 16777215);
         EXPECT_TRUE(m["USESMARTTEXT"].checked);
       },
       "SMARTTEXTFONTSIZE=12\r\nSMARTTEXTFONTOFFSET=-3\r\nUSESMARTTEXT=YES\r\n"
       "SMARTTEXTFONTOFFSETX=0\r\nUSESMARTTEXTFONTNAME=NO\r\nSMARTTEXTFONTNAME=Arial\r\n"
       "SMARTTEXTFONTCOLOR=16777215\r\n"},
      {"automatic commands: in row order", Make<AutomaticCommandModel>(),
       "PRERUNCOMMAND=led.exe on\r\nUSEPRERUNCOMMAND=YES\r\n",
       [](OptionFrameModel& m) { m["WAITFORENDLOADCONFIGCOMMAND"].checked = true; },
       "PRERUNCOMMAND=led.exe on\r\nUSEPRERUNCOMMAND=YES\r\nHIDEPRERUNCOMMAND=YES\r\n"
       "WAITFORENDPRECOMMAND=NO\r\nKILLPRERUNCOMMAND=NO\r\nUSEPOSTRUNCOMMAND=NO\r\n"
       "POSTRUNCOMMAND=\r\nHIDEPOSTRUNCOMMAND=YES\r\nWAITFORENDPOSTCOMMAND=NO\r\n"
       "USELOADCONFIGCOMMAND=NO\r\nLOADCONFIGCOMMAND=\r\nHIDELOADCONFIGCOMMAND=YES\r\n"
       "WAITFORENDLOADCONFIGCOMMAND=YES\r\n"},
      {"user commands: slot by slot", Make<UserCommandModel>(), "",
       [](OptionFrameModel& m) { m["CUSTOM2COMMAND"].text = "xdg-open ."; },
       "USECUSTOM1COMMAND=NO\r\nCUSTOM1COMMAND=\r\nHIDECUSTOM1COMMAND=NO\r\n"
       "WAITFORENDCUSTOM1COMMAND=NO\r\nUSECUSTOM2COMMAND=NO\r\nCUSTOM2COMMAND=xdg-open .\r\n"
       "HIDECUSTOM2COMMAND=NO\r\nWAITFORENDCUSTOM2COMMAND=NO\r\nUSECUSTOM3COMMAND=NO\r\n"
       "CUSTOM3COMMAND=\r\nHIDECUSTOM3COMMAND=NO\r\nWAITFORENDCUSTOM3COMMAND=NO\r\n"},
      {"HQ videos: speeds as text", Make<HQVideoModel>(), "HQVIDEOSPEED=40ms\r\nUSEHQVIDEO=YES\r\n",
       [](OptionFrameModel& m) { EXPECT_EQ(m["HQVIDEOSPEED"].text, "40ms"); },
       "HQVIDEOSPEED=40ms\r\nUSEHQVIDEO=YES\r\nUSEHQVIDEO1=NO\r\nHQVIDEOSPEED1=50\r\n"
       "USEHQVIDEO2=NO\r\nHQVIDEOSPEED2=50\r\n"},
      {"emulator: extension lines end the file, a lower-case one is left", Make<EmulatorOptionModel>(),
       "EXT=zip\r\next=7z\r\nTRANSFILE=zinc.emu\r\nEXT=chd\r\nUSESMARTTEXT=YES\r\n",
       [](OptionFrameModel& m) {
         auto& e = static_cast<EmulatorOptionModel&>(m);
         // Only upper-case EXT lines are collected, in file order. The "ext=7z" line is not part
         // of the list and stays where it was, while the collected lines are taken out and written
         // again at the end.
         EXPECT_EQ(e.extensions, (std::vector<std::string>{"zip", "chd"}));
         // Duplicates are not merged, so zip is written twice. Saving also sets ROMEXTENSION to
         // ZIP, in upper case, and MULTIEXTENSION to YES.
         e.extensions.push_back("zip");
       },
       "ext=7z\r\nTRANSFILE=zinc.emu\r\nUSESMARTTEXT=YES\r\nQuoteParams=YES\r\n"
       "USEROMEXTENSION=NO\r\nPASSONLYROMNAME=NO\r\nESCAPEKILLPROCESS=NO\r\nUseTransFile=NO\r\n"
       "ROMEXTENSION=ZIP\r\nMULTIEXTENSION=YES\r\nEXT=zip\r\nEXT=chd\r\nEXT=zip\r\n"},
      {"emulator: an empty list removes the lines, nothing chosen removes TRANSFILE",
       Make<EmulatorOptionModel>(), "EXT=zip\r\nTRANSFILE=zinc.emu\r\nROMEXTENSION=7Z\r\n",
       [](OptionFrameModel& m) {
         // With no extension left there is nothing to derive ROMEXTENSION from, so the file's 7Z
         // remains, and MULTIEXTENSION is written as NO.
         static_cast<EmulatorOptionModel&>(m).extensions.clear();
         // An empty TRANSFILE removes its line, whereas other empty texts, such as POSTRUNCOMMAND,
         // are written as a key without a value.
         m["TRANSFILE"].text.clear();
       },
       "ROMEXTENSION=7Z\r\nQuoteParams=YES\r\nUSEROMEXTENSION=NO\r\nPASSONLYROMNAME=NO\r\n"
       "ESCAPEKILLPROCESS=NO\r\nUseTransFile=NO\r\nMULTIEXTENSION=NO\r\n"},
  };
  RunCases(cases);
}

TEST(OptionFrames, ANumberThatIsNotDecimalStopsTheLoadAtItsKey) {
  struct Case {
    const char* in;
    std::function<std::unique_ptr<OptionFrameModel>()> make;
  };
  // Each text breaks one numeric key. A blank counts as broken for SCREENSAVERVIDEOMAX, and so
  // does the hexadecimal 0x10, because only decimal digits are converted.
  const Case cases[] = {
      {"AVGAIDX=x\r\n", Make<GlobalSettingsModel>()},
      {"SCREENSAVERDELAY=x\r\n", Make<ScreenSaver2Model>()},
      {"SCREENSAVERVIDEOMODE=x\r\n", Make<ScreenSaver2Model>()},
      {"SCREENSAVERVIDEOMAX= \r\n", Make<ScreenSaver2Model>()},
      {"MOUSESENSITIVITY=x\r\n", Make<InputOptionModel>()},
      {"MISSINGMARQUEETEXTCOLOR=red\r\n", Make<Option2Model>()},
      {"SMARTTEXTFONTSIZE=big\r\n", Make<Options4Model>()},
      {"SMARTTEXTFONTCOLOR=0x10\r\n", Make<Options4Model>()},
  };
  for (const Case& c : cases) {
    const auto model = c.make();
    EXPECT_THROW(model->Load(ombrix::SplitLinesAnyEnd(c.in)), ConversionError) << c.in;
  }
  // The rows before the bad one are loaded, the ones after it are not.
  Option2Model display;
  // The bad colour sits between two good keys, in the file as well as in the model's order, so the
  // boxes on either side show how far the load came.
  EXPECT_THROW(display.Load(ombrix::SplitLinesAnyEnd(
                   "HIDEEMULATORRUN=NO\r\nMISSINGMARQUEETEXTCOLOR=red\r\nAUTOROTATE=YES\r\n")),
               ConversionError);
  // This box is ticked in a new model, so finding it clear proves that the NO was read before the
  // exception.
  EXPECT_FALSE(display["HIDEEMULATORRUN"].checked);
  // The file says YES, so a clear box means the load never reached this key. A failed load thus
  // leaves the model half filled, and no earlier state is restored.
  EXPECT_FALSE(display["AUTOROTATE"].checked);
  // Blank colours, text orientations and text delays are not converted.
  Options4Model smart;
  EXPECT_NO_THROW(smart.Load(ombrix::SplitLinesAnyEnd("SMARTTEXTFONTCOLOR=  \r\n")));
  // The model whose load failed above is used again: a stopped load does not prevent a later one.
  EXPECT_NO_THROW(display.Load(ombrix::SplitLinesAnyEnd("AUTOROTATEORIENTATION=left\r\n")));
  InputOptionModel input;
  EXPECT_NO_THROW(input.Load(ombrix::SplitLinesAnyEnd("REPEATKEYDELAY=x\r\n")));
}

}  // namespace

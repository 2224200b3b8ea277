// Scenes of the studio's option dialogs: Global Settings, Options and Screen Properties, each
// set up on files of its own.
#include <QTabWidget>

#include "studio/forms/global_properties_dlg.h"
#include "studio/forms/options_command_frames.h"
#include "studio/forms/options_dlg.h"
#include "studio/forms/password_dlg.h"
#include "studio/forms/qt_prompts.h"
#include "studio/forms/screen_properties_dlg.h"
#include "tests/windows/window_scene.h"

namespace {

using ombrix::windows::WriteBytes;

// Writes a settings file into the scratch folder, has the dialog read it through Setup, then turns
// to the page asked for. The dialog has no parent and is returned as a raw pointer, so the caller
// must see to its deletion.
QWidget* GlobalSettings(const std::filesystem::path& scratch, int tab) {
  const auto file = scratch / "OmbrixGlobal.cfg";
  WriteBytes(file,
             "RESOLUTIONX=800\r\nRESOLUTIONY=600\r\nAVGAIDX=-1\r\nPASSWORDENABLED=YES\r\nPASSWORD=KT%7cs\r\n"
             "SHUTDOWN=NO\r\nRUNCOMMANDLINEATSTART=YES\r\nSTARTUPCOMMANDLINE=/usr/local/bin/marquee-on\r\n"
             "USEINTROAVI=YES\r\nINTROAVIFILE=/home/cab/videos/intro.avi\r\nINTROAVISOUND=YES\r\n"
             "SOUNDENABLED=YES\r\nVIDEODELAY=2000\r\nSCREENSAVER=YES\r\nSCREENSAVERDELAY=240000\r\n"
             "SCREENSAVEREXTENSION=png\r\nSCREENSAVERDIR=/home/cab/snap\r\nSCREENSAVERUSEVIDEO=YES\r\n"
             "SCREENSAVERVIDEODIR=/home/cab/videos\r\nSCREENSAVERVIDEOMODE=2\r\nSCREENSAVERVIDEOMAX=6\r\n"
             "GAMEDEMODELAY=180000\r\nMOUSETYPE=2\r\nMOUSESENSITIVITY=35\r\nREPEATKEYDELAY=150\r\n");
  auto* dlg = new TGlobalPropertiesDlg;
  // A local object that is gone once this function returns, so it can answer prompts raised during
  // Setup but none that the open dialog raises later.
  ombrix::studio::QtUserPrompts prompts(dlg);
  dlg->Setup(file.string(), prompts);
  dlg->PageControl->setCurrentIndex(tab);
  return dlg;
}

// Follows the same path as GlobalSettings, but the two .emu files and OMBRIX_HOME have to be in
// place before Setup runs; TRANSFILE in the screen file names one of those two files.
QWidget* Options(const std::filesystem::path& scratch, int tab) {
  WriteBytes(scratch / "zinc.emu", "");
  WriteBytes(scratch / "neogeo.emu", "");
  // The last argument, 1, replaces a value that is already set. The variable belongs to the whole
  // process, not to this dialog.
  setenv("OMBRIX_HOME", scratch.c_str(), 1);
  const auto file = scratch / "Mame.LIST.CFG";
  // EXT stands twice, for zip and for 7z, so the keys of this file are not unique.
  WriteBytes(file,
             "KEEPRATIO=YES\r\nUseUserList=YES\r\nTURBOBROWSE=YES\r\nSORTED2=YES\r\nHIDEEMULATORRUN=YES\r\n"
             "LOADINGSCREEN=/home/cab/pictures/loading.png\r\nLOADINGSCREENMAXDELAY=40000\r\n"
             "ENABLEMISSINGMARQUEETEXT=YES\r\nMISSINGMARQUEEFONT=DejaVu Sans\r\n"
             "MISSINGMARQUEETEXTCOLOR=33023\r\nAUTOROTATE=YES\r\nAUTOROTATEORIENTATION=3\r\n"
             "QuoteParams=YES\r\nUSEROMEXTENSION=YES\r\nUseTransFile=YES\r\nTRANSFILE=zinc.emu\r\n"
             "ROMEXTENSION=zip\r\nEXT=zip\r\nEXT=7z\r\n");
  auto* dlg = new TOptionsDlg;
  ombrix::studio::QtUserPrompts prompts(dlg);
  dlg->Setup(file.string(), prompts);
  dlg->PageControl->setCurrentIndex(tab);
  // Removes the variable instead of putting back an earlier value; code that runs after this point
  // finds it unset.
  unsetenv("OMBRIX_HOME");
  return dlg;
}

}  // namespace

// Page indexes count from 0, so 1 opens the second page and the 6 used below opens the seventh.
OMBRIX_WINDOW_SCENE(studio_global_settings) { return GlobalSettings(scratch, 1); }
OMBRIX_WINDOW_SCENE(studio_global_settings_screen_saver) { return GlobalSettings(scratch, 2); }
OMBRIX_WINDOW_SCENE(studio_options_display) { return Options(scratch, 1); }
OMBRIX_WINDOW_SCENE(studio_options_emulator) { return Options(scratch, 6); }

OMBRIX_WINDOW_SCENE(studio_screen_properties) {
  const auto templates = scratch / "studio/Projects/EmulatorTemplates";
  WriteBytes(templates / "MAME.emutpl", "COMMANDLINE=-rompath [ROMDIR] [ROMNAME]\r\nROMEXTENSION=zip\r\n");
  WriteBytes(templates / "MAME_Closemul.emutpl", "COMMANDLINE=[ROMNAME]\r\n");
  WriteBytes(templates / "Zinc.emutpl", "COMMANDLINE=--use-config-file\r\n");
  // EMUTYPE matches the base name of MAME.emutpl, and COMMANDLINE and ROMEXTENSION repeat that
  // template's values; keep them in step when changing either.
  WriteBytes(scratch / "project/Mame.LIST.CFG",
             "TEMPLATEDIR=/home/cab/ombrix/Projects/Layouts/Arcade/\r\nROMDIR=/home/cab/roms/\r\nSNAPDIR=/home/cab/snap/\r\nROMEXTENSION=zip\r\n"
                 "SNAPEXTENSION=png\r\nMAMEEXE=/usr/games/mame\r\nCOMMANDLINE=-rompath [ROMDIR] [ROMNAME]\r\n"
                 "EMUTYPE=MAME\r\nLAYOUTORIENTATION=1\r\n");
  auto* dlg = new TSimplePropertiesDlg;
  // Setup comes first because LoadFromFile is handed only the prompts, while the file name and
  // both folders are given here.
  dlg->Setup("Mame.LIST.CFG", "Mame", (scratch / "project").string(), (scratch / "studio").string());
  ombrix::studio::QtUserPrompts prompts(dlg);
  dlg->LoadFromFile(prompts);
  return dlg;
}

OMBRIX_WINDOW_SCENE(studio_password_dlg) { return new TPasswordDlg; }

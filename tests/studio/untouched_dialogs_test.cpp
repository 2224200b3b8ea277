// Dialogs opened and closed with "Ok" and no change change nothing the front end does: the
// front end's own configuration record, read from the files before and after, is the same
// field for field (Global Settings, Options and both properties dialogs, each shown first on
// another file so that its controls carry another state). And the studio's table of what the
// front end takes for a missing key is the front end's.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "frontend/config/config_fields.h"
#include "frontend/config/front_end_config.h"
#include "platform/fs/fs.h"
#include "studio/forms/global_properties_dlg.h"
#include "studio/forms/options_dlg.h"
#include "studio/forms/screen_properties_dlg.h"
#include "studio/model/key_value_file.h"
#include "studio/model/options_front_end_defaults.h"
#include "studio/model/options_screen_frames.h"
#include "studio/model/screen_properties.h"
#include "tests/studio/studio_test_support.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

// The record as the front end builds it at activation: defaults, the screen file, then its
// global overlay when GLOBAL names one that exists. Every field as "value", the unknown keys
// as "ExtraKeys N".
std::map<std::string, std::string> FrontEndRecord(const std::string& screenFile) {
  FrontEndConfigRecord record(screenFile);
  EXPECT_EQ(record.ReadConfigFile(), 1) << screenFile;
  if (record.GLOBAL == "YES" && ombrix::fs::FileExists(record.GLOBALFILE))
    record.ReadGlobalConfigFile(record.GLOBALFILE);
  std::map<std::string, std::string> fields;
  for (const ConfigField& field : AllConfigFields()) fields[std::string(field.name)] = ConfigValueText(record, field);
  for (size_t i = 0; i < record.ExtraKeys.size(); ++i)
    fields["ExtraKeys " + std::to_string(i)] = record.ExtraKeys.Pairs[i].first + "=" + record.ExtraKeys.Pairs[i].second;
  return fields;
}

// The fields that differ, one "NAME: before -> after" a line.
std::string Differences(const std::map<std::string, std::string>& before,
                        const std::map<std::string, std::string>& after) {
  std::string out;
  std::map<std::string, std::string> all = before;
  all.insert(after.begin(), after.end());
  for (const auto& [name, unused] : all) {
    const auto b = before.find(name);
    const auto a = after.find(name);
    const std::string was = b == before.end() ? "(none)" : b->second;
    const std::string is = a == after.end() ? "(none)" : a->second;
    if (was != is) out += name + ": " + was + " -> " + is + "\n";
  }
  return out;
}

// A studio folder (the installation folder, with the shipped templates and layouts) and a
// project in it.
struct Studio {
  explicit Studio(const char* name) : dir(name) {
    const stdfs::path demo = stdfs::path(OMBRIX_SOURCE_DIR) / "demo/Projects";
    stdfs::create_directories(dir / "Projects");
    for (const char* sub : {"EmulatorTemplates", "Layouts"})
      stdfs::copy(demo / sub, dir / ("Projects/" + std::string(sub)), stdfs::copy_options::recursive);
    stdfs::create_directories(Project() + "/images");
    WriteBytes(dir / "zinc.emu", "");
    setenv("OMBRIX_HOME", dir.Path().c_str(), 1);
  }
  ~Studio() { unsetenv("OMBRIX_HOME"); }
  std::string Project() const { return dir / "Projects/Arcade"; }
  ScratchFolder dir;
};

// A list screen as New Screen writes it: the MAME template, a ROM folder.
std::string NewListScreen(const Studio& s, const char* file) {
  SimpleScreenProperties props;
  props.Setup({file, "Mame", s.Project(), s.dir.Path()});
  props.ListTemplates();
  props.ChooseTemplate("MAME");
  props.romDir = "/roms/";
  props.emulator = "/usr/games/mame";
  RecordingPrompts prompts;
  props.Save(prompts);
  return s.Project() + "/" + file;
}

std::string WithoutLines(std::string text, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    const size_t at = text.find(std::string(key) + "=");
    if (at != std::string::npos) text.erase(at, text.find("\r\n", at) + 2 - at);
  }
  return text;
}

// Runs `okWithoutChange` on `screenFile` and expects the same record before and after.
void ExpectSameRecord(const std::string& screenFile, const std::function<void()>& okWithoutChange) {
  const auto before = FrontEndRecord(screenFile);
  okWithoutChange();
  EXPECT_EQ(Differences(before, FrontEndRecord(screenFile)), "") << ReadBytes(screenFile);
}

TEST(UntouchedDialogs, OptionsOkChangesNothingTheFrontEndReads) {
  Studio s("untouched_options");
  TOptionsDlg dlg;
  RecordingPrompts prompts;
  // Shown first on a screen whose every box differs from the front end's values.
  const std::string other = s.Project() + "/Other.LIST.CFG";
  WriteBytes(other,
             "TURBOBROWSE=YES\r\nMUSICENABLED=NO\r\nPAGEJUMPLETTER=YES\r\nHIDEEMULATORRUN=NO\r\n"
             "ENABLEMISSINGMARQUEETEXT=NO\r\nMISSINGMARQUEEFONT=DejaVu Sans\r\nMISSINGMARQUEETEXTCOLOR=255\r\n"
             "AUTOROTATEORIENTATION=3\r\nUSESMARTTEXT=NO\r\nSMARTTEXTFONTSIZE=14\r\nSMARTTEXTFONTCOLOR=0\r\n"
             "HIDEPRERUNCOMMAND=NO\r\nUSECUSTOM1COMMAND=YES\r\nCUSTOM1COMMAND=c1\r\nHQVIDEOSPEED=10\r\n"
             "QuoteParams=NO\r\nTRANSFILE=zinc.emu\r\nROMEXTENSION=7z\r\n");
  ASSERT_TRUE(dlg.Setup(other, prompts));
  dlg.btCancel->click();

  const std::string made = NewListScreen(s, "Mame.LIST.CFG");
  const std::string byHand = s.Project() + "/Hand.LIST.CFG";
  // SORTED is always written "NO" by the dialog (its fixed row), so the file holds it.
  WriteBytes(byHand, "ROMDIR=roms\r\nROMEXTENSION=zip\r\nMAMEEXE=emulator/run.sh\r\nSORTED=NO\r\n"
                     "TEMPLATEDIR=Layouts/Arcade\r\n");
  for (const std::string& file : {made, byHand}) {
    SCOPED_TRACE(file);
    ExpectSameRecord(file, [&] {
      ASSERT_TRUE(dlg.Setup(file, prompts));
      dlg.btOk->click();
    });
  }
  // What the file lacked is shown as the front end takes it.
  ASSERT_TRUE(dlg.Setup(s.Project() + "/Empty.LIST.CFG", prompts));
  EXPECT_FALSE(dlg.findChild<QCheckBox*>(QStringLiteral("CheckBoxTURBOBROWSE"))->isChecked());
  EXPECT_TRUE(dlg.findChild<QCheckBox*>(QStringLiteral("CheckBoxUSESMARTTEXT"))->isChecked());
  EXPECT_TRUE(dlg.findChild<QCheckBox*>(QStringLiteral("CheckBoxHIDEPRERUNCOMMAND"))->isChecked());
  EXPECT_TRUE(dlg.findChild<QCheckBox*>(QStringLiteral("CheckBoxQuoteParams"))->isChecked());
  EXPECT_EQ(dlg.findChild<QComboBox*>(QStringLiteral("ComboBoxAUTOROTATE"))->currentIndex(), 0);
  EXPECT_TRUE(prompts.errors.empty());
}

TEST(UntouchedDialogs, GlobalSettingsOkChangesNothingTheFrontEndReads) {
  Studio s("untouched_global");
  const std::string global = s.Project() + "/OmbrixGlobal.cfg";
  TGlobalPropertiesDlg dlg;
  RecordingPrompts prompts;
  const std::string other = s.Project() + "/Other.cfg";
  WriteBytes(other, "SOUNDENABLED=NO\r\nVIDEOSOUND=NO\r\nVIDEODELAY=2000\r\nTESTFOLDERTIME=NO\r\n"
                    "SCREENSAVER=YES\r\nAUTORUN=YES\r\nGAMEDEMODELAY=90000\r\nMOUSETYPE=1\r\n"
                    "MOUSESENSITIVITY=55\r\nREPEATKEYDELAY=150\r\nRESOLUTIONX=1024\r\n");
  ASSERT_TRUE(dlg.Setup(other, prompts));
  dlg.btCancel->click();

  // The screen's own values, which a global file would replace for each key it names.
  const std::string screen = s.Project() + "/Mame.LIST.CFG";
  WriteBytes(screen, "ROMDIR=roms\r\nGLOBAL=YES\r\nGLOBALFILE=" + global +
                         "\r\nRESOLUTIONX=800\r\nRESOLUTIONY=600\r\nSOUNDENABLED=YES\r\nVIDEOSOUND=NO\r\n"
                         "VIDEODELAY=3000\r\nTESTFOLDERTIME=NO\r\nSCREENSAVER=YES\r\nSCREENSAVERDELAY=5000\r\n"
                         "SCREENSAVERMUSIC=YES\r\nAUTORUN=YES\r\nGAMEDEMODELAY=3000\r\nMOUSETYPE=2\r\n"
                         "MOUSESENSITIVITY=30\r\nREPEATKEYDELAY=50\r\nSHUTDOWN=YES\r\nSCREENSAVERVIDEOMAX=9\r\n");
  struct Case {
    const char* name;
    const char* global;  // nullptr: no global file yet
  };
  const Case cases[] = {
      {"no global file", nullptr},
      {"a global file naming a few keys", "RESOLUTIONX=1024\r\nRESOLUTIONY=768\r\nAVGAIDX=-1\r\nRUNLOG=YES\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stdfs::remove(global);
    if (c.global) WriteBytes(global, c.global);
    ExpectSameRecord(screen, [&] {
      ASSERT_TRUE(dlg.Setup(global, prompts));
      dlg.btOk->click();
    });
  }
  EXPECT_TRUE(prompts.errors.empty());
}

TEST(UntouchedDialogs, PropertiesOkChangesNothingTheFrontEndReads) {
  Studio s("untouched_properties");
  RecordingPrompts prompts;
  const std::string made = NewListScreen(s, "Mame.LIST.CFG");
  // Older files, without the options the dialog remembers or the orientation.
  const std::string sparse = NewListScreen(s, "Sparse.LIST.CFG");
  WriteBytes(sparse, WithoutLines(ReadBytes(sparse), {"QuoteParams", "USEROMEXTENSION", "PASSONLYROMNAME",
                                                    "UseTransFile", "TRANSFILE", "ESCAPEKILLPROCESS",
                                                    "MULTIEXTENSION", "LAYOUTORIENTATION", "SNAPDIR"}));
  TSimplePropertiesDlg simple;
  for (const std::string& file : {made, sparse}) {
    SCOPED_TRACE(file);
    ExpectSameRecord(file, [&] {
      simple.Setup(stdfs::path(file).filename().string(), "Mame", s.Project(), s.dir.Path());
      ASSERT_TRUE(simple.LoadFromFile(prompts));
      simple.BtOkClick(prompts);
    });
  }

  for (const char* file : {"Menu.SELECTOR.CFG", "Older.SELECTOR.CFG"}) {
    SelectionScreenProperties selection;
    selection.Setup({file, "Menu", s.Project(), s.dir.Path()});
    selection.Save();
  }
  const std::string menu = s.Project() + "/Menu.SELECTOR.CFG";
  const std::string older = s.Project() + "/Older.SELECTOR.CFG";
  WriteBytes(older, WithoutLines(ReadBytes(older), {"LAYOUTORIENTATION", "TEMPLATEDIR"}));
  TSelectionScreenDlg dlg;
  dlg.ComboLayoutOrientation->setCurrentIndex(2);  // the choice of a previous use
  for (const std::string& file : {menu, older}) {
    SCOPED_TRACE(file);
    ExpectSameRecord(file, [&] {
      dlg.Setup(stdfs::path(file).filename().string(), "Menu", s.Project(), s.dir.Path());
      ASSERT_TRUE(dlg.LoadFromFile(prompts));
      dlg.BtOkClick();
    });
  }
  EXPECT_TRUE(prompts.errors.empty());
}

TEST(FrontEndMissingKeys, AreTheFrontEndsOwnForEveryKeyTheScreenFramesWrite) {
  for (const FrontEndMissingKey& k : FrontEndMissingKeys()) {
    SCOPED_TRACE(std::string(k.key));
    const ConfigField* field = FindConfigField(k.key);
    ASSERT_NE(field, nullptr);
    EXPECT_NE(field->readers & kScreen, 0);
    if (k.keepsLastValue) {
      EXPECT_EQ(field->reset, ConfigReset::None);
      continue;
    }
    EXPECT_NE(field->reset, ConfigReset::None);
    // The text, read as a screen file line, gives the field its default.
    const FrontEndConfigRecord fresh("x");
    FrontEndConfigRecord read("x");
    ApplyConfigText(read, std::string(k.key) + "=" + std::string(k.text), kScreen);
    EXPECT_EQ(ConfigValueText(read, *field), ConfigValueText(fresh, *field));
  }
  const Option1Model misc;
  const Option2Model display;
  const Options4Model smart;
  const AutomaticCommandModel automatic;
  const UserCommandModel user;
  const HQVideoModel hq;
  const EmulatorOptionModel emulator;
  for (const OptionFrameModel* model :
       std::initializer_list<const OptionFrameModel*>{&misc, &display, &smart, &automatic, &user, &hq, &emulator})
    for (const OptionRow& row : model->Rows())
      EXPECT_TRUE(FrontEndDefaultText(row.key) || KeepsLastScreensValue(row.key)) << row.key;
}

}  // namespace

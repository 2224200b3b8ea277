// The Global Settings dialog and the real front end: a global file written by the dialog
// (keys captured by the password dialog) gives ombrix, headless, its resolution and its exit
// password; a screen saver set there that launches random games keeps the screen's own time
// per demo game.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "studio/forms/global_properties_dlg.h"
#include "studio/forms/option_controls.h"
#include "studio/forms/options_global_frames.h"
#include "studio/forms/password_dlg.h"
#include "tests/e2e/e2e_support.h"
#include "tests/studio/studio_test_support.h"

namespace {

// The keys typed into the password dialog and the codes the front end gets for them.
const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> kTyped = {
    {Qt::Key_K, Qt::NoModifier},  {Qt::Key_T, Qt::NoModifier},      {Qt::Key_Left, Qt::NoModifier},
    {Qt::Key_7, Qt::NoModifier},  {Qt::Key_3, Qt::KeypadModifier}, {Qt::Key_F4, Qt::NoModifier}};
const std::vector<int> kCodes = {75, 84, 37, 55, 99, 115};

// Short taps: each key held 40 ms, 60 ms apart (less than the REPEATKEYDELAY of 100 ms), from `t`.
std::string KeySequence(const std::vector<int>& codes, int t) {
  std::string script;
  for (int code : codes) {
    script += std::to_string(t) + " key " + std::to_string(code) + " down\n";
    script += std::to_string(t + 40) + " key " + std::to_string(code) + " up\n";
    t += 100;
  }
  return script;
}

// The global file of `home` written through the dialog: 400 x 300, the password asked on
// exit, the keys above captured, the repeat delay as the dialog starts it.
void TypeKeys(QWidget* capture) {
  for (const auto& [key, modifiers] : kTyped) QTest::keyClick(capture, key, modifiers);
}

void WriteGlobalFileWithTheDialog(const std::string& globalFile, void (*type)(QWidget*) = TypeKeys) {
  TGlobalPropertiesDlg dlg;
  studio_test::RecordingPrompts prompts;
  ASSERT_TRUE(dlg.Setup(globalFile, prompts));
  dlg.GlobalSettingsFrame->RadioButtonOthers->setChecked(true);
  dlg.GlobalSettingsFrame->EditRESOLUTIONX->setText(QStringLiteral("400"));
  dlg.GlobalSettingsFrame->EditRESOLUTIONY->setText(QStringLiteral("300"));
  dlg.Option3Frame->CheckBoxPASSWORDENABLED->setChecked(true);
  auto* capture = dlg.findChild<TPasswordDlg*>();
  ASSERT_NE(capture, nullptr);
  QTimer::singleShot(0, [capture, type] { type(capture); });
  dlg.Option3Frame->BtDefinePwd->click();
  EXPECT_EQ(dlg.Option3Frame->EditPASSWORD->text(), QStringLiteral("******"));
  dlg.btOk->click();
}

// The installation of the e2e tests, full screen (the frames are then the resolution's size),
// its screen taking the global file `global` and no resolution of its own.
std::string Installation(const std::string& name, const std::string& global) {
  const std::string home = e2e::MakeInstallation(name);
  std::string screen = e2e::ReadFile(home + "/Demo.LIST.CFG");
  for (const std::string line : {"RESOLUTIONX=320\r\n", "RESOLUTIONY=240\r\n", "WINDOWMODE=YES\r\n",
                                 "WINDOWWIDTH=320\r\n", "WINDOWHEIGHT=240\r\n"})
    screen.erase(screen.find(line), line.size());
  e2e::WriteFile(home, "Demo.LIST.CFG", screen + "GLOBAL=YES\r\nGLOBALFILE=" + home + "/" + global + "\r\n");
  return home;
}

// The width and height of a PNG file's picture (its header), 0 x 0 when it is not one.
std::pair<uint32_t, uint32_t> PngSize(const std::string& png) {
  if (png.size() < 24 || png.compare(12, 4, "IHDR") != 0) return {0, 0};
  const auto at = [&png](size_t i) {
    uint32_t v = 0;
    for (size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(png[i + k]);
    return v;
  };
  return {at(16), at(20)};
}

struct FrontEndRun {
  std::string list;  // the list screen's frame
  bool exited = false;
};

// Runs the front end: the list shown, Escape, then the keys of `codes`.
FrontEndRun RunFrontEnd(const std::string& home, const std::vector<int>& codes) {
  e2e::WriteFile(home, "input.txt",
                 "300 snap list\n400 key 27\n" + KeySequence(codes, 2000) + "4500 snap back\n");
  const std::string dump = home + "/frames";
  std::filesystem::create_directories(dump);
  const std::string log = home + "/debug.log";
  const auto result = e2e::RunOmbrix(home, "", {{"OMBRIX_INPUT_SCRIPT", home + "/input.txt"},
                                               {"OMBRIX_FRAME_DUMP", dump},
                                               {"OMBRIX_MAX_SECONDS", "12"},
                                               {"OMBRIX_DEBUG_LOG", log}});
  EXPECT_TRUE(result.ended);
  FrontEndRun run;
  run.list = e2e::ReadFile(dump + "/list.png");
  run.exited = e2e::ReadFile(log).find("OMBRIX_MAX_SECONDS reached") == std::string::npos;
  return run;
}

TEST(GlobalSettingsWithTheFrontEnd, ResolutionAndCapturedExitPasswordTakeEffect) {
  // Without the global file the screen runs at the default 640 x 480.
  const FrontEndRun defaults = RunFrontEnd(Installation("studio_defaults", "Missing.cfg"), {});
  EXPECT_EQ(PngSize(defaults.list), std::make_pair(640u, 480u));

  struct Case {
    const char* name;
    std::vector<int> codes;
    bool exits;
  };
  // The numpad and function keys are the bytes "c" and "s": upper-cased they would be other
  // keys (C and S), which must not open the exit.
  const Case cases[] = {{"right", kCodes, true}, {"upper_cased", {75, 84, 37, 55, 67, 83}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string home = Installation(std::string("studio_global_") + c.name, "OmbrixGlobal.cfg");
    const std::string global = home + "/OmbrixGlobal.cfg";
    WriteGlobalFileWithTheDialog(global);
    EXPECT_NE(e2e::ReadFile(global).find("PASSWORD=KT%7cs\r\n"), std::string::npos);
    const FrontEndRun run = RunFrontEnd(home, c.codes);
    EXPECT_EQ(run.exited, c.exits);
    EXPECT_EQ(PngSize(run.list), std::make_pair(400u, 300u));
  }
}

// A French keyboard as X11 reports it (XKB keycode, Qt key, text): "a", the top row's "&/1",
// "é/2" and "(/5", "z" and "à/0".
void TypeFrenchKeys(QWidget* capture) {
  struct Key {
    quint32 xkbKeycode;
    int qtKey;
    char16_t typed;
  };
  for (const Key& k : {Key{24, Qt::Key_A, u'a'}, Key{10, Qt::Key_Ampersand, u'&'}, Key{11, Qt::Key_Eacute, u'é'},
                       Key{14, Qt::Key_ParenLeft, u'('}, Key{25, Qt::Key_Z, u'z'}, Key{19, Qt::Key_Agrave, u'à'}}) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, k.qtKey, Qt::NoModifier, k.xkbKeycode, 0, 0, QString(QChar(k.typed)));
      QApplication::sendEvent(capture, &event);
    }
  }
}

TEST(GlobalSettingsWithTheFrontEnd, ExitPasswordCapturedOnAFrenchKeyboardEndsTheFrontEnd) {
  const std::string home = Installation("studio_global_french", "OmbrixGlobal.cfg");
  const std::string global = home + "/OmbrixGlobal.cfg";
  WriteGlobalFileWithTheDialog(global, TypeFrenchKeys);
  EXPECT_NE(e2e::ReadFile(global).find("PASSWORD=A125Z0\r\n"), std::string::npos);
  // The same keys on the front end's keyboard.
  EXPECT_TRUE(RunFrontEnd(home, {65, 49, 50, 53, 90, 48}).exited);
}

size_t Count(const std::string& text, const std::string& needle) {
  size_t n = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

TEST(GlobalSettingsWithTheFrontEnd, AttractModeStartsOneDemoGamePerGameDemoDelay) {
  // The screen's own demo time is 2.5 s; the global file, written through the dialog, turns the
  // screen saver on after 1 s, launching random games, and leaves the demo time alone.
  const std::string home = Installation("studio_attract", "OmbrixGlobal.cfg");
  std::filesystem::create_directories(home + "/roms");
  for (const char* rom : {"alpha.zip", "bravo.zip", "charlie.zip"}) e2e::WriteFile(home + "/roms", rom, "");
  e2e::WriteFile(home, "Demo.LIST.CFG",
                 e2e::ReadFile(home + "/Demo.LIST.CFG") + "MAMEEXE=" FAKE_EMULATOR_PATH "\r\nGAMEDEMODELAY=2500\r\n");
  TGlobalPropertiesDlg dlg;
  studio_test::RecordingPrompts prompts;
  ASSERT_TRUE(dlg.Setup(home + "/OmbrixGlobal.cfg", prompts));
  dlg.ScreenSaver2Frame->CheckBoxScreenSaver->setChecked(true);
  dlg.ScreenSaver2Frame->SpinEditDelay->setValue(1000);
  dlg.ScreenSaver2Frame->RadioButtonRadomGame2->setChecked(true);
  dlg.btOk->click();
  const std::string global = e2e::ReadFile(home + "/OmbrixGlobal.cfg");
  EXPECT_EQ(global.find("GAMEDEMODELAY"), std::string::npos) << global;

  // A demo game runs until the timer ends it (it would run 3.5 s); the next one follows the
  // saver's delay.
  const std::string record = home + "/launched.txt";
  const std::string log = home + "/debug.log";
  const auto result = e2e::RunOmbrix(home, "", {{"OMBRIX_MAX_SECONDS", "8"},
                                               {"OMBRIX_DEBUG_LOG", log},
                                               {"FAKE_EMU_OUT", record},
                                               {"FAKE_EMU_SLEEP_MS", "3500"}});
  EXPECT_TRUE(result.ended);
  // Each demo game's start arms the timer ("TIMER INIT"): two or three in 8 s, each of
  // them run; with a demo time of 0 (an empty GAMEDEMODELAY) there were a dozen.
  const size_t started = Count(e2e::ReadFile(log), "TIMER INIT");
  EXPECT_GE(started, 2u) << e2e::ReadFile(log);
  EXPECT_LE(started, 3u) << e2e::ReadFile(log);
  EXPECT_EQ(Count(e2e::ReadFile(record), "run "), started);
}

}  // namespace

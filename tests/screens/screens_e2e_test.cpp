// The real front end, headless: exit and parental passwords, the clone picture fall-back and
// the slideshow screen saver, seen in captured frames and the debug output.
#include "tests/e2e/e2e_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/video/picture.h"
#include "tests/media/media_files.h"

namespace {

using e2e::FindInOrder;
using e2e::MakeInstallation;
using e2e::ReadFile;
using e2e::RunOmbrix;
using e2e::WriteFile;

// A solid picture of w x h pixels.
void WriteSolidPng(const std::string& path, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  ombrix::video::RgbImage image;
  image.width = w;
  image.height = h;
  // Three bytes per pixel, so a picture of 100 x 80 ends up with 24000 bytes.
  for (int i = 0; i < w * h; ++i) image.rgb.insert(image.rgb.end(), {r, g, b});
  // A failed ASSERT leaves only this helper and the calling test goes on, so an unsaved picture
  // can also show up later as a wrong pixel.
  ASSERT_TRUE(ombrix::video::SavePng(path, image));
}

// The RGB565 pixel at (x, y) of a captured frame, or nothing when it is missing.
std::optional<uint16_t> PixelAt(const std::string& frame, int x, int y) {
  const auto picture = ombrix::video::LoadPicture(frame);
  // Covers a frame that did not load and points past the right or bottom edge; callers pass x and
  // y of zero or more.
  if (!picture || x >= picture->width || y >= picture->height) return std::nullopt;
  return picture->At(x, y);
}

// Red has the top five bits, green the middle six and blue the low five, so a solid 255, 0, 0
// picture is read back as 0xF800.
constexpr uint16_t kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F;

// Six keys, each held for one poll of 112 ms (REPEATKEYDELAY 100), 300 ms apart, from `t`.
std::string KeySequence(const std::string& keys, int t) {
  std::string script;
  for (char k : keys) {
    // The key code is the character's own value: 'K' at 2000 gives "2000 key 75 down" and "2112
    // key 75 up".
    script += std::to_string(t) + " key " + std::to_string(static_cast<int>(k)) + " down\n";
    script += std::to_string(t + 112) + " key " + std::to_string(static_cast<int>(k)) + " up\n";
    // Six keys from 2000 go down at 2000, 2300 and so on to 3500, and the last is up at 3612, well
    // before the frame the password tests take at 4500.
    t += 300;
  }
  return script;
}

// What one run leaves behind, collected after the program has returned.
struct RunOutput {
  std::string log;
  // The folder of captured frames: the script line "300 snap list" is read back from it as
  // list.png.
  std::string dump;
  // Each test asserts this first, because the log and frames of a run that did not end say little.
  bool ended = false;
};

// The script, frame folder, time limit and log path all reach the program through environment
// variables. Everything is kept under `home`, so a test that prepares its own installation also
// gets its own log and frames.
RunOutput RunWith(const std::string& home, const std::string& script, const char* maxSeconds) {
  WriteFile(home, "input.txt", script);
  RunOutput run;
  run.dump = home + "/frames";
  std::filesystem::create_directories(run.dump);
  const auto result =
      RunOmbrix(home, "", {{"OMBRIX_INPUT_SCRIPT", home + "/input.txt"}, {"OMBRIX_FRAME_DUMP", run.dump},
                           {"OMBRIX_MAX_SECONDS", maxSeconds}, {"OMBRIX_DEBUG_LOG", home + "/debug.log"}});
  run.ended = result.ended;
  run.log = ReadFile(home + "/debug.log");
  return run;
}

// Neither script has a quit line, so the way the run ends tells the cases apart. The right
// sequence makes the program exit by itself; the wrong one leaves it on the list until the limit
// of 12 seconds is reached and logged.
TEST(ExitPassword, RightSequenceExitsWrongOneReturnsToTheList) {
  struct Case {
    const char* name;
    const char* keys;
    bool exits;
  };
  // The wrong sequence differs in its last key only, so a comparison that stopped after five keys
  // would fail here.
  const Case cases[] = {{"right", "KTBWNM", true}, {"wrong", "KTBWNN", false}};
  for (const Case& c : cases) {
    const std::string home = MakeInstallation(std::string("exit_password_") + c.name);
    // The settings are appended to those of the installation, which stay in force. KeySequence's
    // timing counts on the delay of 100 set here.
    WriteFile(home, "Demo.LIST.CFG",
              ReadFile(home + "/Demo.LIST.CFG") +
                  "PASSWORDENABLED=YES\r\nPASSWORD=KTBWNM\r\nREPEATKEYDELAY=100\r\n");
    // Key 27 at 400 asks to leave, the frame at 1900 catches the password screen before the first
    // typed key at 2000, and the one at 4500 shows where the sequence has led.
    const RunOutput run = RunWith(home, "300 snap list\n400 key 27\n1900 snap password\n" +
                                      KeySequence(c.keys, 2000) + "4500 snap back\n",
                            "12");
    ASSERT_TRUE(run.ended) << c.name;
    const bool ranOut = run.log.find("OMBRIX_MAX_SECONDS reached") != std::string::npos;
    EXPECT_EQ(ranOut, !c.exits) << c.name << "\n" << run.log;
    // The password screen was shown in place of the list.
    const std::string list = ReadFile(run.dump + "/list.png");
    const std::string password = ReadFile(run.dump + "/password.png");
    ASSERT_FALSE(list.empty()) << c.name;
    ASSERT_FALSE(password.empty()) << c.name;
    EXPECT_TRUE(list != password) << c.name;
    // Only the wrong sequence is expected to be still running at 4500, so only then is there a
    // frame to compare with the list.
    if (!c.exits) {
      EXPECT_TRUE(ReadFile(run.dump + "/back.png") == list) << c.name;
    }
    // The typed sequence never reaches the debug output.
    EXPECT_EQ(run.log.find("KTBWN"), std::string::npos) << c.name;
  }
}

TEST(ParentalPassword, ScreenAsksItsSequenceBeforeItOpens) {
  struct Case {
    const char* name;
    const char* keys;
    bool enters;
  };
  const Case cases[] = {{"right", "KTBWNM", true}, {"wrong", "MMMMMM", false}};
  for (const Case& c : cases) {
    const std::string home = MakeInstallation(std::string("parental_") + c.name);
    const std::string screen = ReadFile(home + "/Demo.LIST.CFG") + "REPEATKEYDELAY=100\r\nSELECTCONFENABLED=YES\r\n";
    WriteFile(home, "Demo.LIST.CFG", screen);
    // Both screens get the same settings and would look alike, so the log rather than a frame has
    // to tell whether Other.cfg was opened.
    WriteFile(home, "Other.cfg", screen);
    // The sequence lies beside the screen's file, under its name with ".access" added.
    WriteFile(home, "Other.cfg.access", "KTBWNM\r\n");
    // The configuration list (PLAYER2_BT1), the second entry, PLAYER1_START.
    const RunOutput run = RunWith(home,
                                  "300 snap list\n500 key 65\n800 key 40\n1100 key 49\n1600 snap asking\n" +
                                      KeySequence(c.keys, 2000) + "4500 snap after\n",
                                  "12");
    ASSERT_TRUE(run.ended) << c.name;
    // Choosing the entry is logged in both cases, as it comes before the question. The load line
    // appears only once the right sequence has been given.
    EXPECT_NE(run.log.find("ActivateConfiguration Other.cfg"), std::string::npos) << c.name << "\n" << run.log;
    const bool entered = run.log.find(" Load:Other.cfg") != std::string::npos;
    EXPECT_EQ(entered, c.enters) << c.name << "\n" << run.log;
    const std::string list = ReadFile(run.dump + "/list.png");
    const std::string asking = ReadFile(run.dump + "/asking.png");
    ASSERT_FALSE(asking.empty()) << c.name;
    EXPECT_TRUE(asking != list) << c.name;
    // Holds for both cases: the question goes away after six keys, whether the other screen opens
    // or not.
    EXPECT_TRUE(ReadFile(run.dump + "/after.png") != asking) << c.name;
    // In the wrong case the typed keys are different ones, so this also covers the sequence stored
    // in the access file.
    EXPECT_EQ(run.log.find("KTBWNM"), std::string::npos) << c.name;
  }
}

// The one picture in the snap folder is pacman.png in red, and the layout's missingSnapShot.png is
// blue. The colour in the zone therefore tells which file was taken for puckman: red when the
// clone list names pacman as its parent, blue without the list.
TEST(MediaLookup, CloneWithoutPictureShowsItsParentsPicture) {
  struct Case {
    const char* name;
    bool cloneList;
    uint16_t colour;
  };
  const Case cases[] = {{"clones", true, kRed}, {"noclones", false, kBlue}};
  for (const Case& c : cases) {
    const std::string home = MakeInstallation(std::string("media_") + c.name);
    const std::string layout = home + "/Layouts/Default";
    WriteFile(layout, "Layout.cfg",
              "LISTTXT_VISIBLE=YES\r\nLIST_VISIBLE=NO\r\nSNAP_VISIBLE=YES\r\nSNAP_LEFT=200\r\n"
              "SNAP_TOP=20\r\nSNAP_WIDTH=100\r\nSNAP_HEIGHT=80\r\nSNAP_ALPHA=255\r\n");
    WriteFile(home, "Demo.LIST.CFG", ReadFile(home + "/Demo.LIST.CFG") + "SNAPDIR=snap\r\nSNAPEXTENSION=png\r\n");
    std::filesystem::create_directories(home + "/snap");
    std::filesystem::create_directories(home + "/roms");
    WriteFile(home + "/roms", "puckman.zip", "");
    WriteSolidPng(home + "/snap/pacman.png", 100, 80, 255, 0, 0);
    WriteSolidPng(layout + "/missingSnapShot.png", 100, 80, 0, 0, 255);
    // The only difference between the two runs. The list has its names in capitals while the rom
    // is puckman.zip, so the match must not depend on case.
    if (c.cloneList)
      WriteFile(home + "/MetaData", "clonelist.txt",
                "PUCKMAN \"pacman\"\r\nPACMANF \"pacman\"\r\nHANGLY \"pacman\"\r\nNEWPUC \"pacman\"\r\n");
    const RunOutput run = RunWith(home, "500 snap shown\n700 quit\n", "5");
    ASSERT_TRUE(run.ended) << c.name;
    // The layout's 640 x 480 surface is presented at the window's 320 x 240: the zone's
    // middle (250, 60) is at (125, 30).
    EXPECT_EQ(PixelAt(run.dump + "/shown.png", 125, 30), std::optional<uint16_t>(c.colour)) << c.name;
  }
}

// The saver's picture is pure green and as large as the window, so the centre pixel tells the
// screens apart: not green at 300, green at 6000, and no longer green at 7000, after the key at
// 6500.
TEST(ScreenSaver, SlideshowStartsAfterTheDelayAndTheFirstKeyEndsIt) {
  const std::string home = MakeInstallation("slideshow");
  WriteFile(home, "Demo.LIST.CFG",
            ReadFile(home + "/Demo.LIST.CFG") + "SCREENSAVER=YES\r\nSCREENSAVERDELAY=500\r\n");
  WriteSolidPng(home + "/Saver/saver.png", 320, 240, 0, 255, 0);
  const RunOutput run = RunWith(home,
                                "300 snap list\n6000 snap saver\n6500 key 40 down\n6600 key 40 up\n"
                                "7000 snap back\n7500 quit\n",
                                "10");
  ASSERT_TRUE(run.ended);
  EXPECT_NE(PixelAt(run.dump + "/list.png", 160, 120), std::optional<uint16_t>(kGreen));
  EXPECT_EQ(PixelAt(run.dump + "/saver.png", 160, 120), std::optional<uint16_t>(kGreen)) << run.log;
  EXPECT_NE(PixelAt(run.dump + "/back.png", 160, 120), std::optional<uint16_t>(kGreen));
  EXPECT_NE(run.log.find("#PLUGIN:_ScreenSaverStop"), std::string::npos);
}

// Both cases wait for something that does not end by itself, an intro whose file is missing and a
// playing video saver. The time limit has to break into either wait.
TEST(MaxSeconds, EndsTheWaitForAMissingIntroAndTheVideoScreenSaver) {
  struct Case {
    const char* name;
    const char* keys;
    const char* seen;  // in the debug output before the end
  };
  const Case cases[] = {
      {"intro", "USEINTROAVI=YES\r\nINTROAVIFILE=missing.avi\r\n", ""},
      {"video saver", "SCREENSAVER=YES\r\nSCREENSAVERDELAY=300\r\nSCREENSAVERUSEVIDEO=YES\r\n"
                      "SCREENSAVERVIDEODIR=videos\r\nSCREENSAVERUSEVIDEOSOUND=NO\r\n",
       "#PLUGIN:_ScreenSaverStart"},
  };
  for (const Case& c : cases) {
    const std::string home = MakeInstallation("max_seconds");
    std::filesystem::create_directories(home + "/videos");
    std::filesystem::copy_file(media_test::SplitThenGreenVideo(), home + "/videos/a.avi");
    WriteFile(home, "Demo.LIST.CFG", ReadFile(home + "/Demo.LIST.CFG") + c.keys);
    // Without any input or quit line, only the limit of 2 seconds can end the run.
    const RunOutput run = RunWith(home, "", "2");
    ASSERT_TRUE(run.ended) << c.name;
    const size_t seen = run.log.find(c.seen);
    ASSERT_NE(seen, std::string::npos) << c.name;
    // The search starts at the marker, so the limit must be logged after the saver has started.
    EXPECT_NE(run.log.find("OMBRIX_MAX_SECONDS reached", seen), std::string::npos) << c.name;
  }
}

TEST(VideoScreenSaver, ATapEndsItAndItsKeysAndCoinsAreHandledAfterwards) {
  for (const char* mode : {"0", "1", "2"}) {
    const std::string home = MakeInstallation(std::string("video_saver_") + mode);
    std::filesystem::create_directories(home + "/videos");
    std::filesystem::copy_file(media_test::SplitThenGreenVideo(), home + "/videos/a.avi");
    WriteFile(home, "Demo.LIST.CFG",
              ReadFile(home + "/Demo.LIST.CFG") +
                  "SCREENSAVER=YES\r\nSCREENSAVERDELAY=300\r\nSCREENSAVERUSEVIDEO=YES\r\n"
                  "SCREENSAVERVIDEODIR=videos\r\nSCREENSAVERUSEVIDEOSOUND=NO\r\nSCREENSAVERVIDEOMODE=" +
                  mode + "\r\nCREDITS=YES\r\nFREEPLAY=NO\r\nCOINERDELAY=0\r\n");
    // A coin, then a tap (down and up at once) of an end key, both while the saver plays.
    const RunOutput run = RunWith(home, "1000 key 53\n1500 key 40\n2500 quit\n", "5");
    ASSERT_TRUE(run.ended) << mode;
    // The expected -1 goes with the whole order: the coin and the end key, both pressed during the
    // video, are logged after the saver's start and before its stop.
    EXPECT_EQ(FindInOrder(run.log, {"#PLUGIN:_ScreenSaverStart", "INPUT:CREDIT5", "INPUT:PLAYER1_DOWN",
                                    "#PLUGIN:_ScreenSaverStop"}),
              -1)
        << "mode " << mode << "\n" << run.log;
    // The quit line at 2500 has to end the run, not the limit of 5 seconds.
    EXPECT_EQ(run.log.find("OMBRIX_MAX_SECONDS reached"), std::string::npos) << mode;
  }
}

}  // namespace

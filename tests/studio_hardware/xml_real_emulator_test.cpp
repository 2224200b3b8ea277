// The real emulator's XML list made through LedWizMakeXML.sh and read whole.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "studio/hardware/model/emulator_xml.h"
#include "studio/hardware/model/xml_generation.h"
#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::hardware;
using namespace std::chrono_literals;
using studio_test::ScratchFolder;
namespace stdfs = std::filesystem;

// The real emulator in its own folder, the list made in a scratch installation folder
// (nothing is left beside the emulator, also when the tests run as root), with a scratch
// HOME.
TEST(XmlGeneration, RealEmulatorListReadsWhole) {
  const std::string mame = "/usr/games/mame";
  if (!stdfs::exists(mame)) GTEST_SKIP() << mame << " is not installed";
  ScratchFolder dir("xml_real");
  stdfs::create_directories(dir / "home");
  const char* oldHome = std::getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";
  setenv("HOME", (dir / "home").c_str(), 1);
  XmlGeneration generation;
  ASSERT_TRUE(generation.Start(LEDWIZ_MAKE_XML, mame, dir.Path(), 240s));
  while (generation.Poll() == XmlGeneration::State::Running) std::this_thread::sleep_for(50ms);
  const auto state = generation.GetState();
  setenv("HOME", savedHome.c_str(), 1);
  ASSERT_EQ(state, XmlGeneration::State::Completed) << generation.FailureText();
  EXPECT_FALSE(stdfs::exists("/usr/games/OmbrixMame.Xml"));
  EXPECT_FALSE(stdfs::exists("/usr/games/completed.ledwiz"));
  EXPECT_EQ(XmlPathFor(mame, dir.Path()), dir / "OmbrixMame.Xml");
  EmulatorXmlList list;
  ASSERT_TRUE(ReadEmulatorXml(dir / "OmbrixMame.Xml", list));
  stdfs::remove(dir / "OmbrixMame.Xml");
  EXPECT_TRUE(list.hasControlLines);
  EXPECT_GT(list.games.size(), 40000u);
  bool pacman = false;
  for (const auto& input : list.inputs) {
    if (input.game != "pacman") continue;
    pacman = true;
    const GameControls c = ResolveGameControls(input, true);
    EXPECT_EQ(c.type, "joy4way");
    EXPECT_EQ(c.players, 2);
  }
  EXPECT_TRUE(pacman);
}

}  // namespace

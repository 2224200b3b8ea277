// Layout files of both syntaxes read into the configuration record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "common/layout_scramble.h"
#include "common/layout_writer.h"
#include "common/text_lines.h"
#include "frontend/config/layout_file.h"
#include "tests/layout/layout_test_files.h"

namespace {

using layout_test::AddItemLines;
using layout_test::PropertyValue;
using layout_test::TempFolder;

// Each test gets a new fixture, so a record or file left by one test cannot reach the next. Tests
// write a layout into the temporary folder, call ReadLayoutFile on the record and look at the
// fields it filled.
class LayoutFileTest : public ::testing::Test {
 protected:
  // The video variable is set before the record is built. TEMPLATEDIR is the test's own folder
  // with a closing slash; the trajectory tests name their files without a path.
  void SetUp() override {
    setenv("OMBRIX_VIDEO", "headless", 1);
    config = std::make_unique<FrontEndConfigRecord>("Ombrix.cfg");
    config->TEMPLATEDIR = folder.path() + "/";
  }

  // A current-syntax file: marker, the given lines scrambled by rule B.
  std::string WriteCurrent(const std::vector<std::string>& lines, const std::string& name =
                                                                      "Layout.cfg") {
    // The writer takes the header as it stands now, so a test that wants other header values must
    // set them before calling this.
    ombrix::LayoutWriter writer(header);
    for (const std::string& line : lines) writer.AddLine(line);
    return folder.Write(name, writer.FileBytes());
  }

  // Declared before the record, so it is destroyed after it: the folder outlives the record whose
  // TEMPLATEDIR points into it.
  TempFolder folder;
  ombrix::LayoutHeader header;
  std::unique_ptr<FrontEndConfigRecord> config;
};

// Distinct values for every property of every kind (no trajectory files, no gradual mask).
LayoutItem SampleItem(int kind) {
  // Numbers built from the kind show when a value lands on the wrong item. Kind 38, for example,
  // gets top 48, left -38, width 338, height 162, alpha 166 and layer 0.
  LayoutItem item;
  item.imagefilename = "Pic" + std::to_string(kind) + ".PNG";
  item.selectionfilename = "Sel Ection.png";
  item.top = 10 + kind;
  item.left = -kind;
  item.width = 300 + kind;
  item.height = 200 - kind;
  item.srctop = 1;
  item.srcleft = 2;
  item.srcwidth = 3;
  item.srcheight = 4;
  item.text = "Text = with equals";
  item.nbitems = kind % 7;
  item.font_sizex = 12;
  item.font_sizey = 24;
  item.alpha = 128 + kind;
  item.alphaselection = 64;
  item.font_color = 16711680;
  // Flags use -1 for on and 0 for off, so odd kinds are visible and even kinds hidden.
  item.visible = kind % 2 ? -1 : 0;
  item.speed = 3;
  item.scroll = kind % 9;
  // Runs from 38 for kind 0 down to 0 for kind 38, so each layer stays inside the range that can
  // be drawn.
  item.layer = 38 - kind;
  item.dynamik = 0;
  item.selectionpos = 2;
  item.fixselection = 0;
  item.selectionforeground = -1;
  item.offset = 5;
  item.includeoffset = 0;
  item.includehorizontaloffset = 0;
  item.dynamicoffset = "10,20,30,";
  item.imagemaskfilename = "mask.png";
  item.selectionmaskfilename = "selmask.png";
  item.useselectionmask = 0;
  item.useimagemask = 0;
  item.fontname = "Arial Black";
  item.listfreemode = 0;
  item.listitemspositions = "0,0,200,50;0,50,200,50;";
  item.textalign = "CENTER";
  item.listfontdef = -1;
  item.listfontdefinitions = "24,32,16777215,Arial;";
  item.action = "NEXTGAME";
  item.listalphadef = -1;
  item.listalphadefinitions = "255,0;128,0;";
  item.displayevent = kind % 8;
  item.nbcharbyrow = 16;
  item.bitmapfontwitdth = 8;
  item.bitmapfontheight = 9;
  // Two bytes above 0x7F, which are not valid UTF-8 here, have to come through scrambling and
  // reading unchanged.
  item.defaultext = "Scroll \xE9t\xE9 text";
  item.datfile = "history.dat";
  item.txtscrollspeed = 2;
  item.blink = 0;
  item.visibleblink = 500;
  item.hiddenblink = 250;
  // The flag stays off because main.traj is not written by the test. The file name is still a
  // plain text property and must read back.
  item.usetrajectory = 0;
  item.trajectoryonepass = -1;
  item.trajectoryignoreresize = 0;
  item.trajectorystartindex = 3;
  // Equal to the start index, because reading a layout puts the cursor there.
  item.trajectoryCursor = 3;
  item.trajectoryreplication = 4;
  item.trajectoryreplicationindex = 6;
  item.trajectoryfile = "main.traj";
  item.trajectorydelay = 20;
  item.trajectoryxtoadd = -7;
  item.trajectoryytoadd = 8;
  item.trajectoryfileenteritem = "enter.traj";
  item.trajectorydelayenteritem = 11;
  item.trajectoryignoreresizeenteritem = -1;
  item.trajectoryfileexititem = "exit.traj";
  item.trajectorydelayexititem = 12;
  item.trajectoryfileenteritem2 = "enter2.traj";
  item.trajectorydelayenteritem2 = 13;
  item.trajectoryfileexititem2 = "exit2.traj";
  item.trajectorydelayexititem2 = 14;
  item.txtscrolldelay = 30;
  item.scrolldelay = 40;
  item.usetransparentcolor = 0;
  item.listhseloffset = 1;
  item.listvseloffset = 2;
  item.listrseloffset = 3;
  item.listbseloffset = 4;
  item.mirrored = -1;
  item.flipped = -1;
  // With a gradual mask on, a visible item's alpha of 255 reads back as 254, which would spoil a
  // plain comparison of values.
  item.gradualmask = 0;
  item.angle = 45;
  item.videorunonce = -1;
  item.frame_around = -1;
  item.frame_width = 2;
  item.frame_color = 255;
  item.usedifffontsizeforsel = -1;
  item.sel_font_color = 123;
  item.sel_font_size_diff = -3;
  item.index = kind;
  return item;
}

// Full round trip: sample items are written as property lines, read from disk and compared key by
// key with the originals.
TEST_F(LayoutFileTest, WrittenLayoutReadsBackIntoTheSame39Items) {
  header = {800, 600, "NO", 255, 2};
  ombrix::LayoutWriter writer(header);
  std::vector<LayoutItem> expected;
  for (int kind = 0; kind < kLayoutItemCount; ++kind) {
    expected.push_back(SampleItem(kind));
    AddItemLines(writer, kind, expected.back());
  }
  // A lost or doubled property line shows here even where the comparison below would miss it, as
  // when a sample value equals the default: visible is -1 for odd kinds and -1 after a reset too.
  ASSERT_EQ(writer.Lines().size(), 3828u);
  ASSERT_TRUE(writer.WriteFile(folder.File("Layout.cfg")));

  // The file was written as Layout.cfg. The backslash and the capitals check that such a path
  // still finds it on a case-sensitive file system.
  ASSERT_TRUE(ReadLayoutFile(*config, folder.path() + "\\LAYOUT.CFG"));
  EXPECT_EQ(config->LayoutLoaded, 1);
  EXPECT_EQ(config->LayoutWidth, 800);
  EXPECT_EQ(config->LayoutHeight, 600);
  EXPECT_EQ(config->LOOPMP3, "NO");
  // The header colour 255 is pure red with red in the low byte. In 5-6-5 form that is 31 << 11 =
  // 63488.
  EXPECT_EQ(config->TRANSPARENT_COLOR, 63488);
  EXPECT_EQ(config->LayoutControlType, 2);
  for (int kind = 0; kind < kLayoutItemCount; ++kind) {
    const LayoutItem& item = config->LayoutItems[kind];
    EXPECT_EQ(item.index, kind);
    EXPECT_EQ(item.trajectoryCursor, item.trajectorystartindex);
    // Both sides go through the same PropertyValue, so numbers, flags and text are compared alike,
    // and a failure names the object and key.
    for (std::string_view key : ombrix::kLayoutPropertyKeys) {
      EXPECT_EQ(PropertyValue(item, key), PropertyValue(expected[kind], key))
          << ombrix::kLayoutObjectNames[kind] << "_" << key;
    }
  }
}

// The second file must not inherit from the first: alpha 9 goes back to 255 and the hidden info
// item is visible again. The draw list grows from 38, all but info, to 39, so items the file never
// names are drawn as well.
TEST_F(LayoutFileTest, CurrentSyntaxResetsItemsAndRebuildsDrawListEachTime) {
  WriteCurrent({"snap_top=5", "snap_alpha=9", "info_visible=0"});
  ASSERT_TRUE(ReadLayoutFile(*config, folder.File("Layout.cfg")));
  EXPECT_EQ(config->LayoutItems[0].alpha, 9);
  EXPECT_EQ(config->LayoutDrawList.size(), 38u);

  WriteCurrent({"snap_top=6"}, "Other.cfg");
  ASSERT_TRUE(ReadLayoutFile(*config, folder.File("Other.cfg")));
  EXPECT_EQ(config->LayoutItems[0].top, 6);
  EXPECT_EQ(config->LayoutItems[0].alpha, 255);
  EXPECT_EQ(config->LayoutItems[4].visible, -1);
  EXPECT_EQ(config->LayoutItems[4].index, -1);  // not named by the file
  EXPECT_EQ(config->LayoutDrawList.size(), 39u);
}

TEST_F(LayoutFileTest, KeysAreCaseFreeObjectsExact) {
  WriteCurrent({"snap_TOP=11", "SNAP_left=12", "clickzone8_top=99", "Snap_Text=KeepCase",
                "list_unknown=1", "nounderscore", "layout_width=-0x10"});
  ASSERT_TRUE(ReadLayoutFile(*config, folder.File("Layout.cfg")));
  EXPECT_EQ(config->LayoutItems[0].top, 11);
  EXPECT_EQ(config->LayoutItems[0].left, 12);
  EXPECT_EQ(config->LayoutItems[0].text, "KeepCase");
  EXPECT_EQ(config->LayoutItems[2].index, 2);  // named, even by an unknown property
  // The conversion takes the sign and the 0 and stops at the x, so the result is 0 and not -16.
  EXPECT_EQ(config->LayoutItems[10].width, 0);  // atoi of "-0x10"
  // The value 99 given for clickzone8 must not end up on any of these kinds through a partial
  // match of the name.
  for (int kind = 11; kind < kLayoutItemCount; ++kind) {
    EXPECT_EQ(config->LayoutItems[kind].top, 0) << kind;
  }
}

TEST_F(LayoutFileTest, DrawListOrderIsLayerThenKind) {
  // Everything is hidden first. The lines that show() adds later name the same keys again, and the
  // later value wins.
  std::vector<std::string> lines;
  for (int kind = 0; kind < kLayoutItemCount; ++kind) {
    lines.push_back(std::string(ombrix::kLayoutObjectNames[kind]) + "_visible=0");
  }
  auto show = [&](int kind, int layer) {
    const std::string name(ombrix::kLayoutObjectNames[kind]);
    lines.push_back(name + "_visible=-1");
    lines.push_back(name + "_layer=" + std::to_string(layer));
  };
  show(25, 3);
  show(7, 3);
  show(0, 5);
  show(10, 0);
  show(32, 38);
  show(2, 39);   // outside 0..38: never drawn
  show(3, -1);
  lines.push_back("info_layer=1");  // visible 0: not drawn
  // Alpha is given after the gradual mask and still ends at 254, so lowering it cannot happen
  // while the mask line itself is being read.
  lines.push_back("snap_gradualmask=-1");
  lines.push_back("snap_alpha=255");
  lines.push_back("listtxt_gradualmask=-1");  // hidden: alpha untouched
  WriteCurrent(lines);
  ASSERT_TRUE(ReadLayoutFile(*config, folder.File("Layout.cfg")));

  std::vector<int> order;
  for (const LayoutItem& item : config->LayoutDrawList) order.push_back(item.index);
  // Kind 10 is on layer 0, kinds 7 and 25 share layer 3, kind 0 is on 5 and kind 32 on 38. The
  // file names 25 before 7, yet 7 comes first: ties go by kind, not by file order.
  EXPECT_EQ(order, (std::vector<int>{10, 7, 25, 0, 32}));
  EXPECT_EQ(config->LayoutItems[0].alpha, 254);
  // Entry 3 is kind 0, the snap item. The list holds copies, so the lowered alpha has to be in the
  // copy too.
  EXPECT_EQ(config->LayoutDrawList[3].alpha, 254);
  EXPECT_EQ(config->LayoutItems[1].alpha, 255);
}

TEST_F(LayoutFileTest, ScrambledCommentsDoNotAdvanceTheLineNumber) {
  // Marker, then "snap_top=1" as line 1, a comment scrambled as line 2, "snap_left=2" as
  // line 2: the comment must not count.
  std::string bytes = "ZKR=" + std::string(ombrix::kLayoutMarkerValue) + "\r\n";
  // The line is taken by value because ScrambleLine changes it in place. The number is passed in
  // by hand so that several lines can share one.
  auto add = [&](std::string line, uint32_t n) {
    ombrix::ScrambleLine(line, ombrix::LayoutShiftB(n));
    bytes += line + "\r\n";
  };
  add("snap_top=1", 1);
  add("// a note", 2);
  add("// another", 2);
  add("snap_left=2", 2);
  add("snap_width=3", 3);
  folder.Write("Layout.cfg", bytes);
  ASSERT_TRUE(ReadLayoutFile(*config, folder.File("Layout.cfg")));
  EXPECT_EQ(config->LayoutItems[0].top, 1);
  EXPECT_EQ(config->LayoutItems[0].left, 2);
  EXPECT_EQ(config->LayoutItems[0].width, 3);
}

TEST_F(LayoutFileTest, CommentsBeforeTheMarkerAreSkipped) {
  ombrix::LayoutWriter writer(header);
  writer.AddLine("list_top=7");
  // The note is plain text ahead of the marker. It must neither hide the marker nor shift the
  // numbering used to unscramble list_top.
  folder.Write("Layout.cfg", "// made by hand\r\n" + writer.FileBytes());
  ASSERT_TRUE(ReadLayoutFile(*config, folder.File("Layout.cfg")));
  EXPECT_EQ(config->LayoutLoaded, 1);
  EXPECT_EQ(config->LayoutItems[2].top, 7);
}

// Older flat lines, and what they must leave in the record.
const std::vector<std::string> kOldLines = {
    "SNAP_TOP=10",          "snap_left=20",         "// comment",
    "LIST_NBITEMS=7",       "INFO_FONTNAME=Arial",  "INFO_FONT_COLOR=255",
    "ORIENTATION=2",        "LISTTXT_VISIBLE=YES",  "CUSTOM0_LAYER=4",
    "TRANSPARENT_COLOR=16711935", "BACKGROUND_MUSIC=NO", "RESOLUTIONX=1280",
    "RESOLUTIONY=1024",     "LISTTXT_ALIGNMENT=2",  "UNKNOWN_KEY=5",
};

// Shared by the plain and the scrambled older file, which must give the same record. The
// resolution keys fill LayoutWidth and LayoutHeight, the fields the current syntax uses too, while
// LayoutLoaded stays 0 to tell the two syntaxes apart.
void ExpectOldValues(const FrontEndConfigRecord& config) {
  EXPECT_EQ(config.SNAP_TOP, 10);
  EXPECT_EQ(config.SNAP_LEFT, 20);
  EXPECT_EQ(config.LIST_NBITEMS, 7);
  EXPECT_EQ(config.INFO_FONTNAME, "Arial");
  EXPECT_EQ(config.INFO_FONT_COLOR, 255);
  EXPECT_EQ(config.ORIENTATION, 2);
  EXPECT_EQ(config.LISTTXT_VISIBLE, "YES");
  EXPECT_EQ(config.CUSTOM0_LAYER, 4);
  // 16711935 is 0xFF00FF, full red and blue without green: 0xF800 + 0x001F = 0xF81F.
  EXPECT_EQ(config.TRANSPARENT_COLOR, 0xF81F);
  EXPECT_EQ(config.BACKGROUND_MUSIC, "NO");
  EXPECT_EQ(config.LayoutWidth, 1280);
  EXPECT_EQ(config.LayoutHeight, 1024);
  EXPECT_EQ(config.LISTTXT_ALIGNMENT, 2);
  EXPECT_EQ(config.LayoutLoaded, 0);
}

TEST_F(LayoutFileTest, OlderPlainFileFillsTheFlatBlock) {
  // These two marks must survive. Unlike the current syntax, an older file neither resets the
  // items nor rebuilds the draw list.
  config->LayoutItems[0].top = 77;
  config->LayoutDrawList.resize(2);
  folder.Write("Layout.cfg", ombrix::JoinTextLines(kOldLines));
  ASSERT_TRUE(ReadLayoutFile(*config, folder.File("Layout.cfg")));
  ExpectOldValues(*config);
  EXPECT_EQ(config->LayoutItems[0].top, 77);
  EXPECT_EQ(config->LayoutDrawList.size(), 2u);
}

TEST_F(LayoutFileTest, OlderScrambledFileFillsTheFlatBlock) {
  // Marker without the tag, then rule A; a comment takes the current line number.
  std::string bytes = "ZKR=1234567890\r\n";
  uint8_t n = 1;
  for (std::string line : kOldLines) {
    // Tested before scrambling, since the slashes cannot be recognised afterwards.
    const bool comment = line.rfind("//", 0) == 0;
    ombrix::ScrambleLine(line, ombrix::LayoutShiftA(n));
    bytes += line + "\r\n";
    if (!comment) ++n;
  }
  folder.Write("Layout.cfg", bytes);
  ASSERT_TRUE(ReadLayoutFile(*config, folder.File("Layout.cfg")));
  ExpectOldValues(*config);
}

TEST_F(LayoutFileTest, OlderScrambledFileLongerThan255LinesKeepsTheByteCounter) {
  std::string bytes = "ZKR=1234567890\r\n";
  // Rule A runs through every shift, so a filler is picked whose bytes stay storable.
  auto storable = [](const std::string& line) {
    // The length 4 is needed because the set begins with a zero byte, which would otherwise end
    // the string at once. A line holding one of these bytes could be cut or ended early when read.
    return line.find_first_of(std::string("\0\n\r\x1a", 4)) == std::string::npos;
  };
  for (uint32_t n = 1; n <= 300; ++n) {
    const uint8_t shift = ombrix::LayoutShiftA(static_cast<uint8_t>(n));
    std::string line = "SNAP_TOP=258";
    ombrix::ScrambleLine(line, shift);
    for (const char* filler : {"FILLER=1", "Q", "Z", "9"}) {
      if (n == 258) break;
      line = filler;
      ombrix::ScrambleLine(line, shift);
      if (storable(line)) break;
    }
    ASSERT_TRUE(storable(line)) << n;
    bytes += line + "\r\n";
  }
  folder.Write("Layout.cfg", bytes);
  ASSERT_TRUE(ReadLayoutFile(*config, folder.File("Layout.cfg")));
  EXPECT_EQ(config->SNAP_TOP, 258);
}

TEST_F(LayoutFileTest, TransparentColourIsTheSameKeyInBothSyntaxes) {
  const struct {
    int32_t colorRef;
    int32_t key;
  } cases[] = {{16711935, 0xF81F}, {16777215, 65535}, {255, 63488}, {0, 0}, {0x00FF00, 0x07E0}};
  // Green shows the wider middle field: 0x00FF00 becomes 63 << 5 = 0x07E0.
  for (const auto& c : cases) {
    EXPECT_EQ(ColorRefToColorKey(c.colorRef), c.key);
    header.transparentColor = c.colorRef;
    WriteCurrent({});
    ASSERT_TRUE(ReadLayoutFile(*config, folder.File("Layout.cfg")));
    EXPECT_EQ(config->TRANSPARENT_COLOR, c.key) << c.colorRef;
    folder.Write("Old.cfg", "TRANSPARENT_COLOR=" + std::to_string(c.colorRef) + "\r\n");
    // Clears the result of the first read; otherwise the second check would pass even if the older
    // file set nothing.
    config->TRANSPARENT_COLOR = -1;
    ASSERT_TRUE(ReadLayoutFile(*config, folder.File("Old.cfg")));
    EXPECT_EQ(config->TRANSPARENT_COLOR, c.key) << c.colorRef;
  }
}

TEST_F(LayoutFileTest, MissingFileChangesNothing) {
  const std::string log = folder.File("messages.log");
  setenv("OMBRIX_MESSAGE_LOG", log.c_str(), 1);
  config->LayoutItems[3].top = 42;
  EXPECT_FALSE(ReadLayoutFile(*config, folder.File("missing.cfg")));
  EXPECT_FALSE(ReadLayoutZones(*config, folder.File("missing.cfg")));
  // Unset before the first assertion that can leave the test, so later tests do not go on writing
  // to this log.
  unsetenv("OMBRIX_MESSAGE_LOG");
  EXPECT_EQ(config->LayoutLoaded, 0);
  EXPECT_EQ(config->LayoutItems[3].top, 42);
  std::string text;
  ASSERT_TRUE(ombrix::ReadFileBytes(log, text));
  EXPECT_NE(text.find("missing.cfg does not exist. \r\n Use OmbrixManager.exe."),
            std::string::npos);
}

// Lines take effect in file order. The list item names its file while its flag is still 0, so no
// points are loaded, though the flag itself is kept. The snap item has the flag first and gets
// both points.
TEST_F(LayoutFileTest, TrajectoryIsReadOnlyWhenItsUseFlagCameFirst) {
  folder.Write("path.traj", "1,2,0,0,-1;\r\n3,4,0,0,-1;\r\n");
  WriteCurrent({"list_width=50", "list_height=60", "list_trajectoryFile=path.traj",
                "list_usetrajectory=-1", "snap_width=70", "snap_height=80",
                "snap_usetrajectory=-1", "snap_trajectoryFile=path.traj",
                "snap_trajectorystartindex=1"});
  ASSERT_TRUE(ReadLayoutFile(*config, folder.File("Layout.cfg")));
  EXPECT_TRUE(config->LayoutItems[2].trajectoryPoints.empty());
  EXPECT_EQ(config->LayoutItems[2].usetrajectory, -1);
  const LayoutItem& snap = config->LayoutItems[0];
  ASSERT_EQ(snap.trajectoryPoints.size(), 2u);
  EXPECT_EQ(snap.trajectoryPoints[1], (LayoutPoint{3, 4}));
  // The file gives 0,0 as size, but the item's own 70 by 80 is used, which the layout set before
  // naming the trajectory.
  EXPECT_EQ(snap.trajectorySizes[0], (LayoutPoint{70, 80}));  // ignore-resize by default
  EXPECT_EQ(snap.trajectoryCursor, 1);
  // The draw-list copy carries the lists; stepping it leaves the item alone.
  ASSERT_FALSE(config->LayoutDrawList.empty());
  LayoutItem& drawn = config->LayoutDrawList.front();
  ASSERT_EQ(drawn.index, 0);
  EXPECT_EQ(drawn.trajectoryPoints.size(), 2u);
  // Moves the cursor of the drawn copy; the item in the record must stay at its start index 1.
  drawn.StepTrajectory(0);
  EXPECT_EQ(snap.trajectoryCursor, 1);
}

// Covers the four enter and exit trajectories, each with its flag ahead of its file name. A file
// that yields no point switches its flag back to 0, so a flag still at -1 means there are points
// to follow.
TEST_F(LayoutFileTest, ContextualTrajectoriesAndMissingFiles) {
  folder.Write("in.traj", "5,6,1,1,450\r\n");
  folder.Write("empty.traj", "//x,y,width,height,layersX\r\n");
  WriteCurrent({"image1_usetrajectoryenteritem=-1", "image1_trajectoryFileenteritem=in.traj",
                "image1_usetrajectoryexititem=-1", "image1_trajectoryFileexititem=none.traj",
                "image1_usetrajectoryenteritem2=-1",
                "image1_trajectoryFileenteritem2=empty.traj",
                "image1_usetrajectoryexititem2=-1", "image1_trajectoryFileexititem2=in.traj"});
  ASSERT_TRUE(ReadLayoutFile(*config, folder.File("Layout.cfg")));
  const LayoutItem& item = config->LayoutItems[kKindImage1];
  ASSERT_EQ(item.enterItemPoints.size(), 1u);
  // The angle 450 in the file is brought into one turn: 450 - 360 = 90.
  EXPECT_EQ(item.enterItemAngles[0], 90);
  EXPECT_EQ(item.usetrajectoryexititem, 0);     // missing file
  EXPECT_EQ(item.usetrajectoryenteritem2, 0);   // no point in the file
  EXPECT_EQ(item.usetrajectoryexititem2, -1);
  EXPECT_EQ(item.exitItem2Points.size(), 1u);
}

TEST_F(LayoutFileTest, SetPropertyIgnoresKindsOutsideTheList) {
  // 39 and -1 lie just outside the valid kinds 0 to 38 and must be ignored without touching memory
  // beyond the items. Kind 38 is the last valid one, and setting a property also marks it as named
  // through its index.
  SetLayoutItemProperty(*config, 39, "top", "5");
  SetLayoutItemProperty(*config, -1, "top", "5");
  SetLayoutItemProperty(*config, 38, "top", "5");
  EXPECT_EQ(config->LayoutItems[38].top, 5);
  EXPECT_EQ(config->LayoutItems[38].index, 38);
  // SampleItem does not set this key, so it is checked here by itself.
  SetLayoutItemProperty(*config, 1, "noscroll", "-1");
  EXPECT_EQ(config->LayoutItems[1].noscroll, -1);
}

}  // namespace

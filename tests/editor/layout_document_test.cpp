// Layout files through the editor's model: what a save writes, reading back the editor's
// own files and other files of the current syntax, the older generation, header values,
// conversion errors and new layouts.
#include "editor/model/layout_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/layout_scramble.h"
#include "common/layout_writer.h"
#include "common/text_lines.h"
#include "common/win_text.h"
#include "editor/model/editor_error.h"
#include "tests/editor/editor_test_support.h"

namespace ombrix::editor {
namespace {

using editor_test::ScratchFolder;

// Checks the layout model mostly by round trips: a document is built in memory or raw text is
// written to a scratch folder, then loaded and compared by field, line or byte. Loading takes two
// steps in a fixed order: LoadLayout fills LayoutLines, then BuildObjectsFromLines turns those
// lines into objects. Rendering the objects back into lines lets two documents be compared even
// when their files order the lines differently.
std::vector<std::string> ObjectLines(const LayoutDocument& document) {
  std::vector<std::string> lines;
  for (const TLayoutObject& object : document.Objects()) object.WriteToStrings(lines);
  return lines;
}

// Joins the two loading steps for tests that expect success. A test of a failing build calls them
// itself, so that it still holds the document and can look at what was set before the error.
LayoutDocument Load(const std::string& path) {
  LayoutDocument document;
  document.LoadLayout(path);
  document.BuildObjectsFromLines();
  return document;
}

// A new layout with some objects shown, moved and given pictures and texts.
LayoutDocument EditedLayout() {
  // The header is filled before CreateDefaultObjects, which leaves a resolution set earlier as it
  // is.
  LayoutDocument document;
  document.Header.resolutionX = 1920;
  document.Header.resolutionY = 1080;
  document.Header.loopMp3 = "no";
  document.Header.transparentColor = 0xFF00FF;
  document.Header.controlType = 2;
  document.CreateDefaultObjects();
  TLayoutObject& list = document.Object(kListTxt);
  list.visible = true;
  list.imagefilename = "listbkground.png";
  // Every list ends with its separator. "0,10,20," holds three offsets, so the one at index 2 is
  // 20.
  list.dynamicoffset = "0,10,20,";
  list.listitemspositions = "0,0,200,50;0,50,200,50;";
  list.listfontdefinitions = "24,32,16777215,arial;";
  list.listalphadefinitions = "255,0;128,0;";
  document.Object(kScrollText1).defaultext = "Hello, World";
  document.Object(kClickZone1).action = "NEXTGAME";
  document.Object(kInfo).textalign = "CENTER";
  // A negative position must survive the save and the load with its sign.
  document.Object(kImage1).left = -15;
  document.Object(kImage1).trajectoryFile = "ship.traj";
  return document;
}

TEST(LayoutDocument, SaveWritesTheMarkerFiveHeaderLinesAndThirtyNineObjects) {
  ScratchFolder folder("save");
  LayoutDocument document = EditedLayout();
  document.SaveLayout(folder.File("layout.cfg"));
  const std::string bytes = folder.Read("layout.cfg");
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  std::vector<std::string> lines = SplitTextLines(bytes);
  // One marker, five header lines and 39 objects of 98 lines: 1 + 5 + 39 * 98 = 3828. Adding a
  // property or an object changes this count and the 98 used below to reach the second object.
  ASSERT_EQ(lines.size(), 3828u);
  EXPECT_EQ(lines[0], "ZKR=" + std::string(kLayoutMarkerValue));
  for (uint32_t n = 1; n < lines.size(); ++n) UnscrambleLine(lines[n], LayoutShiftB(n));
  // Colours are written in decimal: 0xFF00FF is 255 * 65536 + 255 = 16711935.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 6),
            (std::vector<std::string>{"RESOLUTIONX=1920", "RESOLUTIONY=1080", "LOOPMP3=no",
                                      "Transparent_color=16711935", "Control_type=2"}));
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.end()), ObjectLines(document));
  EXPECT_EQ(lines[6], "snap_imagefilename=");
  EXPECT_EQ(lines[6 + 98], "listtxt_imagefilename=listbkground.png");
  // The used-file list learns every file the objects name, lower-cased.
  EXPECT_NE(std::find(document.UsedFiles.begin(), document.UsedFiles.end(), "ship.traj"),
            document.UsedFiles.end());
  // The layout's own name closes the list, with a capital letter although this file was saved as
  // layout.cfg.
  EXPECT_EQ(document.UsedFiles.back(), "Layout.cfg");
}

TEST(LayoutDocument, TheEditorsOwnFileLoadsAndSavesBackByteForByte) {
  ScratchFolder folder("own form");
  EditedLayout().SaveLayout(folder.File("Layout.cfg"));
  // Found without regard to case, like every file the editor opens.
  LayoutDocument loaded = Load(folder.path() + "/LAYOUT.CFG");
  EXPECT_EQ(loaded.ScrambleRule, kRuleCurrent);
  EXPECT_EQ(loaded.Header.resolutionX, 1920);
  EXPECT_EQ(loaded.Header.controlType, 2);
  EXPECT_EQ(loaded.Object(kScrollText1).defaultext, "Hello, World");  // kept as written
  EXPECT_EQ(loaded.Object(kClickZone1).action, "NEXTGAME");          // upper-cased again
  // The file holds a corner and a size, the rectangle two corners: "0,50,200,50" becomes 0, 50, 0
  // + 200 = 200 and 50 + 50 = 100.
  EXPECT_EQ(loaded.Object(kListTxt).itemRects[1], (ItemRect{0, 50, 200, 100}));
  EXPECT_EQ(loaded.Object(kListTxt).itemAlphas[1], 128);
  EXPECT_EQ(loaded.Object(kListTxt).itemOffsets[2], 20);
  EXPECT_EQ(loaded.Object(kImage1).layoutTransparentColor, 0xFF00FF);
  loaded.SaveLayout(folder.File("again.cfg"));
  // Comparing bytes also covers the fields not checked above. It holds because EditedLayout names
  // its pictures in lower case: "Ship.png" would come back as "ship.png" and change the file.
  EXPECT_EQ(folder.Read("again.cfg"), folder.Read("Layout.cfg"));
}

TEST(LayoutDocument, OtherFilesOfTheCurrentSyntaxLoadIntoTheSameObjects) {
  ScratchFolder folder("other form");
  LayoutDocument edited = EditedLayout();
  std::vector<std::string> lines = edited.BuildLayoutLines();
  // The object lines in reverse order, keys and values in upper case (not a scroll text's
  // own text, which is taken as written).
  std::reverse(lines.begin() + 6, lines.end());
  for (std::size_t n = 6; n < lines.size(); ++n) {
    if (lines[n].find("_defaultext=") == std::string::npos) lines[n] = ToUpper1252(lines[n]);
  }
  // Scrambling comes after the reordering, because each line's shift follows from its final
  // position.
  folder.Write("layout.cfg", ScrambleLayoutLines(lines));
  edited.SaveLayout(folder.File("own.cfg"));
  const LayoutDocument other = Load(folder.File("layout.cfg"));
  // Both sides have been through a load, so the lower-casing done there affects them alike and
  // only a real difference shows.
  EXPECT_EQ(ObjectLines(other), ObjectLines(Load(folder.File("own.cfg"))));
  EXPECT_EQ(other.Object(kListTxt).imagefilename, "listbkground.png");  // comes back lower-cased
  EXPECT_EQ(other.Object(kScrollText1).defaultext, "Hello, World");
}

// Values come back lower-cased: UTF-8 text as UTF-8 (it stays UTF-8, and shows as it was
// written but for the case), any other byte by byte as Windows-1252; a scroll text's own
// text as written. Through a load and a save, and a second load of the saved file.
TEST(LayoutDocument, ValuesAreLowerCasedAsUtf8WhenTheyAreUtf8AndAsWindows1252Otherwise) {
  struct Case {
    const char* name;
    std::string value, loaded;
  };
  // In the last row the lone C3 at the end makes the whole value invalid UTF-8, so even the proper
  // pair C3 A9 before it is read as Windows-1252, where C3 lower-cases to E3 and A9 stays. In the
  // row above, the same rule would have spoilt the text; as UTF-8, C3 89 becomes C3 A9.
  const Case cases[] = {
      {"ascii", "Fond Ecran.PNG", "fond ecran.png"},
      {"windows_1252", "Caf\xC9 \xC9t\xC9", "caf\xE9 \xE9t\xE9"},
      {"utf8_accents", "Caf\xC3\xA9 \xC3\x89t\xC3\xA9", "caf\xC3\xA9 \xC3\xA9t\xC3\xA9"},
      {"invalid_utf8", "Caf\xC3\xA9 \xC3", "caf\xE3\xA9 \xE3"},
  };
  ScratchFolder folder("utf8 values");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The file comes from LayoutWriter and not from a saved document, so the values reach the load
    // with their upper case intact.
    ombrix::LayoutWriter w(ombrix::LayoutHeader{});
    w.AddProperty("listtxt", "text", c.value);
    w.AddProperty("image1", "imagefilename", c.value);
    w.AddProperty("listtxt", "fontname", c.value);
    w.AddProperty("scrolltext1", "defaultext", c.value);
    folder.Write("layout.cfg", w.FileBytes());
    LayoutDocument loaded = Load(folder.File("layout.cfg"));
    for (const std::string* field : {&loaded.Object(kListTxt).text, &loaded.Object(kImage1).imagefilename,
                                     &loaded.Object(kListTxt).fontname}) {
      EXPECT_EQ(*field, c.loaded);
    }
    EXPECT_EQ(loaded.Object(kScrollText1).defaultext, c.value);
    loaded.SaveLayout(folder.File("saved.cfg"));
    LayoutDocument again;
    again.LoadLayout(folder.File("saved.cfg"));
    // Looked up before the objects are built, while LayoutLines still holds what the save wrote.
    // This shows that the lower-cased value is in the file itself and not made by the second load.
    EXPECT_NE(std::find(again.LayoutLines.begin(), again.LayoutLines.end(), "image1_imagefilename=" + c.loaded),
              again.LayoutLines.end());
    again.BuildObjectsFromLines();
    // Lower-casing a second time must change nothing. The bytes E3 A9 followed by a blank are
    // still invalid UTF-8, so that value takes the Windows-1252 way again.
    EXPECT_EQ(again.Object(kListTxt).text, c.loaded);
    EXPECT_EQ(again.Object(kScrollText1).defaultext, c.value);
  }
}

TEST(LayoutDocument, AnOlderPlainLayoutLoadsWithDefaultPicturesAndSavesInTheCurrentSyntax) {
  ScratchFolder folder("old");
  // There is no ZKR marker line, so the text is taken as plain and its keys as those of the older
  // generation.
  folder.Write("layout.cfg",
               "RESOLUTIONX=800\r\nRESOLUTIONY=600\r\nLOOPMP3=YES\r\nTRANSPARENT_COLOR=255\r\n"
               "LAYOUT_FOREGROUND=YES\r\nBACKGROUND_VISIBLE=YES\r\nSNAP_TOP=10\r\nSNAP_LEFT=20\r\n"
               "SNAP_VISIBLE=YES\r\nLIST_SELECTION_ALPHA=100\r\nLISTTXT_VISIBLE=-1\r\n"
               "INFO_VISIBLE=TRUE\r\nCONTROL_TYPE=2\r\nUNKNOWN_KEY=5\r\nno equals sign\r\n");
  // The unknown key and the line without an equals sign are passed over without an error.
  LayoutDocument old = Load(folder.File("layout.cfg"));
  EXPECT_TRUE(old.IsOldGeneration());
  EXPECT_EQ(old.Header.resolutionX, 800);
  EXPECT_EQ(old.Header.resolutionY, 600);
  EXPECT_EQ(old.Header.loopMp3, "yes");
  EXPECT_EQ(old.Header.transparentColor, 255);
  EXPECT_EQ(old.Header.controlType, 2);
  const TLayoutObject& layout = old.Object(kLayout);
  EXPECT_EQ(layout.imagefilename, "Layout.png");
  EXPECT_EQ(layout.width, 800);  // the resolution lines size the background
  EXPECT_EQ(layout.height, 600);
  EXPECT_TRUE(layout.visible);
  EXPECT_EQ(layout.layer, 10);  // in front of the ten objects of layer 0
  const TLayoutObject& snap = old.Object(kSnap);
  // No line of the file names a picture, so the load supplies one; the same goes for the flag
  // dynamik checked below.
  EXPECT_EQ(snap.imagefilename, "MissingSnapshot.png");
  EXPECT_EQ(snap.top, 10);
  EXPECT_EQ(snap.left, 20);
  EXPECT_TRUE(snap.visible);
  EXPECT_TRUE(snap.dynamik);
  EXPECT_EQ(old.Object(kList).alphaselection, 100);
  EXPECT_EQ(old.Object(kList).imagefilename, "MissingMarquee.png");
  EXPECT_TRUE(old.Object(kListTxt).visible);
  EXPECT_FALSE(old.Object(kInfo).visible);  // only "yes" and "-1" show an object
  // One above the background's layer 10, so the click zone stays in front of it.
  EXPECT_EQ(old.Object(kClickZone1).layer, 11);
  for (const TLayoutObject& object : old.Objects()) EXPECT_EQ(object.layoutTransparentColor, 255);

  // The save writes the full current form, whatever the file was before: all 3828 lines, with the
  // supplied pictures and layers now stored as values. The next load therefore sees a current file
  // and lower-cases the picture's name.
  old.SaveLayout(folder.File("saved.cfg"));
  LayoutDocument saved = Load(folder.File("saved.cfg"));
  EXPECT_FALSE(saved.IsOldGeneration());
  EXPECT_EQ(saved.LayoutLines.size(), 3828u);
  EXPECT_EQ(saved.Object(kSnap).imagefilename, "missingsnapshot.png");
  EXPECT_EQ(saved.Object(kLayout).layer, 10);
}

TEST(LayoutDocument, AMarkerWithoutTheCurrentPrefixIsDescrambledByTheOlderRule) {
  ScratchFolder folder("rule one");
  std::vector<std::string> lines = {"ZKR=1234567890", "SNAP_TOP=7", "LISTTXT_FONT_SIZEY=33"};
  std::string bytes;
  for (uint32_t n = 0; n < lines.size(); ++n) {
    if (n > 0) ScrambleLine(lines[n], LayoutShiftA(uint8_t(n)));
    bytes += lines[n] + "\r\n";
  }
  folder.Write("layout.cfg", bytes);
  LayoutDocument document = Load(folder.File("layout.cfg"));
  EXPECT_EQ(document.ScrambleRule, kRuleOld);
  // LayoutLines keeps the descrambled text with its case unchanged; upper-case keys still find
  // their fields.
  EXPECT_EQ(document.LayoutLines[1], "SNAP_TOP=7");
  EXPECT_EQ(document.Object(kSnap).top, 7);
  EXPECT_EQ(document.Object(kListTxt).font_sizey, 33);
}

TEST(LayoutDocument, HeaderAndVisibleValues) {
  ScratchFolder folder("values");
  struct Case {
    const char* line;
    bool visible;
  };
  // Only "yes" in either case and "-1" show an object. Other words hide it without an error, even
  // "true" and "1".
  const Case cases[] = {{"YES", true}, {"yes", true}, {"-1", true},
                        {"true", false}, {"1", false}, {"no", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    folder.Write("layout.cfg", ScrambleLayoutLines({"ZKR=" + std::string(kLayoutMarkerValue),
                                                    "Transparent_color=255", "Control_type=2",
                                                    std::string("image3_visible=") + c.line,
                                                    "background_foreground=yes"}));
    LayoutDocument document = Load(folder.File("layout.cfg"));
    // The image kinds follow one another, so image3 is two after kImage1.
    EXPECT_EQ(document.Object(kImage1 + 2).visible, c.visible);
    EXPECT_EQ(document.Header.transparentColor, 255);
    EXPECT_EQ(document.Header.controlType, 2);
    // The foreground line lifts the background to layer 10 in the current syntax too.
    EXPECT_EQ(document.Object(kLayout).layer, 10);
    EXPECT_EQ(document.Object(kSnap).layoutTransparentColor, 255);
  }
}

TEST(LayoutDocument, AValueThatDoesNotConvertStopsTheBuild) {
  ScratchFolder folder("bad value");
  folder.Write("layout.cfg", ScrambleLayoutLines({"ZKR=" + std::string(kLayoutMarkerValue),
                                                  "snap_top=12", "snap_left=abc", "snap_width=7"}));
  LayoutDocument document;
  document.LoadLayout(folder.File("layout.cfg"));
  try {
    document.BuildObjectsFromLines();
    FAIL() << "no error";
  } catch (const EditorError& e) {
    // The message quotes the value alone, not the key or the line.
    EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
  }
  EXPECT_EQ(document.Object(kSnap).top, 12);     // applied before the fault
  // Lines are applied in file order and the build stops at the first bad one, so the 7 on the line
  // after the fault is not taken and the width stays at 320.
  EXPECT_EQ(document.Object(kSnap).width, 320);  // never reached

  // A flag such as dynamik is stricter than visible: a word it does not know throws instead of
  // counting as no.
  document.Object(kSnap).dynamik = true;
  folder.Write("flag.cfg", ScrambleLayoutLines({"ZKR=" + std::string(kLayoutMarkerValue),
                                                "snap_dynamik=maybe"}));
  document.LoadLayout(folder.File("flag.cfg"));
  EXPECT_THROW(document.BuildObjectsFromLines(), EditorError);
}

TEST(LayoutDocument, FilesThatCannotBeReadOrWrittenReportTheSystemsText) {
  ScratchFolder folder("missing");
  LayoutDocument document;
  try {
    document.LoadLayout(folder.File("nothing/layout.cfg"));
    FAIL() << "no error";
  } catch (const EditorError& e) {
    // Only the start of the message is fixed; the system's own text may follow.
    EXPECT_EQ(std::string(e.what()).rfind("Cannot open file \"" + folder.File("nothing/layout.cfg") + "\".", 0), 0u)
        << e.what();
  }
  EXPECT_TRUE(document.LayoutLines.empty());
  document.CreateDefaultObjects();
  // A save does not make the missing folder; it throws.
  EXPECT_THROW(document.SaveLayout(folder.File("nothing/layout.cfg")), EditorError);
}

TEST(LayoutDocument, ANewLayoutPutsItsObjectsOnTheDiagonalHidden) {
  LayoutDocument document;
  document.Header.resolutionX = 1024;
  document.CreateDefaultObjects();
  for (int kind = 0; kind < kObjectCount; ++kind) {
    SCOPED_TRACE(kind);
    const TLayoutObject& o = document.Object(kind);
    EXPECT_EQ(o.name, KindName(kind));
    EXPECT_FALSE(o.visible);
    EXPECT_EQ(o.layer, kind);
    EXPECT_EQ(o.layoutTransparentColor, 0);
    EXPECT_EQ(o.nbitems, 5);
    if (kind == kLayout) {
      // The background keeps 640 x 480 although the header asks for a width of 1024: a new layout
      // does not size it from the header.
      EXPECT_EQ(o.GetBounds(), (ItemRect{0, 0, 640, 480}));
    } else {
      // Each kind sits 20 pixels further right and down in a square of 100: kind 3 spans 60 to 160
      // both ways.
      EXPECT_EQ(o.GetBounds(), (ItemRect{20 * kind, 20 * kind, 20 * kind + 100, 20 * kind + 100}));
    }
    EXPECT_EQ(o.dynamik, kind == kMarquee || kind == kCustom1 || kind == kCustom2);
    EXPECT_EQ(o.hasSelection, kind == kListTxt || kind == kList);
  }
  EXPECT_EQ(document.Header.resolutionX, 1024);
}

}  // namespace
}  // namespace ombrix::editor

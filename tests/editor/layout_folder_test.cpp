// The layout folder: the clean's candidates, the pictures the optimisation shrinks and the
// sections of the main script; the folders the editor starts from.
#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "editor/model/editor_folders.h"
#include "editor/model/folder_clean.h"
#include "editor/model/layout_document.h"
#include "editor/model/script_sections.h"
#include "platform/fs/fs.h"
#include "tests/editor/editor_test_support.h"

namespace ombrix::editor {
namespace {

using editor_test::ScratchFolder;

// Started from a shell: the layout path and OMBRIX_HOME relative to that folder still name
// the same places once the installation folder, then the layout folder, are made current.
TEST(StartFolder, RelativePathsAreTakenFromTheFolderTheEditorStartedIn) {
  ScratchFolder folder("start");
  const std::string before = fs::GetCurrentFolder();
  const char* home = std::getenv("OMBRIX_HOME");
  // The text is copied because the setenv below may overwrite what getenv returned. From then on
  // `home` serves as a null test that tells whether the variable was set at all.
  const std::string oldHome = home ? home : "";
  fs::SetCurrentFolder(folder.path());
  ::setenv("OMBRIX_HOME", "demo copy", 1);
  // The current folder and OMBRIX_HOME must both be set before this call, since relative paths are
  // taken from the folder that is current at this moment.
  const std::vector<std::string> taken =
      TakeStartFolder({"Sub/Layout.cfg", "/layouts/Layout.cfg", "C:\\Layouts\\Layout.cfg"});
  const std::string installation = FrontEndFolder();
  // Folder and variable are put back before the expectations: both belong to the whole process and
  // would carry over into later tests.
  fs::SetCurrentFolder(before);
  if (home) ::setenv("OMBRIX_HOME", oldHome.c_str(), 1);
  else ::unsetenv("OMBRIX_HOME");
  // A leading slash and a drive letter both mark a path as absolute, so those two come back
  // unchanged, while "Sub/Layout.cfg" gets the start folder and a slash in front.
  EXPECT_EQ(taken, (std::vector<std::string>{folder.path() + "/Sub/Layout.cfg", "/layouts/Layout.cfg",
                                             "C:\\Layouts\\Layout.cfg"}));
  EXPECT_EQ(installation, folder.path() + "/demo copy");
}

TEST(FolderClean, OffersOnlyFilesTheLayoutDoesNotUse) {
  ScratchFolder folder("clean");
  for (const char* file :
       {"layout.cfg", "Used.PNG", "unused.png", "intro.wav", "BKMUSIC.MP3", "Custom3.omb", "pack.omb.bak",
        "Ombrix.vbs", "LOADING.png", "tmplayout.cfg", "original_Used.PNG", "preview.bmp", "Image7.avi",
        "ship.traj", "mask.png", "notes.txt", "temptrajfile.tmp", "sub/inner.png"}) {
    folder.Write(file, "x");
  }
  // Names used by the objects, lower-cased as a save adds them, and the layout file.
  const std::vector<std::string> used = {"used.png", "ship.traj", "mask.png", "Layout.cfg"};
  // Names match without regard to case, so "used.png" covers Used.PNG, but the whole name has to
  // match: original_Used.PNG is still offered. pack.omb.bak is spared although .omb is not its
  // last extension, and inner.png, in a subfolder, is not offered either. The result comes sorted.
  EXPECT_EQ(CleanCandidates(folder.path(), used),
            (std::vector<std::string>{"notes.txt", "original_Used.PNG", "temptrajfile.tmp", "tmplayout.cfg",
                                      "unused.png"}));
}

TEST(FolderClean, ASaveAddsEveryFileNameOfTheObjects) {
  LayoutDocument layout;
  layout.CreateDefaultObjects();
  TLayoutObject& image = layout.Object(kImage1);
  image.imagefilename = "Ship.PNG";
  image.selectionfilename = "sel.png";
  image.imagemaskfilename = "m1.png";
  image.selectionmaskfilename = "m2.png";
  image.trajectoryFile = "a.traj";
  image.trajectoryFileenteritem = "b.traj";
  image.trajectoryFileexititem = "c.traj";
  image.trajectoryFileenteritem2 = "d.traj";
  image.trajectoryFileexititem2 = "e.traj";
  // Building the lines is what fills UsedFiles, so the names have to be set before this call.
  layout.BuildLayoutLines();
  image.imagefilename = "later.png";
  layout.BuildLayoutLines();  // earlier names still count
  for (const char* name : {"ship.png", "sel.png", "m1.png", "m2.png", "a.traj", "b.traj", "c.traj", "d.traj",
                           "e.traj", "later.png", "Layout.cfg"}) {
    // std::find compares exactly: finding "ship.png" shows that "Ship.PNG" was lower-cased on the
    // way in, while "Layout.cfg" keeps its capital.
    EXPECT_NE(std::find(layout.UsedFiles.begin(), layout.UsedFiles.end(), name), layout.UsedFiles.end()) << name;
  }
}

TEST(PictureOptimisation, EachPictureOnceAtTheSizeOfEveryObjectUsingIt) {
  ScratchFolder folder("optimise plan");
  // missing.png is not written here, so the object naming it below has no file behind it and must
  // add nothing to the plan.
  for (const char* file : {"bg.png", "shared.png", "mixed.png", "font.png", "zero.png"}) folder.Write(file, "x");
  LayoutDocument layout;
  layout.CreateDefaultObjects();
  auto set = [&](int kind, const char* file, int w, int h) {
    TLayoutObject& o = layout.Object(kind);
    o.imagefilename = file;
    o.width = w;
    o.height = h;
  };
  set(kLayout, "bg.png", 640, 480);
  set(kImage1, "shared.png", 50, 40);
  set(kImage1 + 1, "SHARED.png", 50, 40);   // the same picture at the same size: once
  set(kImage1 + 2, "mixed.png", 50, 40);
  set(kImage1 + 3, "Mixed.png", 60, 40);    // needed at two sizes: left alone
  set(kImage1 + 4, "font.png", 30, 30);
  set(kScrollText1, "font.png", 30, 30);  // a scroll text's font: never scaled
  set(kImage1 + 5, "zero.png", 0, 30);
  set(kImage1 + 6, "missing.png", 10, 10);
  set(kScrollText1 + 1, "bg.png", 640, 480);  // skipped, and it leaves bg.png alone too
  std::vector<std::string> files;
  for (const PictureToOptimise& p : PicturesToOptimise(layout.Objects(), folder.path())) {
    files.push_back(p.file + " " + std::to_string(p.width) + "x" + std::to_string(p.height));
  }
  // Of the seven names one is left: mixed.png is wanted at widths 50 and 60, font.png and bg.png
  // are shared with scroll texts, zero.png has width 0 and missing.png is not on disk.
  EXPECT_EQ(files, (std::vector<std::string>{"shared.png 50x40"}));
  // With the scroll text's name cleared, the layout object is the sole user of bg.png, so it is
  // planned again and comes first, ahead of shared.png.
  layout.Object(kScrollText1 + 1).imagefilename.clear();
  EXPECT_EQ(PicturesToOptimise(layout.Objects(), folder.path()).front().file, "bg.png");
}

// A picture named in two forms that find the same file ("Fond_Écran.png" on disk, in UTF-8):
// needed at two sizes it is left alone, at one size shrunk once; names of two files stay two.
TEST(PictureOptimisation, NamesThatFindOneFileAreOnePicture) {
  // The literal is split because a hex escape takes in every hex digit that follows: without the
  // break, the "c" of "cran" would become part of \x89.
  const std::string onDisk = "Fond_\xC3\x89" "cran.png";
  const struct {
    const char* name;
    std::string first, second;
    // The first object is 50 x 40 in each case and both heights are 40, so this width alone
    // decides whether the two sizes agree; 60 makes them differ.
    int secondWidth;
    // An empty list means the picture is left alone. In the rows with \xE3\x89 the bytes were
    // lower-cased one by one as Windows-1252: C3 becomes E3 and 89 stays, which is not the UTF-8
    // lower case C3 A9.
    std::vector<std::string> expected;
  } cases[] = {
      {"UTF-8 in two cases, two sizes", onDisk, "fond_\xC3\xA9" "cran.png", 60, {}},
      {"UTF-8 and its Windows-1252 lower case, two sizes", "fond_\xE3\x89" "cran.png", onDisk, 60, {}},
      {"lower case and Windows-1252 lower case, two sizes", "fond_\xE3\x89" "cran.png", "fond_\xC3\xA9" "cran.png", 60, {}},
      {"UTF-8 in two cases, one size", onDisk, "FOND_\xC3\x89" "CRAN.PNG", 50, {onDisk + " 50x40"}},
      {"two files", onDisk, "other.png", 60, {onDisk + " 50x40", "other.png 60x40"}},
  };
  ScratchFolder folder("optimise names");
  folder.Write(onDisk, "x");
  folder.Write("other.png", "x");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LayoutDocument layout;
    layout.CreateDefaultObjects();
    layout.Object(kImage1).imagefilename = c.first;
    layout.Object(kImage1 + 1).imagefilename = c.second;
    // The cast gives both list elements the type int, as a braced list in a range-for needs one
    // common type.
    for (int kind : {int(kImage1), kImage1 + 1}) layout.Object(kind).height = 40;
    layout.Object(kImage1).width = 50;
    layout.Object(kImage1 + 1).width = c.secondWidth;
    std::vector<std::string> files;
    for (const PictureToOptimise& p : PicturesToOptimise(layout.Objects(), folder.path())) {
      files.push_back(p.file + " " + std::to_string(p.width) + "x" + std::to_string(p.height));
    }
    EXPECT_EQ(files, c.expected);
  }
}

TEST(ScriptSections, HeadersAnywhereInALineStartASection) {
  const std::vector<std::string> script = {
      "' comment before every section",
      "OmbrixDef GlobalVariables",
      "  integer G_Frames;",
      "end OmbrixDef",
      "sub OmbrixDef CommonFunctions",
      "Function Twice(x) : Twice = 2 * x : End Function",
      "end OmbrixDef",
      "dropped between sections",
      "  sub OmbrixEvent OnInputTest ' keys",
      "If 1 Then LogToConsole \"key\"",
      "",
      "end OmbrixEvent",
      "OmbrixEvent OnInitConfig",
      "G_Frames=0",
      "end OmbrixEvent",
      "ombrixevent OnFrameDisplay",  // the case counts: not a header
      "OmbrixEvent OnLayerDisplay",
      "x = 1",
      "end OmbrixEvent",
  };
  const ScriptSectionLines sections = SplitScriptSections(script);
  EXPECT_EQ(sections[kGlobalVariables], (std::vector<std::string>{"  integer G_Frames;"}));
  EXPECT_EQ(sections[kCommonFunctions], (std::vector<std::string>{"Function Twice(x) : Twice = 2 * x : End Function"}));
  // The header is recognised despite the indent, the "sub" before it and the comment after it. The
  // blank line belongs to the section and is kept.
  EXPECT_EQ(sections[kOnInputTest], (std::vector<std::string>{"If 1 Then LogToConsole \"key\"", ""}));
  EXPECT_EQ(sections[kOnInitConfig], (std::vector<std::string>{"G_Frames=0"}));
  // The misspelt header opens nothing, and the next real header starts its own section, so neither
  // gains a line from the other.
  EXPECT_TRUE(sections[kOnFrameDisplay].empty());
  EXPECT_TRUE(sections[kOnControlAction].empty());
  EXPECT_EQ(sections[kOnLayerDisplay], (std::vector<std::string>{"x = 1"}));
}

TEST(ScriptSections, TheMainScriptIsReadFromTheLayoutFolder) {
  ScratchFolder folder("script");
  ScriptSectionLines sections;
  // A marker in the sections shows whether a read touched them: it must survive the failed read
  // and be gone after the successful one.
  sections[kOnInitConfig] = {"kept"};
  EXPECT_FALSE(ReadScriptSections(folder.path(), sections));
  EXPECT_EQ(sections[kOnInitConfig], (std::vector<std::string>{"kept"}));
  folder.Write("OMBRIX.VBS", "OmbrixEvent OnControlAction\r\na = 1\r\nend OmbrixEvent\r\n");
  EXPECT_TRUE(ReadScriptSections(folder.path(), sections));
  // A successful read replaces the whole set, so a section the script lacks ends up empty instead
  // of keeping its old lines.
  EXPECT_TRUE(sections[kOnInitConfig].empty());
  EXPECT_EQ(sections[kOnControlAction], (std::vector<std::string>{"a = 1"}));
}

}  // namespace
}  // namespace ombrix::editor

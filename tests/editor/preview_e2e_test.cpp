// The previews end to end: the editor's model writes the temporary layout and starts the
// real front end (headless) on the demo installation's preview screen; the front end's
// last frame shows the edited layout, turned for the vertical previews, and the temporary
// layout is gone once the front end has ended.
#include "editor/model/front_end_preview.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "editor/model/editor_error.h"
#include "editor/model/layout_document.h"
#include "platform/video/picture.h"
#include "tests/e2e/e2e_support.h"
#include "tests/editor/editor_test_support.h"
#include "tests/editor/front_end_installation.h"

namespace ombrix::editor {
namespace {

namespace stdfs = std::filesystem;

constexpr uint16_t kRed565 = 0xF800;

std::string ProgramsFolder() { return stdfs::path(OMBRIX_BINARY).parent_path().string(); }

// Waits for the preview's front end to end and its temporary layout to be deleted.
bool PreviewEnded(const FrontEndPreview& preview, const std::string& temporary) {
  if (!preview.Process().Wait(30000)) return false;
  for (int i = 0; i < 200 && stdfs::exists(temporary); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return !stdfs::exists(temporary);
}

// Shows `object` on top at `rect` with a red picture `file` of the layout folder.
void ShowRedPicture(TLayoutObject& object, const ItemRect& rect, const std::string& folder, const std::string& file) {
  object.visible = true;
  object.layer = 38;
  object.left = rect.left;
  object.top = rect.top;
  object.width = rect.right - rect.left;
  object.height = rect.bottom - rect.top;
  object.usetransparentcolor = false;
  object.imagefilename = file;
  editor_test::WriteSolidPng(folder + "/" + file, 10, 8, 0xFF0000);
}

// The box of the red pixels of a frame.
struct Box {
  int left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
};
Box RedBox(const video::Picture& frame) {
  Box box;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (frame.At(x, y) != kRed565) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    }
  }
  return box;
}

TEST(FrontEndPreview, TheFrontEndShowsTheEditedLayoutAndTheTemporaryLayoutGoes) {
  const editor_test::DemoCopy demo("preview");
  const std::string& home = demo.path();
  const std::string frames = home + "/frames";
  stdfs::create_directories(frames);
  editor_test::PreviewEnvironment environment(frames);
  const std::string layoutFolder = home + "/Layouts/Arcade/";  // as taken from the opened file
  const std::string saved = e2e::ReadFile(layoutFolder + "Layout.cfg");

  LayoutDocument layout;
  layout.LoadLayout(layoutFolder + "Layout.cfg");
  layout.BuildObjectsFromLines();
  // The edit: a red picture on top of everything at 300,200, 100 x 80.
  ShowRedPicture(layout.Object(kImage1 + 6), {300, 200, 400, 280}, layoutFolder, "edited.png");

  FrontEndPreview preview(ProgramsFolder());
  preview.Run(PreviewKind::Horizontal, layout, layoutFolder, home);
  const std::string temporary = layoutFolder + "tmplayout.cfg";
  EXPECT_EQ(preview.StartedArgv(), (std::vector<std::string>{OMBRIX_BINARY, "-preview:" + temporary}));
  ASSERT_TRUE(PreviewEnded(preview, temporary));
  EXPECT_EQ(preview.Process().ExitCode(), 0u);

  const std::optional<video::Picture> frame = video::LoadPicture(frames + "/frame.png");
  ASSERT_TRUE(frame.has_value());
  ASSERT_EQ(frame->width, 640);
  const Box red = RedBox(*frame);
  EXPECT_EQ(red.left, 300);
  EXPECT_EQ(red.top, 200);
  EXPECT_EQ(red.right, 400);
  EXPECT_EQ(red.bottom, 280);
  EXPECT_EQ(e2e::ReadFile(layoutFolder + "Layout.cfg"), saved);
  EXPECT_FALSE(stdfs::exists(home + "/DONT_TOUCH_GLOBAL.CFG"));  // only the vertical previews write it
}

TEST(FrontEndPreview, VerticalPreviewsWriteTheLandscapeResolutionAndTurnTheFrame) {
  const editor_test::DemoCopy demo("vertical preview");
  const std::string& home = demo.path();
  const std::string frames = home + "/frames";
  stdfs::create_directories(frames);
  editor_test::PreviewEnvironment environment(frames);
  const std::string layoutFolder = home + "/Layouts/Tall";
  stdfs::create_directories(layoutFolder);

  // A 480 x 640 layout with a red block in its top-left corner, on black.
  LayoutDocument layout;
  layout.Header.resolutionX = 480;
  layout.Header.resolutionY = 640;
  layout.CreateDefaultObjects();
  ShowRedPicture(layout.Object(kImage1), {0, 0, 120, 60}, layoutFolder, "block.png");

  struct Case {
    PreviewKind kind;
    const char* option;
    Box red;  // where the corner block lands in the turned 640 x 480 frame
  };
  const Case cases[] = {
      {PreviewKind::VerticalLeft, "-O:2", {580, 0, 640, 120}},   // turned clockwise
      {PreviewKind::VerticalRight, "-O:3", {0, 360, 60, 480}},   // counter-clockwise
  };
  FrontEndPreview preview(ProgramsFolder());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    stdfs::remove(frames + "/frame.png");
    preview.Run(c.kind, layout, layoutFolder, home);
    const std::string temporary = layoutFolder + "/tmplayout.cfg";
    EXPECT_EQ(preview.StartedArgv(),
              (std::vector<std::string>{OMBRIX_BINARY, c.option, "-preview:" + temporary}));
    EXPECT_EQ(e2e::ReadFile(home + "/DONT_TOUCH_GLOBAL.CFG"), "RESOLUTIONX=640\r\nRESOLUTIONY=480\r\n");
    ASSERT_TRUE(PreviewEnded(preview, temporary));
    const std::optional<video::Picture> frame = video::LoadPicture(frames + "/frame.png");
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->width, 640);
    EXPECT_EQ(frame->height, 480);
    const Box red = RedBox(*frame);
    EXPECT_EQ((std::array{red.left, red.top, red.right, red.bottom}),
              (std::array{c.red.left, c.red.top, c.red.right, c.red.bottom}));
  }
  // A horizontal preview leaves the resolution file of the vertical ones as it is.
  e2e::WriteFile(home, "DONT_TOUCH_GLOBAL.CFG", "RESOLUTIONX=640\r\nRESOLUTIONY=480\r\n");
  preview.Run(PreviewKind::Horizontal, layout, layoutFolder, home);
  ASSERT_TRUE(PreviewEnded(preview, layoutFolder + "/tmplayout.cfg"));
  EXPECT_EQ(e2e::ReadFile(home + "/DONT_TOUCH_GLOBAL.CFG"), "RESOLUTIONX=640\r\nRESOLUTIONY=480\r\n");
}

TEST(FrontEndPreview, AFrontEndThatCannotStartLeavesNoTemporaryLayout) {
  editor_test::ScratchFolder folder("preview no front end");
  LayoutDocument layout;
  layout.CreateDefaultObjects();
  FrontEndPreview preview(folder.File("no programs here"));
  preview.Run(PreviewKind::VerticalRight, layout, folder.path(), folder.path());  // not reported
  EXPECT_TRUE(preview.StartedArgv().empty());
  EXPECT_FALSE(stdfs::exists(folder.File("tmplayout.cfg")));
  // A file that cannot be written stops the preview with the system's text.
  EXPECT_THROW(preview.Run(PreviewKind::Horizontal, layout, folder.File("missing"), folder.path()), EditorError);
}

TEST(FrontEndPreview, TheLargerResolutionValueIsTheWidth) {
  EXPECT_EQ(LandscapeResolution(480, 640), std::make_pair(640, 480));
  EXPECT_EQ(LandscapeResolution(640, 480), std::make_pair(640, 480));
  EXPECT_EQ(PreviewArguments(PreviewKind::Horizontal, "C:\\L\\\\tmplayout.cfg"),
            (std::vector<std::string>{"-preview:C:\\L\\\\tmplayout.cfg"}));
}

}  // namespace
}  // namespace ombrix::editor

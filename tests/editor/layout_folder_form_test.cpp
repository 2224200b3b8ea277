// "Clean,Save and optimize ..." through the main window: the questions about the unused
// files, the backups and the pictures shrunk to their objects with their transparency, and
// the Script page filled from the main script when a layout is opened.
#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <algorithm>
#include <filesystem>

#include "editor/forms/editor_main.h"
#include "tests/editor/editor_form_fixture.h"

namespace {

using namespace ombrix::editor;
using editor_test::EditorWindow;
using editor_test::ScratchFolder;

QString Q(const std::string& path) { return QString::fromStdString(path); }

// An 8 x 6 picture of squares of four colours, half of them half transparent.
QImage Checkers() {
  QImage picture(8, 6, QImage::Format_ARGB32);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int alpha = (x + y) % 2 ? 128 : 255;
      picture.setPixelColor(x, y, QColor(x * 30, y * 40, 200, alpha));
    }
  }
  return picture;
}

QImage Load(const std::string& path) { return QImage(Q(path)).convertToFormat(QImage::Format_ARGB32); }

std::string DeleteQuestion(const ScratchFolder& folder, const std::string& name) {
  return "The  file " + folder.path() + "/" + name + " will be deleted .";
}

const char* const kOptimiseQuestion =
    "Now Ombrix is going to optimize image for performance, this option alter original images in layout folder.";

// The sample layout (image1 at 80 x 60 on image1.png) opened in the window.
struct OpenedSample {
  explicit OpenedSample(const char* name) : folder(name), path(editor_test::SaveSampleLayout(folder)) {
    Checkers().save(Q(folder.File("image1.png")));
    w->OpenLayout(path, false);
  }
  // The command with its first question answered OK, then `answers`.
  void CleanSaveAndOptimise(std::initializer_list<bool> answers) {
    w.prompts().questions.clear();
    w.prompts().confirmAnswers = {true};
    for (bool a : answers) w.prompts().confirmAnswers.push_back(a);
    w->CleanandSave1Click();
  }
  ScratchFolder folder;
  std::string path;
  EditorWindow w;
};

TEST(LayoutFolderForm, TheCleanAsksAboutEachUnusedFileAndDeletesWhatIsAnsweredOk) {
  OpenedSample s("clean form");
  for (const char* file : {"unused.png", "notes.txt", "intro.wav", "Custom0.omb", "Ombrix.vbs", "loading.png",
                           "tmplayout.cfg", "preview.bmp"}) {
    s.folder.Write(file, "x");
  }
  // Delete notes.txt, keep tmplayout.cfg, delete unused.png; no optimisation.
  s.CleanSaveAndOptimise({true, false, true, false});
  EXPECT_EQ(s.w.prompts().questions,
            (std::vector<std::string>{"Clean layout folder by deleting unused files and Save " + s.folder.path() +
                                          "/layout.cfg?",
                                      DeleteQuestion(s.folder, "notes.txt"),
                                      DeleteQuestion(s.folder, "tmplayout.cfg"),
                                      DeleteQuestion(s.folder, "unused.png"), kOptimiseQuestion}));
  EXPECT_FALSE(std::filesystem::exists(s.folder.File("notes.txt")));
  EXPECT_TRUE(std::filesystem::exists(s.folder.File("tmplayout.cfg")));
  EXPECT_FALSE(std::filesystem::exists(s.folder.File("unused.png")));
  for (const char* kept : {"intro.wav", "Custom0.omb", "Ombrix.vbs", "loading.png", "preview.bmp", "image1.png"}) {
    EXPECT_TRUE(std::filesystem::exists(s.folder.File(kept))) << kept;
  }
  EXPECT_FALSE(std::filesystem::exists(s.folder.File("original_image1.png")));
  EXPECT_FALSE(s.w->CleanFolder);
  EXPECT_TRUE(s.w.prompts().messages.empty());
}

TEST(LayoutFolderForm, OptimisationKeepsTheFirstFormAsBackupAndScalesWithItsAlpha) {
  OpenedSample s("optimise form");
  const std::string original = s.folder.Read("image1.png");
  s.CleanSaveAndOptimise({true});
  EXPECT_EQ(s.w.prompts().questions.back(), kOptimiseQuestion);
  EXPECT_EQ(s.folder.Read("original_image1.png"), original);
  QImage scaled = Load(s.folder.File("image1.png"));
  ASSERT_EQ(scaled.size(), QSize(80, 60));
  EXPECT_EQ(QImage(Q(s.folder.File("image1.png"))).hasAlphaChannel(), true);
  int lowest = 255, highest = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 80; ++x) {
      lowest = std::min(lowest, qAlpha(scaled.pixel(x, y)));
      highest = std::max(highest, qAlpha(scaled.pixel(x, y)));
    }
  }
  EXPECT_EQ(lowest, 128);  // the half transparent squares stay so
  EXPECT_EQ(highest, 255);

  // Back at the picture's own size: the first form comes back exactly, not a blur of the
  // scaled one; the backup (which the clean offers like any unused file) stays the first form.
  s.w->Layout().Object(kImage1).width = 8;
  s.w->Layout().Object(kImage1).height = 6;
  s.CleanSaveAndOptimise({false, true});
  EXPECT_EQ(s.w.prompts().questions[1], DeleteQuestion(s.folder, "original_image1.png"));
  EXPECT_EQ(Load(s.folder.File("image1.png")), Checkers());
  EXPECT_EQ(s.folder.Read("original_image1.png"), original);

  // A picture put there since is scaled as it is now.
  QImage green(20, 10, QImage::Format_RGB32);
  green.fill(QColor(0, 255, 0));
  green.save(Q(s.folder.File("image1.png")));
  s.w->Layout().Object(kImage1).width = 40;
  s.CleanSaveAndOptimise({false, true});
  scaled = Load(s.folder.File("image1.png"));
  ASSERT_EQ(scaled.size(), QSize(40, 6));
  EXPECT_EQ(scaled.pixelColor(20, 3), QColor(0, 255, 0));
  EXPECT_EQ(s.folder.Read("original_image1.png"), original);
}

TEST(LayoutFolderForm, APictureNeededAtTwoSizesIsLeftAlone) {
  OpenedSample s("optimise shared");
  TLayoutObject& other = s.w->Layout().Object(kCustom3);
  other.imagefilename = "image1.png";  // 60 x 40, image1 is 80 x 60
  const std::string before = s.folder.Read("image1.png");
  s.CleanSaveAndOptimise({true});
  EXPECT_EQ(s.folder.Read("image1.png"), before);
  EXPECT_FALSE(std::filesystem::exists(s.folder.File("original_image1.png")));
}

TEST(LayoutFolderForm, APictureThatIsNoPngStopsTheOptimisationAfterTheSave) {
  OpenedSample s("optimise broken");
  s.folder.Write("image1.png", "not a picture");
  std::filesystem::remove(s.path);
  s.CleanSaveAndOptimise({true});
  ASSERT_EQ(s.w.prompts().errors.size(), 1u);
  EXPECT_NE(s.w.prompts().errors[0].find("Portable Network Graphics"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(s.folder.File("layout.cfg")));  // the layout was written first
}

TEST(LayoutFolderForm, OpeningALayoutFillsTheScriptPage) {
  ScratchFolder folder("script page");
  const std::string path = editor_test::SaveSampleLayout(folder);
  folder.Write("ombrix.vbs",
               "OmbrixDef GlobalVariables\r\n  integer G_Frames;\r\nend OmbrixDef\r\n"
               "sub OmbrixEvent OnInputTest\r\nLogToConsole \"key\"\r\nend OmbrixEvent\r\n");
  EditorWindow w({Q(path)});
  EXPECT_FALSE(w->PageControl1->isTabVisible(1));
  EXPECT_EQ(w->ListBox1->count(), 3828);
  EXPECT_EQ(w->ListBox1->item(1)->text().toStdString(), "RESOLUTIONX=640");
  EXPECT_EQ(w->ScriptMemos[kGlobalVariables]->toPlainText().toStdString(), "  integer G_Frames;");
  EXPECT_EQ(w->ScriptMemos[kOnInputTest]->toPlainText().toStdString(), "LogToConsole \"key\"");
  EXPECT_EQ(w->ScriptMemos[kOnInputTest]->objectName().toStdString(), "MemoOnInputTest");
  // A layout without a main script leaves the memos as they were.
  ScratchFolder other("script page other");
  w->OpenLayout(editor_test::SaveSampleLayout(other), false);
  EXPECT_EQ(w->ScriptMemos[kOnInputTest]->toPlainText().toStdString(), "LogToConsole \"key\"");
}

}  // namespace

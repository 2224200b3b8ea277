// The Trajectory menu through the main window: the recorder's modes with clicks on the
// overlay and its save; the trajectory tool's pages, its loading and saving and its
// transfer buttons.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "editor/forms/editor_main.h"
#include "editor/forms/palette.h"
#include "editor/forms/trajectory_overlay.h"
#include "editor/forms/trajectory_tool_dlg.h"
#include "platform/fs/fs.h"
#include "tests/editor/editor_form_fixture.h"

namespace {

using namespace ombrix::editor;
using editor_test::EditorWindow;
using editor_test::ScratchFolder;
using Lines = std::vector<std::string>;

// The Trajectory menu's entries and the overlay, in the recorder's table order.
std::array<bool, 6> MenuState(TEditorMain& w) {
  return {w.StartEdition1->isEnabled(), w.StopEdition1->isEnabled(), w.SaveTrajectory1->isEnabled(),
          w.Cancel1->isEnabled(),       w.rajectoryTool1->isEnabled(), w.PaintBox1->isVisible()};
}

// The position is relative to the widget's own corner, so on the overlay these are the numbers
// that end up in the recorded lines.
void Click(QWidget* widget, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mouseClick(widget, button, {}, QPoint(x, y));
}

TEST(TrajectoryRecorderForm, ClicksOnTheOverlayAreSavedWithTheirCompanion) {
  ScratchFolder folder("recorder form");
  EditorWindow w;  // no layout needed
  EXPECT_EQ(MenuState(*w), (std::array{true, false, false, false, true, false}));
  w->StartEdition1->trigger();
  // While recording, only Stop is enabled and the overlay is shown; the tool stays disabled until
  // the mode has ended.
  EXPECT_EQ(MenuState(*w), (std::array{false, true, false, false, false, true}));
  EXPECT_EQ(w.prompts().messages.back(),
            "Click on the layout to define each point of the trajectory  you want define in the right order.");
  Click(w->PaintBox1, 10, 20);
  Click(w->PaintBox1, 30, 40);
  Click(w->PaintBox1, 99, 99, Qt::RightButton);
  w->StopEdition1->trigger();
  EXPECT_EQ(MenuState(*w), (std::array{false, false, true, true, false, true}));
  EXPECT_EQ(w.prompts().messages.back(),
            "Now, click on \"Save Trajectory\" or \"Cancel\" to go back to the normal mode.");
  Click(w->PaintBox1, 50, 60);  // still recorded
  // The left clicks at 10,20, 30,40 and 50,60 leave three marks; the right click at 99,99 leaves
  // none.
  EXPECT_EQ(w->PaintBox1->Marks().size(), 3);

  // A file that cannot be written: the error, and the mode stays.
  w.prompts().saveFiles = {folder.File("missing/x.traj"), folder.File("path.traj")};
  // This takes the first scripted name, whose folder does not exist. The second trigger below
  // takes path.traj, so the retry works on the points kept from before the failure.
  w->SaveTrajectory1->trigger();
  EXPECT_EQ(w.prompts().errors.size(), 1u);
  EXPECT_EQ(MenuState(*w), (std::array{false, false, true, true, false, true}));
  w->SaveTrajectory1->trigger();
  EXPECT_EQ(folder.Read("path.traj"),
            "//x,y,width,height,layersX\r\n10,20,0,0,-1;\r\n30,40,0,0,-1;\r\n50,60,0,0,-1;\r\n");
  // The companion holds the x,y pairs in click order, then a count one above the number of points:
  // three points give 4, the number of lines in path.traj with its header.
  EXPECT_EQ(folder.Read("path.traj.c"), "{10,20,30,40,50,60,}{4}\r\n");
  EXPECT_EQ(w.prompts().messages.back(), "Trajectory Saved in :" + folder.File("path.traj"));
  // ScriptedPrompts joins filter, " ." and suffix, so the bare dot at the end means that the
  // recorder passes an empty suffix.
  EXPECT_EQ(w.prompts().fileFilters.back(), "Trajectory File(*.traj) .");
  EXPECT_EQ(MenuState(*w), (std::array{true, false, false, false, true, false}));
}

TEST(TrajectoryRecorderForm, ACancelledSaveDialogEndsTheModeAndDiscardsThePoints) {
  EditorWindow w;
  w->StartEdition1->trigger();
  Click(w->PaintBox1, 5, 5);
  w->StopEdition1->trigger();
  const std::size_t messages = w.prompts().messages.size();
  // With saveFiles empty the prompt returns an empty name, which counts as a cancel. Unlike a
  // failed write, this leaves the mode, and no message is added.
  w->SaveTrajectory1->trigger();  // no file chosen
  EXPECT_EQ(w.prompts().messages.size(), messages);
  EXPECT_EQ(MenuState(*w), (std::array{true, false, false, false, true, false}));
  EXPECT_TRUE(w->PaintBox1->Marks().isEmpty());
  w->StartEdition1->trigger();
  // The click at 5,5 must not come back in the next recording, which begins with the header line
  // alone.
  EXPECT_EQ(w->Recorder.RecordedLines(), (Lines{"//x,y,width,height,layersX"}));
}

// The tool on its own, its prompts scripted.
struct Tool {
  // The prompts must stay declared before the dialog: members are built in this order and
  // destroyed in reverse, so the reference the dialog is given is valid for its whole life.
  editor_test::ScriptedPrompts prompts;
  TTrajectoryToolDlg dialog{prompts};
};

TEST(TrajectoryToolForm, TheGeneratorsFillTheMemo) {
  Tool t;
  TTrajectoryToolDlg& d = t.dialog;
  d.SpinEditStartX->setValue(10);
  d.SpinEditStartY->setValue(10);
  d.SpinEditEndX->setValue(0);
  d.SpinEditEndY->setValue(20);
  d.SpinEditStepX->setValue(3);
  d.SpinEditStepY->setValue(0);  // becomes 1
  d.SpinEditStartWidth->setValue(32);
  d.SpinEditStartHeight->setValue(16);
  d.btGenerateLine->click();
  EXPECT_EQ(d.SpinEditStepY->value(), 1);
  const Lines lines = TTrajectoryToolDlg::LinesOf(d.MemoTrajectory);
  // y needs ten steps of 1 from 10 to 20, which makes 11 points with the start. x runs down by 3
  // (10, 7, 4, 1) and would then pass its end, so it is held at 0, as the last line shows.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[1], "7,11,32,16,-1");
  EXPECT_EQ(lines.back(), "0,20,32,16,-1");

  ScratchFolder folder("penner form");
  const std::string previous = ombrix::fs::GetCurrentFolder();
  // The current folder belongs to the whole process, so it is put back right after the click;
  // otherwise later tests would run in this test's folder.
  ombrix::fs::SetCurrentFolder(folder.path());
  d.SpinEditPennerEndX->setValue(100);
  d.SpinEditPennerEndY->setValue(-100);
  d.ComboPennerX->setCurrentIndex(2);  // Quadratic
  d.ComboPennerY->setCurrentIndex(1);  // Linear
  d.SpinEditDuration->setValue(80);
  d.btGeneratePenner->click();
  ombrix::fs::SetCurrentFolder(previous);
  // A duration of 80 gives five lines, at 0, 25, 50, 75 and 100 percent. The quadratic x eases in
  // and out: 100 * 2 * 0.25 * 0.25 = 12.5 is rounded to 13, and its mirror 87.5 to 88. The linear
  // y moves by -25 a line.
  EXPECT_EQ(TTrajectoryToolDlg::LinesOf(d.MemoTrajectory),
            (Lines{"0,0,0,0,-1", "13,-25,0,0,-1", "50,-50,0,0,-1", "88,-75,0,0,-1", "100,-100,0,0,-1"}));
}

TEST(TrajectoryToolForm, TransferButtonsCopyResultsAndBringTheirPageForward) {
  Tool t;
  TTrajectoryToolDlg& d = t.dialog;
  const Lines lines = {"//c", "1,2,3,4,-1"};
  struct Case {
    QPushButton* button;
    // Puts the lines into the list or memo that the button copies from.
    std::function<void()> fill;
    // The lists that must hold the same lines after the click; some buttons feed both the rotation
    // and the zooming source.
    std::vector<QListWidget*> targets;
    // The page expected in front after the click.
    int page;
  };
  const Case cases[] = {
      {d.btGeneratorToRotation, [&] { TTrajectoryToolDlg::Show(d.MemoTrajectory, lines); },
       {d.ListBoxSourceForRot, d.ListBoxSourceForZooming}, TTrajectoryToolDlg::kRotationPage},
      {d.btRotationToZoom, [&] { TTrajectoryToolDlg::Show(d.ListBoxDestForRot, lines); },
       {d.ListBoxSourceForZooming}, TTrajectoryToolDlg::kZoomingPage},
      {d.btZoomToRotation, [&] { TTrajectoryToolDlg::Show(d.ListBoxDestForZooming, lines); },
       {d.ListBoxSourceForRot}, TTrajectoryToolDlg::kGeneratorPage},
      {d.btMergeToRotation, [&] { TTrajectoryToolDlg::Show(d.ListBoxMergeDest, lines); },
       {d.ListBoxSourceForRot, d.ListBoxSourceForZooming}, TTrajectoryToolDlg::kSynchronisationPage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button->text().toStdString());
    // Each case starts with empty targets and with the editor page in front, which no case
    // expects, so a button that does nothing cannot pass on what the case before it left behind.
    d.ListBoxSourceForRot->clear();
    d.ListBoxSourceForZooming->clear();
    d.PageControl->setCurrentIndex(TTrajectoryToolDlg::kEditorPage);
    c.fill();
    c.button->click();
    for (QListWidget* target : c.targets) EXPECT_EQ(TTrajectoryToolDlg::LinesOf(target), lines);
    EXPECT_EQ(d.PageControl->currentIndex(), c.page);
  }
}

TEST(TrajectoryToolForm, LoadedRecordingsAreZoomedRotatedAndSaved) {
  ScratchFolder folder("tool files");
  folder.Write("rec.traj", "//x,y,width,height,layersX\r\n10,20,0,0,-1;\r\n30,40,0,0,-1;\r\n");
  Tool t;
  TTrajectoryToolDlg& d = t.dialog;
  t.prompts.files = {folder.File("rec.traj")};
  d.btLoadForZooming->click();
  d.SpinEditZoomStartWidth->setValue(10);
  d.SpinEditZoomStartHeight->setValue(10);
  d.SpinEditZoomEndWidth->setValue(50);
  d.SpinEditZoomEndHeight->setValue(30);
  d.btZoom->click();
  EXPECT_TRUE(t.prompts.errors.empty());
  // The first point gets the start size and the last one the end size. The header line passes
  // through unchanged, and the semicolons of the recording are kept.
  EXPECT_EQ(TTrajectoryToolDlg::LinesOf(d.ListBoxDestForZooming),
            (Lines{"//x,y,width,height,layersX", "10,20,10,10,-1;", "30,40,50,30,-1;"}));
  d.btZoomToRotation->click();
  d.SpinEditStartAngle->setValue(-359);
  d.SpinEditFinalAngle->setValue(1);
  d.btRotationStartToEnd->click();
  // The angle replaces the last field, from -359 on the first point to 1 on the last. Here the
  // closing semicolons are gone, unlike in the zoomed lines.
  EXPECT_EQ(TTrajectoryToolDlg::LinesOf(d.ListBoxDestForRot),
            (Lines{"//x,y,width,height,layersX", "10,20,10,10,-359", "30,40,50,30,1"}));

  // Saving over a file asks first; Cancel keeps it, OK replaces it.
  folder.Write("out.traj", "old\r\n");
  t.prompts.saveFiles = {folder.File("out.traj"), folder.File("out.traj")};
  // The answers are used in order, one for each save: the first click is refused, the second
  // accepted. With this queue empty, Confirm would answer yes and the file would be overwritten at
  // once.
  t.prompts.confirmAnswers = {false, true};
  d.btSaveRot->click();
  EXPECT_EQ(folder.Read("out.traj"), "old\r\n");
  d.btSaveRot->click();
  EXPECT_EQ(folder.Read("out.traj"), "//x,y,width,height,layersX\r\n10,20,10,10,-359\r\n30,40,50,30,1\r\n");
  EXPECT_EQ(t.prompts.questions,
            (Lines{"File" + folder.File("out.traj") + " already exists! Overwrite?",
                   "File" + folder.File("out.traj") + " already exists! Overwrite?"}));
  // One message for two clicks: the refused save reports nothing.
  EXPECT_EQ(t.prompts.messages, (Lines{"Saved!"}));
  EXPECT_EQ(t.prompts.fileFilters.back(), "Trajectory file (*.traj) .traj");
}

TEST(TrajectoryToolForm, ParallaxFactorsAndConversionErrors) {
  Tool t;
  TTrajectoryToolDlg& d = t.dialog;
  // The factors are shown with a decimal comma; 0,75 is 480/640 and 1,333333 is 640/480.
  EXPECT_EQ(d.EditFactorX->text().toStdString(), "0,75");
  EXPECT_EQ(d.EditFactorY->text().toStdString(), "1,333333");
  EXPECT_TRUE(d.CheckBoxClockWise->isChecked());
  EXPECT_EQ(d.ComboPennerX->currentText().toStdString(), "None");
  TTrajectoryToolDlg::Show(d.ListBoxSource, {"640,480,100,100,-1", "bad", "1,1,1,1,1"});
  d.btApplyFactor->click();
  // 640 * 0.75 = 480 and 480 * 1.333333 is rounded to 640; the size 100 x 100 becomes 75 x 133.
  // The conversion stops at the bad line: the result before it stays, and the valid line after it
  // is not converted.
  EXPECT_EQ(TTrajectoryToolDlg::LinesOf(d.ListBoxDest), (Lines{"480,640,75,133,-1"}));
  EXPECT_EQ(t.prompts.errors, (Lines{"'bad' is not a valid integer value"}));
  d.EditFactorX->setText(QStringLiteral("two"));
  d.btApplyFactor->click();
  // A factor that cannot be read leaves the destination empty, so the result of the earlier click
  // does not remain beside the error.
  EXPECT_TRUE(TTrajectoryToolDlg::LinesOf(d.ListBoxDest).empty());
  EXPECT_EQ(t.prompts.errors.back(), "'two' is not a valid floating point value");
  TTrajectoryToolDlg::Show(d.ListBoxSource, {"100,300,80,60,-1"});
  d.CheckBoxYPlusH->setChecked(true);
  d.btApplyOffset->click();
  EXPECT_EQ(TTrajectoryToolDlg::LinesOf(d.ListBoxDest), (Lines{"80,230,160,30,-1"}));
}

TEST(TrajectoryToolForm, SynchronisationStepsFollowTheLoadedReference) {
  ScratchFolder folder("tool sync");
  folder.Write("ref.traj", "a\r\nb\r\nc\r\n");
  folder.Write("sync.traj", "5,5,0,0,-1\r\n");
  Tool t;
  TTrajectoryToolDlg& d = t.dialog;
  // The prompts hand these names out in order, so the reference has to be loaded before the
  // trajectory to synchronise.
  t.prompts.files = {folder.File("ref.traj"), folder.File("sync.traj")};
  d.btLoadReference->click();
  // Steps count from 0, so three reference lines give 2 as the highest step, and loading selects
  // it.
  EXPECT_EQ(d.SpinEditReferenceStep->maximum(), 2);
  EXPECT_EQ(d.SpinEditReferenceStep->value(), 2);
  d.btLoadToSync->click();
  d.btSynchronise->click();
  // Step 2 puts 2 + 1 = 3 filler lines before the trajectory, one for each of the steps 0 to 2.
  EXPECT_EQ(TTrajectoryToolDlg::LinesOf(d.ListBoxResultingTraj),
            (Lines{"-1000,-1000,0,0,0", "-1000,-1000,0,0,0", "-1000,-1000,0,0,0", "5,5,0,0,-1"}));
  // An empty reference: the step is -1 and no filler line goes before the trajectory.
  folder.Write("empty.traj", "");
  t.prompts.files = {folder.File("empty.traj")};
  d.btLoadReference->click();
  ASSERT_EQ(d.ListBoxRefTraj->count(), 0);
  EXPECT_EQ(d.SpinEditReferenceStep->value(), -1);
  // The trajectory loaded earlier is still in place. Step -1 gives -1 + 1 = 0 fillers, and the
  // earlier result is replaced, not extended.
  d.btSynchronise->click();
  EXPECT_EQ(TTrajectoryToolDlg::LinesOf(d.ListBoxResultingTraj), (Lines{"5,5,0,0,-1"}));
  // Merging appends; Clear empties the destination.
  TTrajectoryToolDlg::Show(d.ListBoxMergeSource, {"1,1,1,1,1"});
  d.btAddToDest->click();
  d.btAddToDest->click();
  EXPECT_EQ(TTrajectoryToolDlg::LinesOf(d.ListBoxMergeDest), (Lines{"1,1,1,1,1", "1,1,1,1,1"}));
  d.btClearMerge->click();
  EXPECT_EQ(d.ListBoxMergeDest->count(), 0);
}

TEST(TrajectoryToolForm, TheEditorPageLoadsAndSavesItsText) {
  ScratchFolder folder("tool editor");
  folder.Write("a.traj", "//c\r\n1,2,3,4,5\r\n");
  Tool t;
  TTrajectoryToolDlg& d = t.dialog;
  t.prompts.files = {folder.File("a.traj")};
  d.btLoadEditor->click();
  // The text edit holds its lines with plain line feeds and shows no empty last line for the
  // file's final line end.
  EXPECT_EQ(d.MemoEditor->toPlainText().toStdString(), "//c\n1,2,3,4,5");
  d.MemoEditor->appendPlainText(QStringLiteral("6,7,8,9,10"));
  t.prompts.saveFiles = {folder.File("b.traj")};
  d.btSaveEditor->click();
  // Saving writes CRLF again and ends the last line with it too, although the text in the memo has
  // no line end there.
  EXPECT_EQ(folder.Read("b.traj"), "//c\r\n1,2,3,4,5\r\n6,7,8,9,10\r\n");
}

TEST(TrajectoryToolForm, TheMainWindowOpensTheToolModally) {
  EditorWindow w;
  QDialog* shown = nullptr;
  // The scripted prompt does not show the dialog; it only passes it to this action, so its address
  // can be kept and compared with the main window's own tool.
  w.prompts().dialogAction = [&](QDialog& dialog) { shown = &dialog; };
  w->rajectoryTool1->trigger();
  EXPECT_EQ(shown, w->TrajectoryToolDlg);
  EXPECT_EQ(w->TrajectoryToolDlg->windowTitle().toStdString(), "Trajectory helper tools");
  EXPECT_EQ(w->TrajectoryToolDlg->PageControl->count(), 7);
}

TEST(TrajectoryToolForm, ThePalettesButtonStartsANewTrajectoryAtTheSelectedObject) {
  ScratchFolder folder("palette tool");
  EditorWindow w({QString::fromStdString(editor_test::SaveSampleLayout(folder))});
  w->SelectObject(kImage1);  // at 100,100, 80 x 60
  std::array<int, 7> values{};
  w.prompts().dialogAction = [&](QDialog& dialog) {
    // The cast to a reference throws if the button opens some other kind of dialog. The values are
    // read in here because this is the moment at which the user would see the tool.
    auto& tool = dynamic_cast<TTrajectoryToolDlg&>(dialog);
    values = {tool.SpinEditEndX->value(),     tool.SpinEditPennerEndX->value(), tool.SpinEditEndY->value(),
              tool.SpinEditPennerEndY->value(), tool.SpinEditEndWidth->value(), tool.SpinEditEndHeight->value(),
              tool.SpinEditStartAngle->value()};
  };
  w->Palette->btTrajTool->click();
  // Left and top fill the end point of both generators, hence 100 four times, followed by the
  // object's width and height and the rotation's start angle.
  EXPECT_EQ(values, (std::array{100, 100, 100, 100, 80, 60, -359}));
}

}  // namespace

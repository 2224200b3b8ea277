// The main window's Trajectory menu: the recorder on the canvas overlay, and the trajectory
// tool.
#include <QAction>

#include "editor/forms/design_canvas.h"
#include "editor/forms/editor_main.h"
#include "editor/forms/trajectory_overlay.h"
#include "editor/forms/trajectory_tool_dlg.h"

using namespace ombrix::editor;

void TEditorMain::ConnectTrajectoryCommands() {
  connect(StartEdition1, &QAction::triggered, this, &TEditorMain::StartEdition1Click);
  connect(StopEdition1, &QAction::triggered, this, &TEditorMain::StopEdition1Click);
  connect(SaveTrajectory1, &QAction::triggered, this, &TEditorMain::SaveTrajectory1Click);
  connect(Cancel1, &QAction::triggered, this, &TEditorMain::Cancel1Click);
  connect(rajectoryTool1, &QAction::triggered, this, &TEditorMain::rajectoryTool1Click);
  connect(PaintBox1, &TTrajectoryOverlay::Pressed, this, &TEditorMain::PaintBox1MouseDown);
}

// Derives the five menu entries and the overlay from the recorder's mode alone. Each handler here
// that changes the mode calls this right after, otherwise the menu would offer commands of the old
// mode.
void TEditorMain::ApplyRecorderMenus() {
  const TrajectoryRecorder::MenuState state = TrajectoryRecorder::MenuFor(Recorder.CurrentMode());
  StartEdition1->setEnabled(state.startEdition);
  StopEdition1->setEnabled(state.stopEdition);
  SaveTrajectory1->setEnabled(state.saveTrajectory);
  Cancel1->setEnabled(state.cancel);
  rajectoryTool1->setEnabled(state.tool);
  if (state.overlayShown) {
    // The overlay takes the canvas's present size each time it is shown, and raise() puts it above
    // its siblings so that it receives the presses.
    PaintBox1->setGeometry(base->rect());
    PaintBox1->show();
    PaintBox1->raise();
  } else {
    PaintBox1->hide();
    PaintBox1->ClearMarks();
  }
}

void TEditorMain::StartEdition1Click() {
  Recorder.StartEdition();
  PaintBox1->ClearMarks();
  ApplyRecorderMenus();
  prompts_->ShowMessage(QStringLiteral(
      "Click on the layout to define each point of the trajectory  you want define in the right order."));
}

void TEditorMain::PaintBox1MouseDown(int x, int y, bool leftButton) {
  // A mark appears only for a press the recorder accepts, so the marks on screen follow its answer
  // and not the raw clicks.
  if (Recorder.Press(x, y, leftButton)) PaintBox1->Mark(x, y);
}

void TEditorMain::StopEdition1Click() {
  Recorder.StopEdition();
  ApplyRecorderMenus();
  prompts_->ShowMessage(
      QStringLiteral("Now, click on \"Save Trajectory\" or \"Cancel\" to go back to the normal mode."));
}

void TEditorMain::SaveTrajectory1Click() {
  if (!Recorder.Recording()) return;
  const QString file = prompts_->SaveFileName(QString(), QStringLiteral("Trajectory File(*.traj)"));
  // An empty name, from a cancelled dialog, skips the writing but still ends the mode below. After
  // a failed write the early return keeps the mode, so the user can try another file.
  if (!file.isEmpty()) {
    // A file that cannot be written ends the command in the stopped mode.
    if (!RunGuarded(*prompts_, [&] { Recorder.SaveTrajectory(NativePath(file)); })) return;
    prompts_->ShowMessage(QStringLiteral("Trajectory Saved in :") + file);
  }
  Recorder.EndMode();
  ApplyRecorderMenus();
}

// Ends the mode without writing; hiding the overlay in ApplyRecorderMenus also clears its marks.
void TEditorMain::Cancel1Click() {
  Recorder.EndMode();
  ApplyRecorderMenus();
}

void TEditorMain::rajectoryTool1Click() { prompts_->RunDialog(*TrajectoryToolDlg); }

// The trajectory tool's commands: each reads its page's controls, runs the operation of the
// model and shows the result; loading, saving and the transfer buttons.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>
#include <functional>

#include "editor/forms/trajectory_tool_dlg.h"
#include "editor/model/editor_error.h"
#include "editor/model/trajectory_tool.h"
#include "platform/fs/fs.h"

using namespace ombrix::editor;

namespace {

// Trajectory lines live in the widgets themselves: LinesOf pulls them out, a model function works
// on them and Show puts the answer into a list or memo. Rotation, zoom and parallax go through
// Transform, which keeps the partial result when a point fails, while loading, saving and the
// eased generator use RunGuarded. A transfer button copies one page's result into another page's
// source with the same LinesOf and Show pair. Loading a reference also sets the range of the step
// that synchronising reads later.
const QString kTrajectoryFilter = QStringLiteral("Trajectory file (*.traj)");

// Runs a transformation of `source` into a result shown in `dest`; a point that does not
// convert stops it with the error shown, the lines already made staying in `dest`.
void Transform(EditorPrompts& prompts, const QListWidget* source, QListWidget* dest,
               const std::function<void(const TrajectoryLines&, TrajectoryLines&)>& operation) {
  // Declared outside the try block and filled by reference, so the lines made before a throw are
  // still there for the handler to show.
  TrajectoryLines result;
  try {
    operation(TTrajectoryToolDlg::LinesOf(source), result);
  } catch (const EditorError& error) {
    TTrajectoryToolDlg::Show(dest, result);
    prompts.ShowError(DisplayText(error.what()));
    return;
  }
  TTrajectoryToolDlg::Show(dest, result);
}

}  // namespace

// Reads the raw bytes Show stored under Qt::UserRole, not the displayed text, so lines keep their
// exact file bytes. An item added to the list without that data would come back as an empty line.
std::vector<std::string> TTrajectoryToolDlg::LinesOf(const QListWidget* list) {
  std::vector<std::string> lines;
  lines.reserve(std::size_t(list->count()));
  for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->data(Qt::UserRole).toByteArray().toStdString());
  return lines;
}

std::vector<std::string> TTrajectoryToolDlg::LinesOf(const QPlainTextEdit* memo) {
  std::vector<std::string> lines;
  QStringList texts = memo->toPlainText().split(QLatin1Char('\n'));
  // Drops one empty piece after a final newline: "a\nb\n" splits into three texts but gives two
  // lines. An empty memo splits into one empty text and so gives no lines.
  if (!texts.isEmpty() && texts.back().isEmpty()) texts.pop_back();
  for (const QString& text : texts) lines.push_back(FileText(text));
  return lines;
}

// Clearing deletes the old items, so pointers to them must not be kept. Each new item adds itself
// to the list through its constructor and is owned by it.
void TTrajectoryToolDlg::Show(QListWidget* list, const std::vector<std::string>& lines) {
  list->clear();
  for (const std::string& line : lines) {
    auto* item = new QListWidgetItem(DisplayText(line), list);
    item->setData(Qt::UserRole, QByteArray::fromStdString(line));
  }
}

// Replaces the whole text, which also resets the memo's undo history. Unlike a list, a memo keeps
// no raw bytes, so LinesOf converts its text back with FileText.
void TTrajectoryToolDlg::Show(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
  QStringList texts;
  for (const std::string& line : lines) texts.push_back(DisplayText(line));
  memo->setPlainText(texts.join(QLatin1Char('\n')));
}

void TTrajectoryToolDlg::btGenerateLineClick() {
  // The steps go through local variables because StraightLine can change them; the values it
  // leaves are written back so the boxes show the steps used.
  int32_t stepX = SpinEditStepX->value(), stepY = SpinEditStepY->value();
  const TrajectoryLines lines =
      StraightLine(SpinEditStartX->value(), SpinEditStartY->value(), SpinEditEndX->value(), SpinEditEndY->value(),
                   stepX, stepY, SpinEditStartWidth->value(), SpinEditStartHeight->value());
  SpinEditStepX->setValue(stepX);
  SpinEditStepY->setValue(stepY);
  Show(MemoTrajectory, lines);
}

// The operation receives the memo's present lines, whereas the straight line generator replaces
// them outright. If it throws, Show is not reached and the memo keeps its text.
void TTrajectoryToolDlg::btGeneratePennerClick() {
  RunGuarded(prompts_, [&] {
    TrajectoryLines memo = LinesOf(MemoTrajectory);
    GenerateEasedTrajectory(SpinEditPennerStartX->value(), SpinEditPennerStartY->value(),
                            SpinEditPennerEndX->value(), SpinEditPennerEndY->value(),
                            ComboPennerX->currentIndex(), ComboPennerY->currentIndex(),
                            SpinEditDuration->value(), memo);
    Show(MemoTrajectory, memo);
  });
}

// Works from the source list and writes to the destination list, so pressing it again with other
// settings starts afresh instead of adding to the last rotation.
void TTrajectoryToolDlg::btRotationEachStepClick() {
  Transform(prompts_, ListBoxSourceForRot, ListBoxDestForRot, [&](const TrajectoryLines& s, TrajectoryLines& r) {
    RotateEachStep(s, SpinEditAngleIncrement->value(), CheckBoxClockWise->isChecked(), r);
  });
}

void TTrajectoryToolDlg::btRotationStartToEndClick() {
  Transform(prompts_, ListBoxSourceForRot, ListBoxDestForRot, [&](const TrajectoryLines& s, TrajectoryLines& r) {
    RotateStartToEnd(s, SpinEditStartAngle->value(), SpinEditFinalAngle->value(), r);
  });
}

void TTrajectoryToolDlg::btZoomClick() {
  Transform(prompts_, ListBoxSourceForZooming, ListBoxDestForZooming,
            [&](const TrajectoryLines& s, TrajectoryLines& r) {
              ZoomTrajectory(s, SpinEditZoomStartWidth->value(), SpinEditZoomStartHeight->value(),
                             SpinEditZoomEndWidth->value(), SpinEditZoomEndHeight->value(),
                             CheckBoxKeepCenter->isChecked(), r);
            });
}

// A cancelled or failed load returns early and leaves the step box as it was. Otherwise the box
// covers the line indexes: 120 lines give a range of 0 to 119, with 119 selected.
void TTrajectoryToolDlg::btLoadReferenceClick() {
  if (!LoadInto(ListBoxRefTraj)) return;
  const int last = ListBoxRefTraj->count() - 1;
  // An empty reference gives 0 to -1 with -1 (no filler line); a box holds no range whose
  // top is below its bottom, so that one is -1 to -1.
  SpinEditReferenceStep->setRange(std::min(0, last), last);
  // Must follow setRange, because a spin box clamps a new value to its current range and a longer
  // reference would otherwise be cut to the old top.
  SpinEditReferenceStep->setValue(last);
}

// The reference contributes just the step number held in the box; its lines are not passed on.
void TTrajectoryToolDlg::btSynchroniseClick() {
  Show(ListBoxResultingTraj, SynchroniseTrajectory(LinesOf(ListBoxTrajToSync), SpinEditReferenceStep->value()));
}

void TTrajectoryToolDlg::btApplyOffsetClick() {
  OffsetOptions options;
  options.addX = SpinEditAddX->value();
  options.addY = SpinEditAddY->value();
  options.addW = SpinEditAddW->value();
  options.addH = SpinEditAddH->value();
  options.addWToX = CheckBoxAddWToX->isChecked();
  options.addHToY = CheckBoxAddHToY->isChecked();
  options.yIsYPlusH = CheckBoxYPlusH->isChecked();
  options.negativeToZero = CheckBoxNegativeToZero->isChecked();
  Transform(prompts_, ListBoxSource, ListBoxDest,
            [&](const TrajectoryLines& s, TrajectoryLines& r) { OffsetTrajectory(s, options, r); });
}

void TTrajectoryToolDlg::btApplyFactorClick() {
  Transform(prompts_, ListBoxSource, ListBoxDest, [&](const TrajectoryLines& s, TrajectoryLines& r) {
    // The factors are parsed inside the operation so that an EditorError from the conversion is
    // reported by Transform. No line has been made by then, so the destination list ends up empty.
    const double factorX = StrToFloat(FileText(EditFactorX->text()));
    const double factorY = StrToFloat(FileText(EditFactorY->text()));
    ScaleTrajectory(s, factorX, factorY, CheckBoxNegativeToZero->isChecked(), r);
  });
}

// Appends the source after the lines already merged, so pressing it twice adds the source twice.
// The order of loading and adding is the order of the merged trajectory.
void TTrajectoryToolDlg::btAddToDestClick() {
  TrajectoryLines lines = LinesOf(ListBoxMergeDest);
  const TrajectoryLines added = LinesOf(ListBoxMergeSource);
  lines.insert(lines.end(), added.begin(), added.end());
  Show(ListBoxMergeDest, lines);
}

void TTrajectoryToolDlg::btClearMergeClick() { ListBoxMergeDest->clear(); }

// Fills both source lists from one reading of the memo, so rotation and zoom start from the same
// lines.
void TTrajectoryToolDlg::btGeneratorToRotationClick() {
  const TrajectoryLines lines = LinesOf(MemoTrajectory);
  Show(ListBoxSourceForRot, lines);
  Show(ListBoxSourceForZooming, lines);
  PageControl->setCurrentIndex(kRotationPage);
}

void TTrajectoryToolDlg::btRotationToZoomClick() {
  Show(ListBoxSourceForZooming, LinesOf(ListBoxDestForRot));
  PageControl->setCurrentIndex(kZoomingPage);
}

void TTrajectoryToolDlg::btZoomToRotationClick() {
  Show(ListBoxSourceForRot, LinesOf(ListBoxDestForZooming));
  PageControl->setCurrentIndex(kGeneratorPage);
}

void TTrajectoryToolDlg::btMergeToRotationClick() {
  const TrajectoryLines lines = LinesOf(ListBoxMergeDest);
  Show(ListBoxSourceForRot, lines);
  Show(ListBoxSourceForZooming, lines);
  PageControl->setCurrentIndex(kSynchronisationPage);
}

std::string TTrajectoryToolDlg::LoadFileName() {
  return NativePath(prompts_.OpenFileName(QString(), kTrajectoryFilter));
}

std::string TTrajectoryToolDlg::SaveFileName() {
  const QString chosen = prompts_.SaveFileName(QString(), kTrajectoryFilter, QStringLiteral("traj"));
  if (chosen.isEmpty()) return {};
  // The existence test uses the same converted path that is returned and written, so the file
  // asked about is the file replaced.
  const std::string path = NativePath(chosen);
  if (ombrix::fs::FileExists(path) &&
      !prompts_.Confirm(QStringLiteral("File") + chosen + QStringLiteral(" already exists! Overwrite?"))) {
    return {};
  }
  return path;
}

// Cancelling skips the read altogether. The file is read completely before Show runs, so a read
// that throws leaves the old lines in the list.
bool TTrajectoryToolDlg::LoadInto(QListWidget* list) {
  const std::string path = LoadFileName();
  return !path.empty() && RunGuarded(prompts_, [&] { Show(list, ReadTrajectoryFile(path)); });
}

bool TTrajectoryToolDlg::LoadInto(QPlainTextEdit* memo) {
  const std::string path = LoadFileName();
  return !path.empty() && RunGuarded(prompts_, [&] { Show(memo, ReadTrajectoryFile(path)); });
}

void TTrajectoryToolDlg::Save(const std::vector<std::string>& lines) {
  const std::string path = SaveFileName();
  if (path.empty()) return;
  // The message depends on the result of RunGuarded, so a write that throws does not claim
  // success.
  if (RunGuarded(prompts_, [&] { WriteTrajectoryFile(path, lines); })) prompts_.ShowMessage(QStringLiteral("Saved!"));
}

void TTrajectoryToolDlg::SaveFrom(QListWidget* list) { Save(LinesOf(list)); }
void TTrajectoryToolDlg::SaveFrom(QPlainTextEdit* memo) { Save(LinesOf(memo)); }

// The trajectory tool's pages and controls.
#include "editor/forms/trajectory_tool_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <climits>

namespace {

// An unbounded whole-number field, 0 at start.
QSpinBox* NumberField(QWidget* parent) {
  // The range is set explicitly because a new QSpinBox accepts only 0 to 99, which would clamp
  // negative or large coordinates.
  auto* spin = new QSpinBox(parent);
  spin->setRange(INT_MIN, INT_MAX);
  spin->setValue(0);
  spin->setMinimumWidth(80);
  return spin;
}

// Source and result lists both come from here, so the two sides of a page share the same minimum
// width. The caller still has to add the list to a layout.
QListWidget* LineList(QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setMinimumWidth(170);
  return list;
}

// Rows of "caption" + field in a grid, two per row.
class FieldGrid {
 public:
  // The grid starts without a parent, so the caller must pass layout() to addLayout, which takes
  // it over. The FieldGrid itself may then go out of scope: the labels and fields belong to
  // `parent`.
  explicit FieldGrid(QWidget* parent) : parent_(parent), grid_(new QGridLayout) {}
  QSpinBox* Add(const char* caption, int row, int column) {
    QSpinBox* spin = NumberField(parent_);
    // Each field takes two grid columns, caption then spin box: column 1 puts the caption in grid
    // column 2 and the field in grid column 3.
    grid_->addWidget(new QLabel(QString::fromLatin1(caption), parent_), row, 2 * column);
    grid_->addWidget(spin, row, 2 * column + 1);
    return spin;
  }
  QGridLayout* layout() { return grid_; }

 private:
  QWidget* parent_;
  QGridLayout* grid_;
};

// The button does nothing until ConnectButtons gives it a handler.
QPushButton* Button(const char* caption, QWidget* parent) {
  return new QPushButton(QString::fromLatin1(caption), parent);
}

// A page's source: its load button over its list.
QVBoxLayout* SourceColumn(const char* caption, QPushButton*& button, QListWidget*& list, QWidget* page) {
  // `button` and `list` are references to the dialog's own pointers, so this call fills the
  // members that ConnectButtons reads later. The stretch of 1 gives spare height to the list and
  // leaves the button at its natural size.
  auto* column = new QVBoxLayout;
  button = Button(caption, page);
  list = LineList(page);
  column->addWidget(button);
  column->addWidget(list, 1);
  return column;
}

// A page's result: its list over its buttons.
QVBoxLayout* ResultColumn(QListWidget*& list, std::initializer_list<std::pair<const char*, QPushButton**>> buttons,
                          QWidget* page) {
  // Buttons come as addresses of the dialog's pointers, since an initializer list cannot hold
  // references. They appear under the list in the order given.
  auto* column = new QVBoxLayout;
  list = LineList(page);
  column->addWidget(list, 1);
  for (const auto& [caption, button] : buttons) {
    *button = Button(caption, page);
    column->addWidget(*button);
  }
  return column;
}

// The order sets the combo box indexes: "None" is 0, "Linear" 1 and "Bounce" 11. A name inserted
// in the middle shifts the indexes after it.
const char* const kEasingNames[] = {"None", "Linear", "Quadratic", "Cubic", "Quartic", "Quintic",
                                    "Sinusoidal", "Exponential", "Circular", "Elastic", "Back", "Bounce"};

}  // namespace

TTrajectoryToolDlg::TTrajectoryToolDlg(ombrix::editor::EditorPrompts& prompts, QWidget* owner)
    : QDialog(owner), prompts_(prompts) {
  setObjectName(QStringLiteral("TrajectoryToolDlg"));
  setWindowTitle(QStringLiteral("Trajectory helper tools"));
  setModal(true);
  resize(900, 540);
  auto* column = new QVBoxLayout(this);
  PageControl = new QTabWidget(this);
  // The order of these calls gives the tab indexes, from 0 for the generator to 6 for the editor.
  PageControl->addTab(BuildGeneratorPage(), QStringLiteral("Trajectory generator"));
  PageControl->addTab(BuildRotationPage(), QStringLiteral("Rotation"));
  PageControl->addTab(BuildZoomingPage(), QStringLiteral("Zooming"));
  PageControl->addTab(BuildSynchronisationPage(), QStringLiteral("Synchronisation"));
  PageControl->addTab(BuildParallaxPage(), QStringLiteral("Parallax trajectory"));
  PageControl->addTab(BuildMergePage(), QStringLiteral("Merge Trajectories"));
  PageControl->addTab(BuildEditorPage(), QStringLiteral("Editor"));
  column->addWidget(PageControl);
  // Has to come after the pages are built: the Build methods create the buttons and lists whose
  // pointers are connected here.
  ConnectButtons();
}

// Two inner tabs, one for straight lines and one for easing functions, stand to the left of a
// single text field. The save button below that field reads the text itself, so edits made there
// by hand are part of what is saved.
QWidget* TTrajectoryToolDlg::BuildGeneratorPage() {
  auto* page = new QWidget(this);
  auto* row = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  GeneratorPages = new QTabWidget(page);

  auto* lines = new QWidget(GeneratorPages);
  auto* linesColumn = new QVBoxLayout(lines);
  FieldGrid lineFields(lines);
  SpinEditStartX = lineFields.Add("Start X :", 0, 0);
  SpinEditStartY = lineFields.Add("Start Y :", 0, 1);
  SpinEditEndX = lineFields.Add("End X :", 1, 0);
  SpinEditEndY = lineFields.Add("End Y :", 1, 1);
  SpinEditStepX = lineFields.Add("Step X", 2, 0);
  SpinEditStepY = lineFields.Add("Step Y", 2, 1);
  SpinEditStartWidth = lineFields.Add("Start W:", 3, 0);
  SpinEditStartHeight = lineFields.Add("Start H :", 3, 1);
  SpinEditEndWidth = lineFields.Add("End W :", 4, 0);
  SpinEditEndHeight = lineFields.Add("End H :", 4, 1);
  SpinEditStep = lineFields.Add("Step ;", 5, 0);
  // These three cannot be typed into while disabled; they stay at 0 unless code sets or enables
  // them.
  for (QSpinBox* spin : {SpinEditEndWidth, SpinEditEndHeight, SpinEditStep}) spin->setEnabled(false);
  linesColumn->addLayout(lineFields.layout());
  btGenerateLine = Button("Generate Trajectory", lines);
  linesColumn->addWidget(btGenerateLine);
  linesColumn->addStretch();
  GeneratorPages->addTab(lines, QStringLiteral("Lines"));

  auto* penner = new QWidget(GeneratorPages);
  auto* pennerColumn = new QVBoxLayout(penner);
  // This tab has its own start and end fields, so values typed on the Lines tab do not carry over
  // by themselves.
  FieldGrid pennerFields(penner);
  SpinEditPennerStartX = pennerFields.Add("Start X :", 0, 0);
  SpinEditPennerStartY = pennerFields.Add("Start Y :", 0, 1);
  SpinEditPennerEndX = pennerFields.Add("End X :", 1, 0);
  SpinEditPennerEndY = pennerFields.Add("End Y :", 1, 1);
  pennerColumn->addLayout(pennerFields.layout());
  auto* easing = new QGridLayout;
  ComboPennerX = new QComboBox(penner);
  ComboPennerY = new QComboBox(penner);
  // Both axes get the same names, so an index means the same easing in either box. A combo box
  // selects the first item added to it, so both start at "None".
  for (QComboBox* combo : {ComboPennerX, ComboPennerY}) {
    for (const char* name : kEasingNames) combo->addItem(QString::fromLatin1(name));
  }
  easing->addWidget(new QLabel(QStringLiteral("Penner for X :"), penner), 0, 0);
  easing->addWidget(ComboPennerX, 0, 1);
  easing->addWidget(new QLabel(QStringLiteral("Penner for Y:"), penner), 1, 0);
  easing->addWidget(ComboPennerY, 1, 1);
  // Made directly rather than through FieldGrid, because it shares the easing grid with the two
  // combo boxes.
  SpinEditDuration = NumberField(penner);
  easing->addWidget(new QLabel(QStringLiteral("Approx. Duration :"), penner), 2, 0);
  easing->addWidget(SpinEditDuration, 2, 1);
  pennerColumn->addLayout(easing);
  btGeneratePenner = Button("Generate Trajectory", penner);
  pennerColumn->addWidget(btGeneratePenner);
  pennerColumn->addStretch();
  GeneratorPages->addTab(penner, QStringLiteral("Penner function"));

  left->addWidget(GeneratorPages);
  row->addLayout(left);
  auto* right = new QVBoxLayout;
  MemoTrajectory = new QPlainTextEdit(page);
  right->addWidget(MemoTrajectory, 1);
  btSaveGenerated = Button("Save new Trajectory", page);
  btGeneratorToRotation = Button("Use a source for rotation or Zooming", page);
  right->addWidget(btSaveGenerated);
  right->addWidget(btGeneratorToRotation);
  // Only the right side has a stretch, so a wider dialog gives its extra width to the text field.
  row->addLayout(right, 1);
  return page;
}

// Source list on the left, controls in the middle, result list on the right. The outer columns
// both have stretch 1 and the middle none, so the lists share the spare width equally.
QWidget* TTrajectoryToolDlg::BuildRotationPage() {
  auto* page = new QWidget(this);
  auto* row = new QHBoxLayout(page);
  row->addLayout(SourceColumn("Load reference Trajectory", btLoadForRot, ListBoxSourceForRot, page), 1);

  auto* controls = new QVBoxLayout;
  // Two separate groups, each with its own button: this one takes an increment and a direction,
  // the next a start and a final angle.
  auto* each = new QGroupBox(page);
  auto* eachColumn = new QVBoxLayout(each);
  FieldGrid eachFields(each);
  SpinEditAngleIncrement = eachFields.Add("Angle Increment", 0, 0);
  eachColumn->addLayout(eachFields.layout());
  CheckBoxClockWise = new QCheckBox(QStringLiteral("Clock Wise"), each);
  // Clockwise is the starting choice; the increment beside it starts at 0, like the other number
  // fields.
  CheckBoxClockWise->setChecked(true);
  eachColumn->addWidget(CheckBoxClockWise);
  btRotationEachStep = Button("Rotation at each step >", each);
  eachColumn->addWidget(btRotationEachStep);
  controls->addWidget(each);
  auto* range = new QGroupBox(page);
  auto* rangeColumn = new QVBoxLayout(range);
  FieldGrid rangeFields(range);
  SpinEditStartAngle = rangeFields.Add("Start Angle :", 0, 0);
  SpinEditFinalAngle = rangeFields.Add("Final Angle :", 1, 0);
  rangeColumn->addLayout(rangeFields.layout());
  btRotationStartToEnd = Button("Rotation from start to end >", range);
  rangeColumn->addWidget(btRotationStartToEnd);
  controls->addWidget(range);
  controls->addStretch();
  row->addLayout(controls);

  // This call also fills btSaveRot and btRotationToZoom.
  row->addLayout(ResultColumn(ListBoxDestForRot,
                              {{"Save new Trajectory", &btSaveRot}, {"Use a source for Zooming", &btRotationToZoom}},
                              page),
                 1);
  return page;
}

// Same three-column arrangement as the rotation page, with its own lists: a trajectory loaded
// there is not shown here until it is loaded or handed over.
QWidget* TTrajectoryToolDlg::BuildZoomingPage() {
  auto* page = new QWidget(this);
  auto* row = new QHBoxLayout(page);
  row->addLayout(SourceColumn("Load reference Trajectory", btLoadForZooming, ListBoxSourceForZooming, page), 1);

  auto* controls = new QVBoxLayout;
  // The fields belong to the page itself, as there is no group box here; their grid sits inside
  // the middle column.
  FieldGrid fields(page);
  SpinEditZoomStartWidth = fields.Add("Start Width :", 0, 0);
  SpinEditZoomStartHeight = fields.Add("Start Height :", 1, 0);
  SpinEditZoomEndWidth = fields.Add("End Width :", 2, 0);
  SpinEditZoomEndHeight = fields.Add("End Height :", 3, 0);
  controls->addLayout(fields.layout());
  // Starts unchecked, unlike the clockwise box of the rotation page.
  CheckBoxKeepCenter = new QCheckBox(QStringLiteral("Keep Center position"), page);
  controls->addWidget(CheckBoxKeepCenter);
  btZoom = Button("Zoom >>", page);
  controls->addWidget(btZoom);
  controls->addStretch();
  row->addLayout(controls);

  row->addLayout(ResultColumn(ListBoxDestForZooming,
                              {{"Save new Trajectory", &btSaveZoom}, {"Use a source for Rotation", &btZoomToRotation}},
                              page),
                 1);
  return page;
}

// The one page with two sources: the reference trajectory and the one to synchronise with it, each
// with its own load button and list.
QWidget* TTrajectoryToolDlg::BuildSynchronisationPage() {
  auto* page = new QWidget(this);
  auto* row = new QHBoxLayout(page);
  row->addLayout(SourceColumn("Load Reference Trajectory", btLoadReference, ListBoxRefTraj, page), 1);
  // The returned column is kept so that the step field and the generate button can be added under
  // its list. The list keeps the spare height, which holds these extra rows at the bottom.
  QVBoxLayout* toSync = SourceColumn("Load Trajectory to synchronise", btLoadToSync, ListBoxTrajToSync, page);
  FieldGrid fields(page);
  SpinEditReferenceStep = fields.Add("reference is at step :", 0, 0);
  toSync->addLayout(fields.layout());
  btSynchronise = Button("Generate >>", page);
  toSync->addWidget(btSynchronise);
  row->addLayout(toSync, 1);

  row->addLayout(ResultColumn(ListBoxResultingTraj, {{"Save resulting Trajectory", &btSaveSync}}, page), 1);
  return page;
}

// The offset group and the factor group stand between one source list and one result list, and
// each has its own apply button.
QWidget* TTrajectoryToolDlg::BuildParallaxPage() {
  auto* page = new QWidget(this);
  auto* row = new QHBoxLayout(page);
  row->addLayout(SourceColumn("Load reference Trajectory", btLoadParallax, ListBoxSource, page), 1);

  auto* controls = new QVBoxLayout;
  auto* offset = new QGroupBox(page);
  auto* offsetColumn = new QVBoxLayout(offset);
  // The group box is the parent, so captions and fields are children of the same widget as the
  // check boxes below them.
  FieldGrid fields(offset);
  SpinEditAddX = fields.Add("Value to Add to X :", 0, 0);
  SpinEditAddY = fields.Add("Value to Add to Y :", 1, 0);
  SpinEditAddW = fields.Add("Value to Add to W :", 2, 0);
  SpinEditAddH = fields.Add("Value to Add to H :", 3, 0);
  offsetColumn->addLayout(fields.layout());
  CheckBoxAddWToX = new QCheckBox(QStringLiteral("Add W to X"), offset);
  CheckBoxAddHToY = new QCheckBox(QStringLiteral("Add H to Y"), offset);
  CheckBoxYPlusH = new QCheckBox(QStringLiteral("Y=Y+H"), offset);
  for (QCheckBox* box : {CheckBoxAddWToX, CheckBoxAddHToY, CheckBoxYPlusH}) offsetColumn->addWidget(box);
  btApplyOffset = Button("Apply ->", offset);
  offsetColumn->addWidget(btApplyOffset);
  controls->addWidget(offset);
  auto* factor = new QGroupBox(page);
  auto* factorGrid = new QGridLayout(factor);
  EditFactorX = new QLineEdit(QStringLiteral("0,75"), factor);
  EditFactorY = new QLineEdit(QStringLiteral("1,333333"), factor);
  factorGrid->addWidget(new QLabel(QStringLiteral("X Factor :"), factor), 0, 0);
  factorGrid->addWidget(EditFactorX, 0, 1);
  factorGrid->addWidget(new QLabel(QStringLiteral("Y Factor :"), factor), 1, 0);
  factorGrid->addWidget(EditFactorY, 1, 1);
  btApplyFactor = Button("Apply Factor >", factor);
  // Row 2, one row high and two columns wide, so the button spans captions and fields.
  factorGrid->addWidget(btApplyFactor, 2, 0, 1, 2);
  controls->addWidget(factor);
  // Placed outside both groups, on the page itself, so it does not belong visually to either apply
  // button.
  CheckBoxNegativeToZero = new QCheckBox(QStringLiteral("Value <0  => 0"), page);
  controls->addWidget(CheckBoxNegativeToZero);
  controls->addStretch();
  row->addLayout(controls);

  row->addLayout(ResultColumn(ListBoxDest, {{"Save new Trajectory", &btSaveParallax}}, page), 1);
  return page;
}

QWidget* TTrajectoryToolDlg::BuildMergePage() {
  auto* page = new QWidget(this);
  auto* row = new QHBoxLayout(page);
  row->addLayout(SourceColumn("Load trajectory", btLoadMerge, ListBoxMergeSource, page), 1);

  auto* controls = new QVBoxLayout;
  // Equal stretches above and below keep the single button centred between the lists.
  controls->addStretch();
  btAddToDest = Button("Add to dest Trajectory >>", page);
  controls->addWidget(btAddToDest);
  controls->addStretch();
  row->addLayout(controls);

  // The clear button empties nothing by itself here; its handler is attached in ConnectButtons, as
  // for the other two.
  row->addLayout(ResultColumn(ListBoxMergeDest,
                              {{"Clear", &btClearMerge},
                               {"Save New Trajectory", &btSaveMerge},
                               {"Use a source for rotation or Zooming", &btMergeToRotation}},
                              page),
                 1);
  return page;
}

// Uses one editable text field instead of a source and a result list, so loading and saving both
// work on the same text.
QWidget* TTrajectoryToolDlg::BuildEditorPage() {
  auto* page = new QWidget(this);
  auto* column = new QVBoxLayout(page);
  MemoEditor = new QPlainTextEdit(page);
  column->addWidget(MemoEditor, 1);
  auto* buttons = new QHBoxLayout;
  btLoadEditor = Button("Load Trajectory", page);
  btSaveEditor = Button("Save Trajectory", page);
  buttons->addWidget(btLoadEditor);
  buttons->addWidget(btSaveEditor);
  buttons->addStretch();
  column->addLayout(buttons);
  return page;
}

void TTrajectoryToolDlg::ConnectButtons() {
  // Takes handlers without parameters; Qt lets them drop the checked state that clicked carries.
  // With `this` as receiver, the connections end with the dialog.
  auto on = [this](QPushButton* button, void (TTrajectoryToolDlg::*handler)()) {
    connect(button, &QPushButton::clicked, this, handler);
  };
  on(btGenerateLine, &TTrajectoryToolDlg::btGenerateLineClick);
  on(btGeneratePenner, &TTrajectoryToolDlg::btGeneratePennerClick);
  on(btRotationEachStep, &TTrajectoryToolDlg::btRotationEachStepClick);
  on(btRotationStartToEnd, &TTrajectoryToolDlg::btRotationStartToEndClick);
  on(btZoom, &TTrajectoryToolDlg::btZoomClick);
  // The reference list has a handler of its own, so its button is left out of the table of loads
  // below. Listing it there as well would run two loads for one click.
  on(btLoadReference, &TTrajectoryToolDlg::btLoadReferenceClick);
  on(btSynchronise, &TTrajectoryToolDlg::btSynchroniseClick);
  on(btApplyOffset, &TTrajectoryToolDlg::btApplyOffsetClick);
  on(btApplyFactor, &TTrajectoryToolDlg::btApplyFactorClick);
  on(btAddToDest, &TTrajectoryToolDlg::btAddToDestClick);
  on(btClearMerge, &TTrajectoryToolDlg::btClearMergeClick);
  on(btGeneratorToRotation, &TTrajectoryToolDlg::btGeneratorToRotationClick);
  on(btRotationToZoom, &TTrajectoryToolDlg::btRotationToZoomClick);
  on(btZoomToRotation, &TTrajectoryToolDlg::btZoomToRotationClick);
  on(btMergeToRotation, &TTrajectoryToolDlg::btMergeToRotationClick);
  // Pairs each plain load button with the list it fills. The pointers are copied here, so a list
  // replaced later would not be followed.
  const std::pair<QPushButton*, QListWidget*> loads[] = {
      {btLoadForRot, ListBoxSourceForRot}, {btLoadForZooming, ListBoxSourceForZooming},
      {btLoadToSync, ListBoxTrajToSync},   {btLoadParallax, ListBoxSource},
      {btLoadMerge, ListBoxMergeSource},
  };
  for (const auto& [button, list] : loads) {
    // The init-capture makes a copy of the structured binding, which older standards do not allow
    // to be captured by its plain name. The copy also outlives the local table.
    connect(button, &QPushButton::clicked, this, [this, list = list] { LoadInto(list); });
  }
  // Saves take the result lists, never the sources, so a loaded trajectory is not what these
  // buttons write.
  const std::pair<QPushButton*, QListWidget*> saves[] = {
      {btSaveRot, ListBoxDestForRot},     {btSaveZoom, ListBoxDestForZooming},
      {btSaveSync, ListBoxResultingTraj}, {btSaveParallax, ListBoxDest},
      {btSaveMerge, ListBoxMergeDest},
  };
  for (const auto& [button, list] : saves) {
    connect(button, &QPushButton::clicked, this, [this, list = list] { SaveFrom(list); });
  }
  // The text fields are connected one by one because the tables above hold QListWidget pointers,
  // and these are QPlainTextEdit. The generator's text has only a save button; the editor's has
  // both.
  connect(btSaveGenerated, &QPushButton::clicked, this, [this] { SaveFrom(MemoTrajectory); });
  connect(btLoadEditor, &QPushButton::clicked, this, [this] { LoadInto(MemoEditor); });
  connect(btSaveEditor, &QPushButton::clicked, this, [this] { SaveFrom(MemoEditor); });
}

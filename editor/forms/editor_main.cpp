// The editor's main window: its components and commands, opening, creating and saving a
// layout, and the canvas redraw.
#include "editor/forms/editor_main.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/path_text.h"
#include "editor/forms/design_canvas.h"
#include "editor/forms/help_box.h"
#include "editor/forms/list_editor_dlg.h"
#include "editor/forms/new_layout_dlg.h"
#include "editor/forms/object_list_box.h"
#include "editor/forms/palette.h"
#include "editor/forms/property_dlg.h"
#include "editor/forms/trajectory_overlay.h"
#include "editor/forms/trajectory_tool_dlg.h"
#include "editor/model/editor_folders.h"
#include "platform/fs/fs.h"
#include "platform/win/program_lookup.h"

using namespace ombrix::editor;

namespace {

// The Objects menu: captions in menu order with the kind each one switches.
struct ObjectEntry {
  const char* caption;
  // Serves both as the argument of ObjectMenuClick and as the index into ObjectActions, so no two
  // entries may share a kind.
  int kind;
};
// Holds just the objects with a caption of their own; the numbered groups of seven are generated
// in BuildMenus.
const ObjectEntry kObjectEntries[] = {
    {"Main Background", kLayout},    {"Text List", kListTxt},        {"Marquee List", kList},
    {"Info Zone", kInfo},            {"Snap", kSnap},                {"Marquee", kMarquee},
    {"Static Custom 0", kCustom0},   {"Static Custom 3", kCustom3},  {"Static Custom 4", kCustom4},
    {"Dynamic Custom 1", kCustom1},  {"Dynamic Custom 2", kCustom2},
};

}  // namespace

// A null `prompts` is replaced by a default EditorPrompts, so prompts_ can be dereferenced
// everywhere. layout_ starts as an empty document rather than null, which lets FillObjectList
// below and the first OpenLayout read it before any layout is open.
TEditorMain::TEditorMain(const QStringList& arguments, std::unique_ptr<EditorPrompts> prompts,
                         QWidget* parent)
    : QMainWindow(parent),
      arguments_(arguments),
      prompts_(prompts ? std::move(prompts) : std::make_unique<EditorPrompts>()),
      layout_(std::make_unique<LayoutDocument>()),
      previews_(std::make_unique<FrontEndPreview>(ombrix::win::ProgramsFolder())) {
  prompts_->SetOwner(this);
  setObjectName(QStringLiteral("EditorMain"));
  setWindowTitle(QStringLiteral("Ombrix Front End / Layout Editor"));
  resize(933, 751);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // The window is already resized, so its own centre is known: at 933 by 751 that is (466, 375).
    // On an available area of 1920 by 1040 at the origin, centred on (959, 519), the window moves
    // to (493, 144).
    move(screen->availableGeometry().center() - rect().center());
  }
  // The full qualification is needed because inside the class the plain name finds the member, not
  // the function.
  FrontEndFolder = ombrix::editor::FrontEndFolder();
  BuildMenus();
  BuildToolbar();
  BuildPanels();
  FillObjectList();
  // The single instances of the dialogs, in the order the program makes them.
  Palette = new TPalette(this);
  PropertyDlg = new TPropertyDlg(*prompts_, this);
  // Takes the palette by reference, so the palette has to be created before it.
  ListEditorDlg = new TListEditorDlg(*Palette, this);
  NewLayoutDlg = new TNewLayoutDlg(*prompts_, this);
  HelpBox = new THelpBox(this);
  TrajectoryToolDlg = new TTrajectoryToolDlg(*prompts_, this);
  ConnectTrajectoryCommands();
}

TEditorMain::~TEditorMain() = default;

void TEditorMain::BuildMenus() {
  QMenu* layoutMenu = menuBar()->addMenu(QStringLiteral("Layout"));
  New1 = layoutMenu->addAction(QStringLiteral("New"), this, &TEditorMain::New1Click);
  Load1 = layoutMenu->addAction(QStringLiteral("Load..."), this, &TEditorMain::Load1Click);
  Save1 = layoutMenu->addAction(QStringLiteral("Save..."), this, &TEditorMain::Save1Click);
  CleanSaveOptimize1 = layoutMenu->addAction(QStringLiteral("Clean,Save and optimize ..."), this,
                                             &TEditorMain::CleanandSave1Click);
  Properties1 = layoutMenu->addAction(QStringLiteral("Properties"), this, &TEditorMain::Properties1Click);

  ObjectsMenu = menuBar()->addMenu(QStringLiteral("Objects"));
  // The kind is captured by value, since the handler runs long after the loops below have ended.
  // Storing the action under its kind lets other code reach the menu entry of an object directly.
  auto addObject = [this](const QString& caption, int kind) {
    QAction* action = ObjectsMenu->addAction(caption, this, [this, kind] { ObjectMenuClick(kind); });
    action->setCheckable(true);
    ObjectActions[kind] = action;
  };
  for (const ObjectEntry& entry : kObjectEntries) addObject(QString::fromLatin1(entry.caption), entry.kind);
  const struct {
    const char* caption;
    int first;
  } sevens[] = {{"Click zone %1", kClickZone1}, {"Picture %1", kImage1},
                {"Scroll Text %1", kScrollText1}, {"Reflection %1", kReflection1}};
  for (const auto& group : sevens) {
    // The caption counts from one and the kind from zero: i = 2 gives "Picture 3" with kind
    // kImage1 + 2. The seven kinds of each group must therefore be consecutive.
    for (int i = 0; i < 7; ++i) addObject(QString::fromLatin1(group.caption).arg(i + 1), group.first + i);
  }

  ImagesMenu = menuBar()->addMenu(QStringLiteral("Images"));
  Defineimageforselectedobject1 = ImagesMenu->addAction(
      QStringLiteral("Define image for selected object"), this, [this] { DefineImage(PictureSlot::Image); });
  Defineselectionimageforselectedobject1 =
      ImagesMenu->addAction(QStringLiteral("Define selection image for selected object"), this,
                            [this] { DefineImage(PictureSlot::Selection); });
  DefineMissingObjectimageforselectedobject1 =
      ImagesMenu->addAction(QStringLiteral("Define \"Missing Object\" image for selected object"), this,
                            [this] { DefineImage(PictureSlot::Missing); });

  ViewMenu = menuBar()->addMenu(QStringLiteral("View"));
  PreviewinOmbrixFE1 = ViewMenu->addAction(QStringLiteral("Preview in OmbrixFE Horizontal"), this,
                                           &TEditorMain::PreviewinOmbrixFE1Click);
  PreviewVertical1 = ViewMenu->addAction(QStringLiteral("Preview in OmbrixFE Vertical <--"), this,
                                         &TEditorMain::PreviewVertical1Click);
  PreviewVertical2 = ViewMenu->addAction(QStringLiteral("Preview in OmbrixFE Vertical -->"), this,
                                         &TEditorMain::PreviewVertical2Click);

  QMenu* trajectory = menuBar()->addMenu(QStringLiteral("Trajectory"));
  // The trajectory actions get no handler here. The constructor calls ConnectTrajectoryCommands at
  // its end, when the overlay and the helper dialog exist as well.
  StartEdition1 = trajectory->addAction(QStringLiteral("Start Edition"));
  StopEdition1 = trajectory->addAction(QStringLiteral("Stop Edition"));
  SaveTrajectory1 = trajectory->addAction(QStringLiteral("Save Trajectory"));
  Cancel1 = trajectory->addAction(QStringLiteral("Cancel"));
  rajectoryTool1 = trajectory->addAction(QStringLiteral("Trajectory Helper Tool"));

  // Without a layout only New, Load and the two trajectory starts work.
  for (QAction* action : {Save1, CleanSaveOptimize1, Properties1, Defineimageforselectedobject1,
                          Defineselectionimageforselectedobject1,
                          DefineMissingObjectimageforselectedobject1, StopEdition1, SaveTrajectory1,
                          Cancel1}) {
    action->setEnabled(false);
  }
  ObjectsMenu->setEnabled(false);
  ViewMenu->setEnabled(false);
  ImagesMenu->setEnabled(false);
}

// These are actions separate from the menu ones, though they run the same handlers. Enabling or
// disabling a command therefore has to be done on both, as EnableLayoutCommands does for Save and
// Properties.
void TEditorMain::BuildToolbar() {
  QToolBar* bar = addToolBar(QStringLiteral("Tools"));
  bar->setObjectName(QStringLiteral("ToolBar"));
  bar->setMovable(false);
  btNew = bar->addAction(QStringLiteral("New Layout"), this, &TEditorMain::New1Click);
  btLoad = bar->addAction(QStringLiteral("Load Layout"), this, &TEditorMain::Load1Click);
  btSave = bar->addAction(QStringLiteral("Save Layout"), this, &TEditorMain::Save1Click);
  btProperties = bar->addAction(QStringLiteral("Layout properties"), this, &TEditorMain::Properties1Click);
  bar->addSeparator();
  btImage = bar->addAction(QStringLiteral("Define Image"), this, [this] { DefineImage(PictureSlot::Image); });
  btImageSelection = bar->addAction(QStringLiteral("Define selection image"), this,
                                    [this] { DefineImage(PictureSlot::Selection); });
  btImageMissing = bar->addAction(QStringLiteral("Define Missing Image"), this,
                                  [this] { DefineImage(PictureSlot::Missing); });
  bar->addSeparator();
  LabelXY = new QLabel(QStringLiteral("( x , y )"), bar);
  LabelXY->setObjectName(QStringLiteral("LabelXY"));
  LabelXY->setMinimumWidth(110);
  LabelXY->setAlignment(Qt::AlignCenter);
  bar->addWidget(LabelXY);
  for (QAction* action : {btSave, btProperties, btImage, btImageSelection, btImageMissing}) {
    action->setEnabled(false);
  }
}

void TEditorMain::BuildPanels() {
  auto* splitter = new QSplitter(this);
  auto* listPanel = new QWidget(splitter);
  auto* column = new QVBoxLayout(listPanel);
  column->setContentsMargins(2, 2, 2, 2);
  ListObjects = new TObjectListBox(listPanel);
  ListObjects->SetDrawItem([this](QPainter& p, const QRect& r, int row) { ListObjectsDrawItem(p, r, row); });
  ListObjects->setEnabled(false);
  column->addWidget(ListObjects, 1);
  // The three buttons stay at the bottom of the panel; the list takes the height above.
  BtIncLayer = new QPushButton(QStringLiteral("Increase Layer"), listPanel);
  BtDecLayer = new QPushButton(QStringLiteral("Decrease Layer"), listPanel);
  btShow = new QPushButton(QStringLiteral("Show/Hide"), listPanel);
  for (QPushButton* button : {BtIncLayer, BtDecLayer, btShow}) {
    button->setEnabled(false);
    column->addWidget(button);
  }
  connect(BtIncLayer, &QPushButton::clicked, this, &TEditorMain::BtIncLayerClick);
  connect(BtDecLayer, &QPushButton::clicked, this, &TEditorMain::BtDecLayerClick);
  connect(btShow, &QPushButton::clicked, this, &TEditorMain::btShowClick);
  // Reacts to the press, before the button is released. The item that Qt passes is dropped here
  // and for the double click, so the handlers receive no row.
  connect(ListObjects, &QListWidget::itemPressed, this, [this] { ListObjectsMouseDown(); });
  connect(ListObjects, &QListWidget::itemDoubleClicked, this, [this] { ListObjectsDblClick(); });
  ListObjects->viewport()->setCursor(Qt::ArrowCursor);

  PageControl1 = new QTabWidget(splitter);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setTabPosition(QTabWidget::South);
  ScrollBox = new QScrollArea(PageControl1);
  // Created without a parent because setWidget hands ownership to the scroll area. With resizing
  // off, the canvas keeps its pixel size and the area scrolls over it.
  base = new TDesignCanvas;
  ScrollBox->setWidget(base);
  ScrollBox->setWidgetResizable(false);
  // The recorder's overlay lies hidden over the canvas.
  PaintBox1 = new TTrajectoryOverlay(base);
  PaintBox1->setGeometry(base->rect());
  PaintBox1->hide();
  PageControl1->addTab(ScrollBox, QStringLiteral("Design"));
  // Must come after the Design tab is added, since the script page hides itself by tab index.
  BuildScriptPage();
  connect(base, &TDesignCanvas::Pressed, this, [this](int x, int y) { baseMouseDown(x, y); });
  connect(base, &TDesignCanvas::Moved, this, [this](int x, int y) { BaseMouseMove(x, y); });
  connect(base, &TDesignCanvas::Released, this, [this](int, int) { baseMouseUp(); });

  splitter->addWidget(listPanel);
  splitter->addWidget(PageControl1);
  // Index 1 is the tab widget, so extra window width goes to the canvas while the object list
  // tends to keep its width.
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({200, 730});
  setCentralWidget(splitter);
}

// Show events come again whenever the window is hidden and reshown, so the flag limits FormShow to
// the first one. It is set before the call because opening a layout can bring up a message, during
// which further events may arrive.
void TEditorMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TEditorMain::FormShow() {
  Palette->show();
  // Exactly one argument is taken as a layout path; with none or several, the editor starts empty.
  if (arguments_.size() == 1) OpenLayout(NativePath(arguments_.front()), true);
}

// Widget rows match the rows of the object list one to one, so a row number is valid in both. The
// match holds until the list changes; after that this must run again.
void TEditorMain::FillObjectList() {
  ListObjects->clear();
  const ObjectList& list = layout_->List;
  for (int row = 0; row < list.RowCount(); ++row) {
    ListObjects->addItem(DisplayText(list.EntryText(row, layout_->Objects())));
    // An object on a layer outside 0 to 38: listed, marked as one the front end never draws.
    if (ObjectList::IsUndrawnRow(row)) {
      ListObjects->MarkNotDrawn(row, layout_->Object(list.KindAt(row)).layer);
    }
  }
}

// Lifts the disabling done while the window was built, for the commands that need no more than an
// open layout. The image actions, Stop Edition, Save Trajectory and Cancel are left as they are,
// although the Images menu itself becomes reachable.
void TEditorMain::EnableLayoutCommands() {
  for (QMenu* menu : {ObjectsMenu, ViewMenu, ImagesMenu}) menu->setEnabled(true);
  for (QAction* action : {Save1, CleanSaveOptimize1, Properties1, btSave, btProperties}) {
    action->setEnabled(true);
  }
  ListObjects->setEnabled(true);
  for (QPushButton* button : {BtIncLayer, BtDecLayer, btShow}) button->setEnabled(true);
}

// Kind and row use -1 for none. It runs whenever the objects are replaced, because the old indices
// would otherwise point into the new layout and a drag in progress would go on with an object the
// user never picked.
void TEditorMain::ClearSelection() {
  SelectedObject = -1;
  ObjectSelected = false;
  SelectedListIndex = -1;
  Dragging = Resizing = false;
  drag_ = {};
}

// Works in two stages. Until the read has succeeded, just `fresh` is changed, so a failure leaves
// the open layout, its folder and the window untouched; after that the new document is installed
// and everything that shows it is rebuilt.
void TEditorMain::OpenLayout(const std::string& given, bool fromCommandLine) {
  // The open makes the layout folder current: a path relative to the start folder is
  // taken whole first.
  const std::string path = AbsoluteLayoutPath(given);
  // Read into a layout of its own; the open one stays until this one is complete.
  auto fresh = std::make_unique<LayoutDocument>();
  // Header and UsedFiles start from the open layout, so whatever the load does not set itself
  // carries over.
  fresh->Header = layout_->Header;
  fresh->UsedFiles = layout_->UsedFiles;
  const bool read = RunGuarded(*prompts_, [&] {
    fresh->LoadLayout(path);
    // The message does not stop the load: after it is dismissed, the objects are built all the
    // same.
    if (fresh->IsOldGeneration()) prompts_->ShowMessage(QString::fromLatin1(kOldGenerationMessage));
    fresh->BuildObjectsFromLines();
  });
  if (!read) return;
  // Shows the path as it was typed, not the absolute one. A layout opened through the menu leaves
  // the title alone.
  if (fromCommandLine) setWindowTitle(ShownPath(given));
  Palette->HideAllPages();
  LayoutFolder = FolderOfPath(path);
  if (!LayoutFolder.empty()) ombrix::fs::SetCurrentFolder(LayoutFolder);
  // The previous document is destroyed here and `fresh` becomes null, so the steps below must read
  // from layout_. Nothing may keep a reference to the old objects beyond this line.
  layout_ = std::move(fresh);
  canvasSize_ = CanvasSizeCovering(canvasSize_, layout_->Header.resolutionX, layout_->Header.resolutionY);
  ApplyCanvasSize();
  ShowScriptPage(FolderOfPath(path));
  ClearSelection();
  FillObjectList();
  LayoutLoaded = true;
  SyncObjectMenus();
  Redraw();
  EnableLayoutCommands();
}

void TEditorMain::Load1Click() {
  const QString file = prompts_->OpenFileName(QString(), QStringLiteral("Ombrix Layout (layout.cfg)"));
  // An empty name means the user cancelled.
  if (file.isEmpty()) return;
  OpenLayout(NativePath(file), false);
}

void TEditorMain::New1Click() {
  // A new layout that is not created (Cancel, or no folder) changes nothing.
  if (!prompts_->RunDialog(*NewLayoutDlg)) return;
  const NewLayoutChoice choice = NewLayoutDlg->Choice();
  // A folder of fewer than two characters is refused, so an empty text or a lone "C" fails while
  // "C:" passes this test.
  if (!choice.valid || choice.folder.size() < 2) {
    prompts_->ShowMessage(QStringLiteral("Invalid Layout folder, you must specify a folder to store the layout"));
    return;
  }
  // Unlike OpenLayout, this changes the current document in place, so all checks have to be
  // finished before this line.
  layout_->Header.resolutionX = choice.resolutionX;
  layout_->Header.resolutionY = choice.resolutionY;
  LayoutFolder = choice.folder;
  canvasSize_ = CanvasSizeForResolution(canvasSize_, choice.resolutionX, choice.resolutionY);
  ApplyCanvasSize();
  layout_->CreateDefaultObjects();
  ClearSelection();
  FillObjectList();
  Palette->HideAllPages();
  LayoutLoaded = true;
  SyncObjectMenus();
  Redraw();
  EnableLayoutCommands();
}

// The order matters: SetPictureSize also resizes the widget, and the overlay then copies the new
// rectangle. The other way round it would keep covering the old area.
void TEditorMain::ApplyCanvasSize() {
  base->SetPictureSize(canvasSize_.width, canvasSize_.height);
  PaintBox1->setGeometry(base->rect());
}

void TEditorMain::Save1Click() {
  const std::string path = ombrix::JoinPathText(LayoutFolder, "layout.cfg");
  if (!prompts_->Confirm(QStringLiteral("Save ") + ShownPath(path) + QStringLiteral("?"))) return;
  if (SaveLayout(path)) prompts_->ShowMessage(QStringLiteral("Done!"));
}

// The dialog receives a callback so that it can have the canvas redrawn while it is still open.
// Its result is ignored: the transparent colour is applied and the canvas redrawn after a cancel
// too.
void TEditorMain::Properties1Click() {
  PropertyDlg->Prepare(layout_->Header, LayoutFolder, FrontEndFolder, [this] { Redraw(); });
  prompts_->RunDialog(*PropertyDlg);
  layout_->ApplyTransparentColor();
  Redraw();
}

// Qt stacks override cursors, so each one set needs its own restore. The drawing runs inside
// RunGuarded so that a failure still reaches the restore and the wait cursor does not stay.
// Drawing only changes the image in memory; the update at the end schedules the repaint that
// brings it to the screen.
void TEditorMain::Redraw() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RunGuarded(*prompts_, [&] { RedrawDesignCanvas(base->Picture(), *layout_, pictures_); });
  QApplication::restoreOverrideCursor();
  PaintBox1->ClearMarks();
  base->update();
}

// The main form's window, its views and their state.
#include "studio/forms/studio_main.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/fs/fs.h"
#include "platform/win/program_lookup.h"
#include "studio/forms/list_editor_widgets.h"
#include "studio/forms/qt_prompts.h"
#include "studio/model/autostart.h"
#include "studio/model/daily_help.h"
#include "studio/model/key_value_file.h"
#include "studio/model/studio_folders.h"

using namespace ombrix::studio;

namespace {

// Frames of 4:3 and 3:4 (240/180 and 135/180) with the same height, so the side column keeps its
// height when one replaces the other.
constexpr QSize kHorizontalPreview(240, 180);
constexpr QSize kVerticalPreview(135, 180);

// The picture that says that no preview exists.
QPixmap NoPreviewPicture() {
  QPixmap picture(kHorizontalPreview);
  picture.fill(QColor(0x40, 0x40, 0x40));
  QPainter painter(&picture);
  painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 2, Qt::DashLine));
  painter.drawRect(picture.rect().adjusted(4, 4, -5, -5));
  QFont font = painter.font();
  font.setPointSize(14);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("No Preview\nAvailable"));
  return picture;
}

QLabel* PreviewLabel(const char* name, QSize size, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFixedSize(size);
  label->setFrameShape(QFrame::Box);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

std::string AbsoluteFolder(std::string folder) {
  // A relative folder is tied to the current folder now, because the main form changes the current
  // folder later on. With /home/u current, studio becomes /home/u/studio; an empty text, a path
  // starting with / and a Windows-style path pass unchanged.
  if (!folder.empty() && folder[0] != '/' && !ombrix::fs::IsWindowsStylePath(folder))
    folder = ombrix::fs::GetCurrentFolder() + "/" + folder;
  return folder;
}

}  // namespace

StudioSetup StudioSetup::FromEnvironment() {
  StudioSetup setup;
  setup.studioFolder = AbsoluteFolder(ombrix::studio::StudioFolder());
  setup.programsFolder = ombrix::win::ProgramsFolder();
  return setup;
}

TOmbrixStudioMain::TOmbrixStudioMain(QWidget* parent)
    : TOmbrixStudioMain(StudioSetup::FromEnvironment(), parent) {}

// The initialisers depend on each other: prompts_ falls back to ownPrompts_, and project_ takes
// *prompts_. Members are built in the order the class declares them, whatever the order here, so
// that order must stay ownPrompts_, prompts_, project_. Prompts passed in through the setup stay
// the caller's and must outlive the form.
TOmbrixStudioMain::TOmbrixStudioMain(const StudioSetup& setup, QWidget* parent)
    : QMainWindow(parent),
      ownPrompts_(setup.prompts ? nullptr : std::make_unique<QtUserPrompts>(this)),
      prompts_(setup.prompts ? setup.prompts : ownPrompts_.get()),
      project_(setup.studioFolder, *prompts_),
      programs_(setup.programsFolder, setup.studioFolder) {
  setWindowTitle(QStringLiteral("Ombrix Studio"));
  project_.MakeStudioFolderCurrent();
  // Comes before BuildWindow(), which fills the icon box from icons_.Count().
  icons_.Load(StudioFolder());
  BuildWindow();
  BuildCommands();
  // The current folder belongs to the whole process, so it is set again before and after the
  // plugins load instead of relying on what the steps between left behind.
  project_.MakeStudioFolderCurrent();
  LoadPlugins();
  project_.MakeStudioFolderCurrent();
  UpdateEntries();
}

TOmbrixStudioMain::~TOmbrixStudioMain() = default;

void TOmbrixStudioMain::BuildWindow() {
  auto* central = new QWidget(this);
  auto* columns = new QHBoxLayout(central);
  auto* buttons = new QVBoxLayout;
  buttons->setObjectName(QStringLiteral("ButtonColumn"));
  columns->addLayout(buttons);

  auto* listColumn = new QVBoxLayout;
  for (const char* note : {"Use Drag and Drop to place ", "screen in the hierarchy",
                           "Right Click on item to popup menu."})
    listColumn->addWidget(new QLabel(QString::fromLatin1(note), central));
  ListBoxScreens = new TScreenListBox(&icons_, central);
  ListBoxScreens->setMinimumWidth(220);
  listColumn->addWidget(ListBoxScreens, 1);
  columns->addLayout(listColumn, 1);

  auto* treeColumn = new QVBoxLayout;
  auto* treeTitle = new QLabel(QStringLiteral("HIERARCHY"), central);
  QFont bold = treeTitle->font();
  bold.setBold(true);
  treeTitle->setFont(bold);
  treeColumn->addWidget(treeTitle);
  TreeScreens = new TScreenTree(&icons_, central);
  TreeScreens->setMinimumWidth(240);
  // Drags start in the list and end in the tree, which reports them through the two callbacks: a
  // list row and the node under it, null for empty space.
  TreeScreens->source = ListBoxScreens;
  TreeScreens->acceptsDrop = [this](HierarchyNode* node) { return TreeScreensDragOver(node); };
  TreeScreens->dropped = [this](int row, HierarchyNode* node) { TreeScreensDragDrop(row, node); };
  treeColumn->addWidget(TreeScreens, 1);
  columns->addLayout(treeColumn, 1);

  auto* side = new QVBoxLayout;
  auto* iconRow = new QHBoxLayout;
  iconRow->addWidget(new QLabel(QStringLiteral("Icone :"), central));
  ComboBoxIcones = new QComboBox(central);
  ComboBoxIcones->setObjectName(QStringLiteral("ComboBoxIcones"));
  ComboBoxIcones->setIconSize(QSize(32, 32));
  // The item's position is the icon number, so the index of a choice can be written to the screen
  // file as it stands.
  for (int i = 0; i < icons_.Count(); ++i)
    ComboBoxIcones->addItem(QIcon(icons_.Picture(i, false)), QString::number(i));
  iconRow->addWidget(ComboBoxIcones, 1);
  side->addLayout(iconRow);
  CheckBoxSmallIcons = new QCheckBox(QStringLiteral("Small Icons"), central);
  side->addWidget(CheckBoxSmallIcons);
  side->addWidget(new QLabel(QStringLiteral("Layout Preview :"), central));
  ImageHorizontal = PreviewLabel("ImageHorizontal", kHorizontalPreview, central);
  ImageVertical = PreviewLabel("ImageVertical", kVerticalPreview, central);
  ImageNoPreview = PreviewLabel("ImageNoPreview", kHorizontalPreview, central);
  ImageNoPreview->setPixmap(NoPreviewPicture());
  for (QLabel* picture : {ImageHorizontal, ImageVertical, ImageNoPreview}) {
    side->addWidget(picture, 0, Qt::AlignHCenter);
    picture->hide();
  }
  ImageNoPreview->show();
  side->addStretch(1);
  btActivate = new QPushButton(QStringLiteral("Activate Project"), central);
  btRunOmbrix = new QPushButton(QStringLiteral("Activate && Run"), central);
  side->addWidget(btActivate);
  side->addWidget(btRunOmbrix);
  columns->addLayout(side);
  setCentralWidget(central);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));

  connect(ListBoxScreens, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ListBoxScreens->setToolTip(item->text()); });
  connect(ListBoxScreens, &QListWidget::currentRowChanged, this, [this] { UpdateEntries(); });
  // The entries are set before exec(), which blocks until the menu closes. The point is relative
  // to the viewport, so the viewport maps it to the screen.
  connect(ListBoxScreens, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    PopupMenu1Popup();
    PopupMenu1->exec(ListBoxScreens->viewport()->mapToGlobal(at));
  });
  connect(TreeScreens, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    PopupMenu2Popup();
    PopupMenu2->exec(TreeScreens->viewport()->mapToGlobal(at));
  });
  connect(TreeScreens, &QTreeWidget::currentItemChanged, this, [this] { TreeScreensChange(); });
  // activated and clicked follow a user's choice, not setCurrentIndex() or setChecked(), so
  // setting either control from code does not write a file or change the icon size.
  connect(ComboBoxIcones, &QComboBox::activated, this, [this](int index) { ComboBoxIconesChange(index); });
  connect(CheckBoxSmallIcons, &QCheckBox::clicked, this, [this] { CheckBoxSmallIconsClick(); });
  resize(1000, 620);
}

// ---- State

std::optional<size_t> TOmbrixStudioMain::SelectedRow() const {
  const int row = ListBoxScreens->currentRow();
  // The project's list is the authority: a row beyond it counts as no selection, so callers may
  // index Screens() and ListTexts() with the result.
  if (row < 0 || static_cast<size_t>(row) >= project_.ListTexts().size()) return std::nullopt;
  return static_cast<size_t>(row);
}

void TOmbrixStudioMain::SelectRow(std::optional<size_t> row) {
  ListBoxScreens->setCurrentRow(row ? static_cast<int>(*row) : -1);
}

bool TOmbrixStudioMain::ScreenFileExists(size_t row) const {
  return ombrix::fs::FileExists(project_.ProjectPath(project_.Screens()[row].Config));
}

// Rebuilds both views from the project. Screens() and ListTexts() run in step, so one index serves
// both. The tree view is given bare pointers to nodes the project owns, so it has to be refreshed
// after nodes are added or removed, before it uses them again.
void TOmbrixStudioMain::RefreshViews(HierarchyNode* select) {
  std::vector<int> icons;
  for (size_t i = 0; i < project_.ListTexts().size(); ++i) icons.push_back(project_.Screens()[i].Icon);
  ListBoxScreens->SetRows(project_.ListTexts(), icons);
  std::vector<HierarchyNode*> roots;
  for (const auto& root : project_.Tree().Roots()) roots.push_back(root.get());
  TreeScreens->Show(roots, select);
  UpdateEntries();
}

void TOmbrixStudioMain::ProjectOpened() {
  menuBar()->setVisible(true);
  ListBoxScreens->setEnabled(true);
  TreeScreens->setEnabled(true);
  RefreshViews(nullptr);
}

DialogCall TOmbrixStudioMain::CallFor(std::optional<size_t> row) const {
  DialogCall call;
  call.projectFolder = project_.ProjectFolder();
  call.studioFolder = StudioFolder();
  // Without a row the screen fields stay empty, as the project and studio windows expect.
  // newScreen is not touched in either case and is for the caller to set.
  if (row) {
    const TScreenObject& record = project_.Screens()[*row];
    call.screenFile = record.Config;
    call.screenName = project_.ListTexts()[*row];
    call.selectionScreen = record.Type == 1;
  }
  return call;
}

void TOmbrixStudioMain::SetDialog(StudioDialog dialog, DialogRunner runner) {
  // An empty runner takes the dialog out, so what dialogs_ holds can be called and HasDialog()
  // needs no further test.
  if (runner) dialogs_[dialog] = std::move(runner);
  else dialogs_.erase(dialog);
  UpdateEntries();
}

bool TOmbrixStudioMain::HasDialog(StudioDialog dialog) const { return dialogs_.count(dialog) != 0; }

bool TOmbrixStudioMain::RunDialog(StudioDialog dialog, DialogCall& call) {
  const auto found = dialogs_.find(dialog);
  return found != dialogs_.end() && found->second(call);
}

// Runs the body with its errors going to the prompts, then makes the project folder current again
// in case the body moved it.
void TOmbrixStudioMain::Guarded(const std::function<void()>& body) {
  RunGuarded(*prompts_, body);
  project_.MakeProjectFolderCurrent();
}

// ---- Start and end

void TOmbrixStudioMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Later shows, such as after minimising, neither move the window again nor repeat the daily
  // help.
  if (shown_) return;
  shown_ = true;
  // rect() starts at (0, 0), so its centre is half the window's size: with 1920 by 1080 available
  // from (0, 0) and a 1000 by 620 window, (959, 539) - (499, 309) puts the corner at (460, 230).
  if (const QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
  FormShow();
}

void TOmbrixStudioMain::FormShow() {
  menuBar()->setVisible(project_.ProjectOpen());
  ListBoxScreens->setEnabled(project_.ProjectOpen());
  TreeScreens->setEnabled(project_.ProjectOpen());
  if (HasDialog(StudioDialog::DailyHelp) && IsDailyHelpDue(StudioFolder())) {
    DialogCall call = CallFor(std::nullopt);
    RunDialog(StudioDialog::DailyHelp, call);
  }
  AutostartItem->setChecked(ReadAutostart("OmbrixFE"));
}

void TOmbrixStudioMain::closeEvent(QCloseEvent* event) {
  Guarded([&] { project_.SaveIfOpen(); });
  event->accept();
}

// ---- The views

void TOmbrixStudioMain::ApplyPopup(PopupMenu menu, const PopupSubject& subject) {
  CommandSet& shown = menu == PopupMenu::List ? listShown_ : treeShown_;
  // PopupShown() is given the set left by the last opening of the same menu, and the reference
  // stores the new set for the next one.
  shown = PopupShown(menu, shown, subject);
  for (size_t i = 0; i < kScreenCommandCount; ++i) {
    const auto command = static_cast<ScreenCommand>(i);
    if (QAction* action = menu == PopupMenu::List ? ListEntry(command) : TreeEntry(command))
      action->setVisible(shown.Has(command));
  }
  UpdateEntries();
}

void TOmbrixStudioMain::PopupMenu1Popup() {
  const auto row = SelectedRow();
  // The message does not end the call: the menu is still brought up to date, with an empty
  // subject.
  if (!row) prompts_->ShowMessage("No Screen Selected!");
  PopupSubject subject;
  if (row) {
    const TScreenObject& record = project_.Screens()[*row];
    subject = {true, record.Type == 1, record.Config};
  }
  ApplyPopup(PopupMenu::List, subject);
}

void TOmbrixStudioMain::PopupMenu2Popup() {
  const HierarchyNode* node = SelectedNode();
  if (!node) prompts_->ShowMessage("No Screen Selected!");
  PopupSubject subject;
  if (node) {
    subject.selected = true;
    subject.selectionScreen = node->IsSelection();
    // The list row normally follows the tree's node, set by TreeScreensChange(), but may be
    // missing; rowScreenFile is then left unset.
    if (const auto row = SelectedRow()) subject.rowScreenFile = project_.Screens()[*row].Config;
  }
  ApplyPopup(PopupMenu::Tree, subject);
}

// Carries a selection in the tree over to the icon box, the list and the preview. The node is
// matched to a list row by its text; if no row has it, the other controls stay as they were.
void TOmbrixStudioMain::TreeScreensChange() {
  const HierarchyNode* node = SelectedNode();
  if (!node) return;
  const auto row = project_.RowOfText(node->Text);
  if (!row) {
    prompts_->ShowMessage("This item is not found in your config list, Project seems corrupted. "
                          "Try a Repair/rebuild on the left list");
    return;
  }
  {
    // Showing the node's icon is not a choice by the user, so the box sends no signals until this
    // block ends.
    const QSignalBlocker quiet(ComboBoxIcones);
    ComboBoxIcones->setCurrentIndex(node->Data ? node->Data->Icon : node->Image);
  }
  SelectRow(row);
  Guarded([&] { ShowLayoutPreview(); });
}

void TOmbrixStudioMain::ComboBoxIconesChange(int index) {
  HierarchyNode* node = SelectedNode();
  if (!node) return;
  const auto row = SelectedRow();
  if (!row) {
    prompts_->ShowMessage("No Screen Selected!");
    return;
  }
  Guarded([&] {
    // The file comes first: if the write throws, the node and the views keep the old picture.
    WriteConfigValue(project_.ProjectPath(project_.Screens()[*row].Config), "ICON", std::to_string(index));
    node->Image = index;
    TreeScreens->RefreshImages();
    ListBoxScreens->viewport()->update();
  });
}

void TOmbrixStudioMain::CheckBoxSmallIconsClick() {
  const bool small = CheckBoxSmallIcons->isChecked();
  TreeScreens->SetSmallIcons(small);
  ListBoxScreens->SetSmallIcons(small);
}

void TOmbrixStudioMain::ShowLayoutPreview() {
  const HierarchyNode* node = SelectedNode();
  if (!node || !node->Data) return;
  const LayoutPreview preview =
      FindLayoutPreview(StudioFolder(), project_.ProjectFolder(), node->Data->Config);
  // PreviewFrame::Nothing leaves the frame already on view untouched.
  if (preview.frame == PreviewFrame::Nothing) return;
  QLabel* shown = preview.frame == PreviewFrame::Horizontal ? ImageHorizontal
                  : preview.frame == PreviewFrame::Vertical ? ImageVertical
                                                            : ImageNoPreview;
  // ImageNoPreview got its picture in BuildWindow(), so only the two others load one, scaled to
  // fit their frame without distortion.
  if (shown != ImageNoPreview) {
    const QPixmap picture(PathDisplay(preview.picture));
    shown->setPixmap(picture.scaled(shown->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  for (QLabel* label : {ImageHorizontal, ImageVertical, ImageNoPreview}) label->setVisible(label == shown);
}

bool TOmbrixStudioMain::TreeScreensDragOver(HierarchyNode* target) const {
  return StudioProject::AcceptsDrop(target);
}

void TOmbrixStudioMain::TreeScreensDragDrop(int row, HierarchyNode* target) {
  if (row < 0) return;
  Guarded([&] {
    if (target) project_.DropOnNode(static_cast<size_t>(row), target);
    else project_.DropOnEmptySpace(static_cast<size_t>(row));
  });
  // Outside Guarded(), so the views are rebuilt from the project even after a failed drop, with
  // the target node selected.
  RefreshViews(target);
}

// The main form's commands: the tables of its buttons, menus and popup entries, and their
// handlers.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>

#include "platform/fs/fs.h"
#include "studio/forms/folder_browser.h"
#include "studio/forms/list_editor_widgets.h"
#include "studio/forms/qt_prompts.h"
#include "studio/forms/studio_main.h"
#include "studio/model/autostart.h"
#include "studio/model/file_utilities.h"
#include "studio/model/game_list_attachment.h"
#include "studio/model/key_value_file.h"

using namespace ombrix::studio;
using M = TOmbrixStudioMain;
using C = ScreenCommand;
using D = StudioDialog;

namespace {

using Handler = void (TOmbrixStudioMain::*)();

// The entries of the two popups. A row without a handler opens its dialog for the selected
// row (skipped when `needsFile` and the screen file is missing).
struct ScreenCommandRow {
  // The key that ListEntry and TreeEntry search by. Both popup entries of a row carry the same
  // command.
  ScreenCommand command;
  const char* listCaption;  // nullptr: not in the screen list's popup
  const char* treeCaption;  // nullptr: not in the hierarchy's popup
  // With nullptr here, BuildCommands wires the entry to OpenScreenDialog with the first dialog in
  // `needs`, so such a row must name at least one dialog.
  Handler handler;
  // The entry stays disabled until each of these has a runner. New Screen lists both properties
  // dialogs because the kind of screen, and so the second dialog, is known only after the first
  // one has been answered.
  std::initializer_list<StudioDialog> needs;
  // Read only for rows without a handler. Properties sets it too, but there the check is made by
  // ScreenPropertiesClick itself.
  bool needsFile;
};

// Row order is the order of the entries in the popups. A row with both captions yields two
// separate entries, one per popup, and their texts may differ, as with the LedWiz row.
const ScreenCommandRow kScreenCommands[] = {
    {C::NewScreen, "New Screen", nullptr, &M::btNewScreenClick,
     {D::NewScreen, D::SelectionScreenProperties, D::SimpleProperties}, false},
    {C::NewLauncher, "New External Program Launcher", nullptr, &M::NewExternalProgramLauncher1Click,
     {D::NewLauncher}, false},
    {C::AddToHierarchy, "Add To Hierarchy", nullptr, &M::AddToHierarchy1Click, {}, false},
    {C::Properties, "Properties", "Properties", &M::ScreenPropertiesClick, {}, true},
    {C::AttachGameList, "View / Attach GameList", "View / Attach GameList", &M::ViewAttachGameList1Click,
     {D::GameListType, D::GameList, D::MultiEmuList}, false},
    {C::RemoveGameList, "Remove GameList", "Remove GameList", &M::RemoveGameList1Click, {}, false},
    {C::DisplayNames, "Change Display Names", "Change Display Names", nullptr, {D::DisplayNames}, false},
    {C::LayoutFolders, "Define Layout folders", "Define Layout folders", nullptr, {D::LayoutFolders}, true},
    {C::LayoutMapping, "Layout Mapping", "Layout Mapping", nullptr, {D::LayoutMapping}, false},
    {C::Options, "Options", "Options", nullptr, {D::Options}, false},
    {C::AttachPlugins, "Attach Plug'ins", "Attach Plug'ins", nullptr, {D::AttachPlugins}, false},
    {C::OpenInEditor, "Open Layout in Editor", "Open Layout in Editor", &M::OpenLayoutinEditor1Click, {}, false},
    {C::AssociateImage, "Associate Image", "Associate Image", &M::AssociateImage1Click, {}, false},
    {C::AssociateVideo, "Associate Video", "Associate Video", &M::AssociateVideo2Click, {}, false},
    {C::DisplayOrder, "Change SubScreens Display Order", "Change SubScreens Display Order", nullptr,
     {D::DisplayOrder}, false},
    {C::LedWizOptions, "LedWiz options", "LED-Wiz options", nullptr, {D::LedWizOptions}, true},
    {C::GP49Options, "GP49Wiz options", "GP49-Wiz options", nullptr, {D::GP49Options}, true},
    {C::ParentalControl, "Parental Control", "Parental control", nullptr, {D::ParentalControl}, true},
    {C::ExcludeList, "Define Exclude List", "Define Exclude List", nullptr, {D::ExcludeList}, false},
    {C::Exceptions, "Define Exceptions", "Define Exceptions", nullptr, {D::Exceptions}, true},
    {C::StartupGame, nullptr, "Define a Start Up game", nullptr, {D::StartupGame}, false},
    {C::CheckScreen, "Check Screen", "Check Screen", nullptr, {D::CheckScreen}, false},
    {C::TestScreen, "Test Screen", "Test Screen", &M::btTestScreenClick, {}, false},
    {C::Purge, "Purge ", "Purge", &M::Purge1Click, {}, false},
    {C::DeleteScreen, "Delete Screen", nullptr, &M::DeleteScreen1Click, {}, false},
    {C::RebuildList, "Rebuild/Repair List", nullptr, &M::RebuildList1Click, {}, false},
    {C::RemoveFromHierarchy, nullptr, "Remove From Hierarchy", &M::BtRemovefromHierarchyClick, {}, false},
    {C::ResyncTree, nullptr, "Resync Tree", &M::ResyncTree1Click, {}, false},
};

// The main menu, shown while a project is open. A row without a handler opens its studio
// window.
struct MenuRow {
  // Rows with the same text share one top-level menu, which is created at the first row that names
  // it.
  const char* menu;
  const char* caption;
  Handler handler;
  // When `handler` is nullptr the first dialog here is the window that opens, so the list must not
  // be empty in that case.
  std::initializer_list<StudioDialog> needs;
};

// Captions serve as lookup keys for MenuEntry. The autostart caption is repeated in BuildCommands,
// and the two must stay identical, or the lookup yields nullptr and setCheckable is called through
// it.
const MenuRow kMainMenu[] = {
    {"Project", "New", &M::BtNewProjectClick, {D::NewProject}},
    {"Project", "Open", &M::btOpenProjectClick, {D::OpenProject}},
    {"Project", "Save", &M::btSaveProjectClick, {}},
    {"Project", "Properties (Global Settings)", &M::btProjectPropertiesClick, {D::GlobalProperties}},
    {"Project", "Import Layout", &M::ImportLayout1Click, {}},
    {"Project", "Activate", &M::btActivateClick, {}},
    {"Project", "Activate and Run", &M::btRunOmbrixClick, {}},
    {"Project", "Exit", &M::btExitClick, {}},
    {"Screen", "New", &M::btNewScreenClick, {D::NewScreen, D::SelectionScreenProperties, D::SimpleProperties}},
    {"Screen", "New External Program Launcher", &M::NewExternalProgramLauncher1Click, {D::NewLauncher}},
    {"Screen", "Properties", &M::ScreenPropertiesClick, {}},
    {"Screen", "Open in Layout Editor", &M::OpenLayoutinEditor1Click, {}},
    {"Screen", "Test", &M::btTestScreenClick, {}},
    {"Screen", "Import Config", &M::btImportPnpClick, {}},
    {"PnP Module", "Import", &M::btimportLinkPnpClick, {D::SelectModules}},
    {"PnP Module", "Run Plug'n Play Manager", &M::RunPlugPackManager1Click, {}},
    {"Controls", "Configure", nullptr, {D::KeysManager}},
    {"Tools", "Ledwiz / GPWiz Manager", nullptr, {D::HardwareManager}},
    {"Tools", "Ini to Filter Convertor", nullptr, {D::IniConvertor}},
    {"Tools", "Ombrix Starts at Computer start up", &M::AutostartClick, {}},
    {"Help", "Help", nullptr, {D::Help}},
    {"Help", "About", &M::AboutClick, {}},
};

// The left column of buttons; those after `kBottomButtons` sit at its foot.
struct ButtonRow {
  const char* caption;
  Handler handler;
  std::initializer_list<StudioDialog> needs;
  bool withoutProject;
};

// Captions serve as lookup keys for Button. BuildCommands fetches "New Project", "Open Project",
// "Save Project" and "Exit" by text to fill the form's public pointers, so a changed caption must
// be changed there as well.
const ButtonRow kButtons[] = {
    {"New Project", &M::BtNewProjectClick, {D::NewProject}, true},
    {"Open Project", &M::btOpenProjectClick, {D::OpenProject}, true},
    {"Project Properties", &M::btProjectPropertiesClick, {D::GlobalProperties}, false},
    {"New Screen", &M::btNewScreenClick, {D::NewScreen, D::SelectionScreenProperties, D::SimpleProperties}, false},
    {"New Ext. Prg ", &M::NewExternalProgramLauncher1Click, {D::NewLauncher}, false},
    {"Screen Properties", &M::ScreenPropertiesClick, {}, false},
    {"Test Screen", &M::btTestScreenClick, {}, false},
    {"Import Config", &M::btImportPnpClick, {}, false},
    {"Import link to Pnp", &M::btimportLinkPnpClick, {D::SelectModules}, false},
    {"Save Project", &M::btSaveProjectClick, {}, false},
    {"Exit", &M::btExitClick, {}, true},
};
// Index of the first button at the foot: rows 0 to 8 stay at the top, and the stretch goes in
// before row 9, Save Project, so that it and Exit sit at the bottom. Adding or removing a row
// above Save Project means changing this number.
constexpr size_t kBottomButtons = 9;

constexpr const char* kNoScreenSelected = "No Screen Selected!";

}  // namespace

// Turns each table row into a widget or action plus an Entry in entries_, which UpdateEntries
// later walks to enable or disable it. The button column, btActivate, btRunOmbrix, both popups and
// the two views are used here without being created, so they must exist before this runs.
void TOmbrixStudioMain::BuildCommands() {
  auto add = [&](Handler handler, std::initializer_list<StudioDialog> needs, bool withoutProject) {
    auto entry = std::make_unique<Entry>();
    entry->needs.assign(needs.begin(), needs.end());
    // Recognising the handler marks the Properties entry of all three tables in one place. Their
    // `needs` lists are empty because the dialog depends on the selected row, which NeededDialog
    // works out.
    entry->properties = handler == &M::ScreenPropertiesClick;
    entry->withoutProject = withoutProject;
    entries_.push_back(std::move(entry));
    // The pointer stays valid while entries_ grows, because the vector owns each Entry through a
    // unique_ptr and only moves the owners.
    return entries_.back().get();
  };
  auto trigger = [this](QAction* action, std::function<void()> run) {
    // The lambda takes no argument and so drops the checked flag that triggered carries. With the
    // form as context object, the connection ends when the form is destroyed.
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
  };

  // Buttons.
  auto* column = findChild<QVBoxLayout*>(QStringLiteral("ButtonColumn"));
  for (size_t i = 0; i < std::size(kButtons); ++i) {
    const ButtonRow& row = kButtons[i];
    if (i == kBottomButtons) column->addStretch(1);
    auto* button = new QPushButton(QString::fromLatin1(row.caption), centralWidget());
    column->addWidget(button);
    add(row.handler, row.needs, row.withoutProject)->button = button;
    connect(button, &QPushButton::clicked, this, [this, h = row.handler] { (this->*h)(); });
  }
  // Button searches entries_, so these lookups work only after the loop above has registered the
  // buttons.
  BtNewProject = Button(QStringLiteral("New Project"));
  btOpenProject = Button(QStringLiteral("Open Project"));
  btSaveProject = Button(QStringLiteral("Save Project"));
  btExit = Button(QStringLiteral("Exit"));
  // These two are not in the button table: their widgets already exist, and only the Entry and the
  // connection are added here. With no needs and withoutProject false, they are enabled exactly
  // while a project is open.
  add(&M::btActivateClick, {}, false)->button = btActivate;
  add(&M::btRunOmbrixClick, {}, false)->button = btRunOmbrix;
  connect(btActivate, &QPushButton::clicked, this, &M::btActivateClick);
  connect(btRunOmbrix, &QPushButton::clicked, this, &M::btRunOmbrixClick);
  btTest = new QPushButton(QStringLiteral("Test"), centralWidget());
  btTest->setObjectName(QStringLiteral("btTest"));
  btTest->hide();
  // Registered as usable without a project, so only the runner of the test wizard decides whether
  // it is enabled.
  add(&M::btTestClick, {D::TestWizard}, true)->button = btTest;
  connect(btTest, &QPushButton::clicked, this, &M::btTestClick);

  // Main menu.
  std::map<std::string, QMenu*> menus;
  for (const MenuRow& row : kMainMenu) {
    // A reference into the map: the first row of a menu finds nullptr, and the assignment below
    // stores the new menu for the rows that follow.
    QMenu*& menu = menus[row.menu];
    if (!menu) menu = menuBar()->addMenu(QString::fromLatin1(row.menu));
    QAction* action = menu->addAction(QString::fromLatin1(row.caption));
    Entry* entry = add(row.handler, row.needs, false);
    entry->action = action;
    // MenuEntry matches on this text together with the caption, which is needed because captions
    // such as "New" and "Properties" are not unique across the menus or the popups.
    entry->menu = QString::fromLatin1(row.menu);
    if (row.handler) {
      trigger(action, [this, h = row.handler] { (this->*h)(); });
    } else {
      // The dialog is copied out of the table now, and the click later goes through
      // OpenStudioDialog, which passes no row.
      trigger(action, [this, d = *row.needs.begin()] { OpenStudioDialog(d); });
    }
  }
  AutostartItem = MenuEntry(QStringLiteral("Tools"), QStringLiteral("Ombrix Starts at Computer start up"));
  // Qt flips the check mark before it emits triggered, so AutostartClick reads the state the user
  // has just chosen.
  AutostartItem->setCheckable(true);
  // Starts empty and is filled by LoadPlugins. Its actions get no Entry, so UpdateEntries and
  // MenuEntry do not reach them.
  PluginMenu = menuBar()->addMenu(QStringLiteral("OmbrixStudio Plug'ins"));

  // Popups.
  for (const ScreenCommandRow& row : kScreenCommands) {
    // One pass per popup; a null caption skips that popup. New Screen, for example, gets a list
    // entry but no tree entry, so TreeEntry returns nullptr for it.
    for (const PopupMenu popup : {PopupMenu::List, PopupMenu::Tree}) {
      const char* caption = popup == PopupMenu::List ? row.listCaption : row.treeCaption;
      if (!caption) continue;
      QAction* action = (popup == PopupMenu::List ? PopupMenu1 : PopupMenu2)->addAction(QString::fromLatin1(caption));
      Entry* entry = add(row.handler, row.needs, false);
      entry->action = action;
      entry->command = row.command;
      entry->popup = popup;
      if (row.handler) {
        trigger(action, [this, h = row.handler] { (this->*h)(); });
      } else {
        trigger(action, [this, d = *row.needs.begin(), file = row.needsFile] { OpenScreenDialog(d, file); });
      }
    }
  }
  // The state before a project is open: no main menu, and both views disabled.
  menuBar()->setVisible(false);
  ListBoxScreens->setEnabled(false);
  TreeScreens->setEnabled(false);
}

// Returns nothing for an entry that is not a Properties entry, and also when no row is selected;
// UpdateEntries tells the two apart by the entry's flag. The choice must follow the same order as
// in ScreenPropertiesClick, type 1 first and then the launcher test, or an entry could be enabled
// for a dialog other than the one the click opens.
std::optional<StudioDialog> TOmbrixStudioMain::NeededDialog(const Entry& entry) const {
  if (!entry.properties) return std::nullopt;
  const auto row = SelectedRow();
  if (!row) return std::nullopt;
  const TScreenObject& record = project_.Screens()[*row];
  if (record.Type == 1) return D::SelectionScreenProperties;
  if (IsLauncherFile(record.Config)) return D::LauncherProperties;
  return D::SimpleProperties;
}

// The result depends on whether a project is open, which runners are registered and which row is
// selected, so it has to run again after a change in any of these. Example: with a project open
// and runners for NewScreen and SimpleProperties only, "New Screen" stays disabled, because
// SelectionScreenProperties is missing.
void TOmbrixStudioMain::UpdateEntries() {
  const bool open = project_.ProjectOpen();
  for (const auto& entry : entries_) {
    bool enabled = entry->withoutProject || open;
    for (StudioDialog needed : entry->needs) enabled = enabled && HasDialog(needed);
    if (entry->properties) {
      const auto needed = NeededDialog(*entry);
      // With a row selected, the one dialog for its kind must have a runner. With none selected, a
      // runner for any of the three is enough, so the entry can still be clicked and answer with
      // the "No Screen Selected!" message.
      enabled = enabled && (needed ? HasDialog(*needed)
                                   : HasDialog(D::SelectionScreenProperties) || HasDialog(D::SimpleProperties) ||
                                         HasDialog(D::LauncherProperties));
    }
    if (entry->action) entry->action->setEnabled(enabled);
    if (entry->button) entry->button->setEnabled(enabled);
  }
}

// Buttons and main-menu entries keep the default popup value List, but their `command` is empty,
// and an empty optional never equals a command, so they cannot match here.
QAction* TOmbrixStudioMain::ListEntry(ScreenCommand command) const {
  for (const auto& entry : entries_)
    if (entry->command == command && entry->popup == PopupMenu::List) return entry->action;
  return nullptr;
}

QAction* TOmbrixStudioMain::TreeEntry(ScreenCommand command) const {
  for (const auto& entry : entries_)
    if (entry->command == command && entry->popup == PopupMenu::Tree) return entry->action;
  return nullptr;
}

// The action test comes first because button entries have none. Popup entries leave `menu` empty
// and so do not match a named menu.
QAction* TOmbrixStudioMain::MenuEntry(const QString& menu, const QString& caption) const {
  for (const auto& entry : entries_)
    if (entry->action && entry->menu == menu && entry->action->text() == caption) return entry->action;
  return nullptr;
}

// The text must match in full, including the trailing space in "New Ext. Prg ".
QPushButton* TOmbrixStudioMain::Button(const QString& caption) const {
  for (const auto& entry : entries_)
    if (entry->button && entry->button->text() == caption) return entry->button;
  return nullptr;
}

// Handlers call this before Guarded and return on an empty result, so without a selection nothing
// but the message happens.
std::optional<size_t> TOmbrixStudioMain::SelectedRowOrSay() {
  const auto row = SelectedRow();
  if (!row) prompts_->ShowMessage(kNoScreenSelected);
  return row;
}

// ---- Projects

void TOmbrixStudioMain::BtNewProjectClick() {
  // The loop repeats only when CreateProject answers Retry. Each turn begins the new project again
  // and builds a fresh call, so nothing of the refused answer is carried over. A false from the
  // dialog leaves the loop, and the views are opened only on Created.
  Guarded([&] {
    for (;;) {
      project_.BeginNewProject();
      DialogCall call = CallFor(std::nullopt);
      if (!RunDialog(D::NewProject, call)) return;
      const NewProjectResult result = project_.CreateProject(call.name);
      if (result == NewProjectResult::Retry) continue;
      if (result == NewProjectResult::Created) ProjectOpened();
      return;
    }
  });
}

void TOmbrixStudioMain::btOpenProjectClick() {
  Guarded([&] {
    // Runs before the dialog, so it has taken effect even when the user then cancels. The window
    // title and the views change only once OpenProject has succeeded.
    project_.BeginOpenProject();
    DialogCall call = CallFor(std::nullopt);
    if (!RunDialog(D::OpenProject, call)) return;
    if (!project_.OpenProject(call.name)) return;
    setWindowTitle(DisplayText(project_.WindowTitle()));
    ProjectOpened();
  });
}

void TOmbrixStudioMain::btSaveProjectClick() {
  Guarded([&] { project_.SaveIfOpen(); });
}

// close() sends a close event, so leaving by this button passes through closeEvent just as the
// window's own close button does.
void TOmbrixStudioMain::btExitClick() { close(); }

void TOmbrixStudioMain::btProjectPropertiesClick() { OpenStudioDialog(D::GlobalProperties); }

void TOmbrixStudioMain::ImportLayout1Click() {
  const QString folder = BrowseForFolder(this, QStringLiteral("Please specify a directory"));
  // Both title changes stand outside Guarded, so the closing one also runs when the import has
  // ended in the error box, and when the folder dialog was cancelled.
  setWindowTitle(QStringLiteral("Importing Layout... please wait!"));
  if (!folder.isEmpty()) Guarded([&] { ImportLayout(StudioFolder(), PathBytes(folder), *prompts_); });
  setWindowTitle(QStringLiteral("Ombrix Studio"));
}

// ---- Screens

void TOmbrixStudioMain::btNewScreenClick() {
  // Works in two steps: the first dialog gives a name and kind for BeginNewScreen, the second
  // edits the new screen's properties, and only then does CommitNewScreen give it a row.
  // Cancelling the second dialog returns before the commit, with the views untouched.
  Guarded([&] {
    project_.MakeProjectFolderCurrent();
    DialogCall call = CallFor(std::nullopt);
    if (!RunDialog(D::NewScreen, call)) return;
    const auto record = project_.BeginNewScreen(call.name, static_cast<NewScreenKind>(call.choice));
    if (!record) return;
    const TScreenObject& screen = project_.Record(*record);
    // The screen has no row yet, so CallFor cannot describe it; the fields are filled by hand from
    // the record.
    DialogCall props = CallFor(std::nullopt);
    props.screenFile = screen.Config;
    props.screenName = screen.Name;
    props.selectionScreen = screen.Type == 1;
    props.newScreen = true;
    if (!RunDialog(props.selectionScreen ? D::SelectionScreenProperties : D::SimpleProperties, props)) return;
    const size_t row = project_.CommitNewScreen(*record);
    // The list must be refreshed before the selection, because the committed row does not exist in
    // it until then.
    RefreshViews(SelectedNode());
    SelectRow(row);
  });
}

void TOmbrixStudioMain::NewExternalProgramLauncher1Click() {
  Guarded([&] {
    project_.MakeProjectFolderCurrent();
    DialogCall call = CallFor(std::nullopt);
    // A false result does not return early: the two calls after this block also run when the
    // dialog is cancelled.
    if (RunDialog(D::NewLauncher, call)) {
      const auto row = project_.AddLauncherScreen(call.file, call.name);
      RefreshViews(SelectedNode());
      // AddLauncherScreen may give no row; the views are refreshed all the same, but the selection
      // is left alone.
      if (row) SelectRow(row);
    }
    // Made current again before the save, because the dialog may have changed the current folder.
    project_.MakeProjectFolderCurrent();
    project_.SaveIfOpen();
  });
}

void TOmbrixStudioMain::btImportPnpClick() {
  Guarded([&] {
    project_.MakeProjectFolderCurrent();
    const QString file = ChooseFileToOpen(this, QString(), PathDisplay(project_.ProjectFolder()),
                                          QStringLiteral("Ombrix Config File (*.cfg)"));
    // An empty name means that the file dialog was cancelled.
    if (file.isEmpty()) return;
    project_.ImportConfig(PathBytes(file));
    RefreshViews(SelectedNode());
  });
}

void TOmbrixStudioMain::btimportLinkPnpClick() {
  Guarded([&] {
    DialogCall call = CallFor(std::nullopt);
    if (!RunDialog(D::SelectModules, call)) return;
    project_.ImportPlugAndPlayLinks(call.names);
    RefreshViews(SelectedNode());
  });
}

void TOmbrixStudioMain::ScreenPropertiesClick() {
  const auto row = SelectedRowOrSay();
  if (!row) return;
  Guarded([&] {
    // Without the screen file nothing opens, whatever the record's kind.
    if (!ScreenFileExists(*row)) return;
    const TScreenObject& record = project_.Screens()[*row];
    DialogCall call = CallFor(row);
    // The record is read here, before the dialog runs, and not used afterwards, so the reference
    // need not outlive changes the dialog makes to the project.
    const StudioDialog dialog = record.Type == 1                ? D::SelectionScreenProperties
                                : IsLauncherFile(record.Config) ? D::LauncherProperties
                                                                : D::SimpleProperties;
    RunDialog(dialog, call);
    ShowLayoutPreview();
  });
}

// Shared by the popup rows without a handler. The selection is checked first, then the file if the
// row asks for it. The preview is refreshed whatever the layout-folder dialog returns.
void TOmbrixStudioMain::OpenScreenDialog(StudioDialog dialog, bool needsFile) {
  const auto row = SelectedRowOrSay();
  if (!row) return;
  Guarded([&] {
    if (needsFile && !ScreenFileExists(*row)) return;
    DialogCall call = CallFor(row);
    RunDialog(dialog, call);
    if (dialog == D::LayoutFolders) ShowLayoutPreview();
  });
}

void TOmbrixStudioMain::ViewAttachGameList1Click() {
  const auto row = SelectedRowOrSay();
  if (!row) return;
  Guarded([&] {
    DialogCall call = CallFor(row);
    // The keys in the screen's file decide the path. With neither set, the user picks a kind of
    // list and the matching dialog or file chooser follows. With both set, the GameList dialog
    // opens first and MultiEmuList after it, unless the first returned false.
    const GameListKeys keys = ReadGameListKeys(call.ScreenPath());
    if (!keys.useGameList && !keys.useEnhanceList) {
      if (!RunDialog(D::GameListType, call)) return;
      // The same call object is passed on to the next dialog, so that runner also sees what
      // GameListType left in it.
      switch (static_cast<GameListKind>(call.choice)) {
        case GameListKind::Simple: RunDialog(D::GameList, call); break;
        case GameListKind::OtherScreens: RunDialog(D::MultiEmuList, call); break;
        case GameListKind::ListFile: {
          const QString file = ChooseFileToOpen(this, QStringLiteral("Select a Game List file"),
                                                PathDisplay(project_.ProjectFolder()), QString());
          if (!file.isEmpty()) AttachGameListFile(call.projectFolder, call.screenFile, PathBytes(file));
          break;
        }
        case GameListKind::None: break;
      }
      return;
    }
    if (keys.useGameList && !RunDialog(D::GameList, call)) return;
    if (keys.useEnhanceList) RunDialog(D::MultiEmuList, call);
  });
}

void TOmbrixStudioMain::RemoveGameList1Click() {
  const auto row = SelectedRowOrSay();
  if (!row) return;
  // Needs only the path of the screen file, so a call is built for the row and dropped again.
  Guarded([&] { DetachGameList(CallFor(row).ScreenPath(), *prompts_); });
}

void TOmbrixStudioMain::AssociateImage1Click() {
  const auto row = SelectedRowOrSay();
  if (!row) return;
  const QString file = ChooseFileToOpen(this, QString(), QString(),
                                        QStringLiteral("Portable Network Graphics (*.png)"));
  // The file is chosen before the guard is entered, so a cancelled choice leaves the project
  // untouched.
  if (!file.isEmpty()) Guarded([&] { project_.AssociateImage(row, PathBytes(file)); });
}

void TOmbrixStudioMain::AssociateVideo2Click() {
  const auto row = SelectedRowOrSay();
  if (!row) return;
  const QString file = ChooseFileToOpen(this, QString(), QString(), QStringLiteral("Video (*.avi)"));
  if (!file.isEmpty()) Guarded([&] { project_.AssociateVideo(row, PathBytes(file)); });
}

void TOmbrixStudioMain::DeleteScreen1Click() {
  // The row may be empty and goes to the project as it is, without the check by SelectedRowOrSay.
  // The refresh stands outside Guarded, so the views also follow the project after an error has
  // cut the deletion short.
  Guarded([&] { project_.DeleteScreen(SelectedRow()); });
  RefreshViews(SelectedNode());
}

void TOmbrixStudioMain::RebuildList1Click() {
  Guarded([&] { project_.RebuildScreenList(); });
  RefreshViews(SelectedNode());
}

void TOmbrixStudioMain::AddToHierarchy1Click() {
  // Taken once before the change, so the node handed to the project is also the one selected again
  // afterwards.
  HierarchyNode* selected = SelectedNode();
  Guarded([&] { project_.AddToHierarchyAndSave(SelectedRow(), selected); });
  RefreshViews(selected);
}

void TOmbrixStudioMain::BtRemovefromHierarchyClick() {
  Guarded([&] { project_.RemoveNode(SelectedNode()); });
  // The node that was selected may be gone after the removal, so no pointer to it is passed on.
  // ResyncTree1Click does the same.
  RefreshViews(nullptr);
}

void TOmbrixStudioMain::ResyncTree1Click() {
  Guarded([&] { project_.ResyncTree(); });
  RefreshViews(nullptr);
}

// ---- Activation and test runs

void TOmbrixStudioMain::btActivateClick() {
  Guarded([&] { ActivateProject(project_, *prompts_); });
}

void TOmbrixStudioMain::btRunOmbrixClick() {
  Guarded([&] { ActivateAndRun(project_, programs_, *prompts_); });
}

void TOmbrixStudioMain::btTestScreenClick() {
  // SelectedRow may be empty here; the function receives it together with the prompts and has to
  // deal with that case itself. Opening the editor and purging pass the row on in the same way.
  Guarded([&] { TestScreen(project_, SelectedRow(), programs_, *prompts_); });
}

void TOmbrixStudioMain::OpenLayoutinEditor1Click() {
  Guarded([&] { OpenLayoutInEditor(project_, SelectedRow(), programs_, *prompts_); });
}

void TOmbrixStudioMain::RunPlugPackManager1Click() {
  Guarded([&] { RunModuleManager(project_, programs_); });
}

void TOmbrixStudioMain::Purge1Click() {
  Guarded([&] { PurgeScreen(project_, SelectedRow(), *prompts_); });
}

// ---- Studio windows

void TOmbrixStudioMain::OpenStudioDialog(StudioDialog dialog) {
  // For windows that are not tied to a screen: the call carries no row, and the dialog's result is
  // ignored.
  Guarded([&] {
    DialogCall call = CallFor(std::nullopt);
    RunDialog(dialog, call);
  });
}

void TOmbrixStudioMain::btTestClick() { OpenStudioDialog(D::TestWizard); }

void TOmbrixStudioMain::AboutClick() {
  prompts_->ShowMessage("Ombrix Studio, the configuration studio of the Ombrix front end.\r\n"
                        "Version 1.0\r\nMade by the Ombrix team.");
}

void TOmbrixStudioMain::AutostartClick() {
  Guarded([&] {
    // The mark has already flipped, so an unchecked item means the user has just switched
    // autostart off. Adding and removing must use the same entry name, or switching off would not
    // find what switching on had written.
    if (!AutostartItem->isChecked()) {
      RemoveFromAutostart("OmbrixFE", *prompts_);
      return;
    }
    // The front end beside the studio, on the studio's installation.
    std::string command = "\"" + programs_.ProgramsFolder() + "/" + std::string(kFrontEndProgram) + "\"";
    const std::string home = ombrix::fs::ResolvePath(StudioFolder());
    // The variable is set only when the installation is not the programs' folder, which is the
    // default without it. Example: with programs in /opt/ombrix/bin and the installation in
    // /opt/ombrix, the command starts with env "OMBRIX_HOME=/opt/ombrix" and the quoted program
    // path follows. The quotes keep paths with spaces in one piece.
    if (home != programs_.ProgramsFolder()) command = "env \"OMBRIX_HOME=" + home + "\" " + command;
    AddToAutostart("OmbrixFE", command, false, *prompts_);
  });
}

// Replaces plugins_ but only appends to the menu, so a second call would show the entries twice.
void TOmbrixStudioMain::LoadPlugins() {
  plugins_ = ListStudioPlugins(StudioFolder());
  for (const StudioPlugin& plugin : plugins_) {
    QAction* action = PluginMenu->addAction(PathDisplay(plugin.caption));
    action->setToolTip(PathDisplay(plugin.fileName));
    // The file name is copied into the handler, which therefore does not depend on plugins_
    // keeping its elements.
    connect(action, &QAction::triggered, this, [this, file = plugin.fileName] { PlugDLLClick(file); });
  }
}

void TOmbrixStudioMain::PlugDLLClick(const std::string& fileName) {
  const auto row = SelectedRow();
  // A plug-in may be called without a selected row; it is then given an empty screen name and no
  // message appears.
  const std::string screen = row ? project_.Screens()[*row].Config : std::string();
  const std::string failure = CallStudioPlugin(StudioFolder(), fileName, screen, project_.ProjectFolder());
  if (!failure.empty()) prompts_->ShowMessage(failure);
  // This handler does not go through Guarded, so it makes the project folder current itself after
  // the call. An empty failure text above means success.
  project_.MakeProjectFolderCurrent();
}

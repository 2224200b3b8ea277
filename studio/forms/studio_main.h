// TOmbrixStudioMain: the studio's main form, the hub of every other window.
//
// It shows the open project (studio/model/studio_project.h) as the screen list
// (ListBoxScreens, row i is record i) and the hierarchy (TreeScreens), and offers every
// command through the left column of buttons, the main menu and the two popups. The
// entries are rows of one table each (studio_main_commands.cpp): caption, the dialog the
// entry needs, handler; which popup entries show is the pure function PopupShown
// (studio/model/main_form_rules.h). An entry whose dialog has no runner yet is disabled;
// dialogs are registered with SetDialog (studio/forms/studio_dialogs.h).
//
// Screen commands act on the selected row; selecting a node of the tree selects its row.
// With no row selected a screen command says "No Screen Selected!" and does nothing else.
// After every command the project folder is made current again. A file or conversion error
// raised inside a handler ends it with the error box (RunGuarded).
#pragma once

#include <QMainWindow>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "studio/forms/screen_views.h"
#include "studio/forms/studio_dialogs.h"
#include "studio/model/activation.h"
#include "studio/model/main_form_rules.h"
#include "studio/model/studio_plugins.h"
#include "studio/model/studio_project.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;

namespace ombrix::studio {
class QtUserPrompts;
}

// Where the main form works and how it asks the user.
struct StudioSetup {
  std::string studioFolder;    // the installation folder (OMBRIX_HOME, else the programs' folder)
  std::string programsFolder;  // the folder of the running program, where its siblings are
  ombrix::studio::UserPrompts* prompts = nullptr;  // nullptr: the form's message boxes
  // The defaults of a real start.
  static StudioSetup FromEnvironment();
};

class TOmbrixStudioMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TOmbrixStudioMain(QWidget* parent = nullptr);
  explicit TOmbrixStudioMain(const StudioSetup& setup, QWidget* parent = nullptr);
  ~TOmbrixStudioMain() override;

  // -- Wiring
  // Registers the runner of a dialog (replacing one) and enables the entries that need it.
  void SetDialog(ombrix::studio::StudioDialog dialog, ombrix::studio::DialogRunner runner);
  bool HasDialog(ombrix::studio::StudioDialog dialog) const;
  ombrix::studio::UserPrompts& Prompts() { return *prompts_; }
  ombrix::studio::StudioProject& Project() { return project_; }
  const std::string& StudioFolder() const { return project_.StudioFolder(); }

  // -- What the form shows
  std::optional<size_t> SelectedRow() const;
  ombrix::studio::HierarchyNode* SelectedNode() const { return TreeScreens->SelectedNode(); }
  // The popup entry of a command (nullptr when that popup has none); a main-menu entry by
  // its menu and caption; a button by its caption.
  QAction* ListEntry(ombrix::studio::ScreenCommand command) const;
  QAction* TreeEntry(ombrix::studio::ScreenCommand command) const;
  QAction* MenuEntry(const QString& menu, const QString& caption) const;
  QPushButton* Button(const QString& caption) const;
  // The entries of "OmbrixStudio Plug'ins".
  const std::vector<ombrix::studio::StudioPlugin>& Plugins() const { return plugins_; }

  // -- Start
  void FormShow();
  void LoadPlugins();

  // -- Projects
  void BtNewProjectClick();
  void btOpenProjectClick();
  void btSaveProjectClick();
  void btExitClick();
  void btProjectPropertiesClick();
  void ImportLayout1Click();

  // -- Screens (the selected row)
  void btNewScreenClick();
  void NewExternalProgramLauncher1Click();
  void btImportPnpClick();       // "Import Config"
  void btimportLinkPnpClick();   // "Import link to Pnp"
  void ScreenPropertiesClick();  // "Properties"
  void ViewAttachGameList1Click();
  void RemoveGameList1Click();
  void AssociateImage1Click();
  void AssociateVideo2Click();
  void DeleteScreen1Click();
  void RebuildList1Click();
  void AddToHierarchy1Click();
  void BtRemovefromHierarchyClick();
  void ResyncTree1Click();
  // Opens a per-screen dialog for the row (skipped when `needsFile` and the screen file is
  // missing); the layout preview is refreshed after the layout-folder dialog.
  void OpenScreenDialog(ombrix::studio::StudioDialog dialog, bool needsFile);

  // -- Activation and test runs
  void btActivateClick();
  void btRunOmbrixClick();
  void btTestScreenClick();
  void OpenLayoutinEditor1Click();
  void RunPlugPackManager1Click();
  void Purge1Click();

  // -- Studio windows
  void OpenStudioDialog(ombrix::studio::StudioDialog dialog);
  // The hidden "Test" button: the test wizard on its fixed file, with or without a project.
  void btTestClick();
  void AboutClick();
  void AutostartClick();
  void PlugDLLClick(const std::string& fileName);

  // -- The views
  // The popups opened: entries shown and hidden for the selection, "No Screen Selected!".
  void PopupMenu1Popup();
  void PopupMenu2Popup();
  void TreeScreensChange();
  void ComboBoxIconesChange(int index);
  void CheckBoxSmallIconsClick();
  void ShowLayoutPreview();
  bool TreeScreensDragOver(ombrix::studio::HierarchyNode* target) const;
  void TreeScreensDragDrop(int row, ombrix::studio::HierarchyNode* target);

  QPushButton* BtNewProject;
  QPushButton* btOpenProject;
  QPushButton* btSaveProject;
  QPushButton* btExit;
  QPushButton* btActivate;
  QPushButton* btRunOmbrix;
  QPushButton* btTest;  // hidden
  TScreenListBox* ListBoxScreens;
  TScreenTree* TreeScreens;
  QComboBox* ComboBoxIcones;
  QCheckBox* CheckBoxSmallIcons;
  QLabel* ImageHorizontal;
  QLabel* ImageVertical;
  QLabel* ImageNoPreview;
  QMenu* PopupMenu1;
  QMenu* PopupMenu2;
  QMenu* PluginMenu;
  QAction* AutostartItem;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // One entry of the tables as the form made it: enabled while its conditions hold.
  struct Entry {
    QAction* action = nullptr;
    QPushButton* button = nullptr;
    std::vector<ombrix::studio::StudioDialog> needs;  // each must have a runner
    bool properties = false;      // needs the properties dialog of the selected row's kind
    bool withoutProject = false;  // usable before a project is open
    std::optional<ombrix::studio::ScreenCommand> command;  // a popup entry's command
    ombrix::studio::PopupMenu popup = ombrix::studio::PopupMenu::List;
    QString menu;  // a main-menu entry's menu
  };
  void BuildWindow();
  void BuildCommands();
  // Runs a handler's body under the error guard, then makes the project folder current.
  void Guarded(const std::function<void()>& body);
  bool RunDialog(ombrix::studio::StudioDialog dialog, ombrix::studio::DialogCall& call);
  ombrix::studio::DialogCall CallFor(std::optional<size_t> row) const;
  // The dialog an entry needs now (Properties: the one for the selected row's kind).
  std::optional<ombrix::studio::StudioDialog> NeededDialog(const Entry& entry) const;
  void UpdateEntries();
  void ProjectOpened();
  // The list and the tree shown again from the project (the selected row and node kept
  // when they still exist).
  void RefreshViews(ombrix::studio::HierarchyNode* select = nullptr);
  void SelectRow(std::optional<size_t> row);
  // The selected row; without one, "No Screen Selected!" is shown.
  std::optional<size_t> SelectedRowOrSay();
  bool ScreenFileExists(size_t row) const;
  void ApplyPopup(ombrix::studio::PopupMenu menu, const ombrix::studio::PopupSubject& subject);

  std::unique_ptr<ombrix::studio::QtUserPrompts> ownPrompts_;
  ombrix::studio::UserPrompts* prompts_;
  ombrix::studio::StudioProject project_;
  ombrix::studio::SiblingPrograms programs_;
  StudioIconList icons_;
  std::map<ombrix::studio::StudioDialog, ombrix::studio::DialogRunner> dialogs_;
  std::vector<std::unique_ptr<Entry>> entries_;
  ombrix::studio::CommandSet listShown_ = ombrix::studio::CommandSet::All();
  ombrix::studio::CommandSet treeShown_ = ombrix::studio::CommandSet::All();
  std::vector<ombrix::studio::StudioPlugin> plugins_;
  bool shown_ = false;
};

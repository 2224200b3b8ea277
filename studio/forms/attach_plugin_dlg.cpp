// The plug-in attachment dialog.
#include "studio/forms/attach_plugin_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/path_text.h"
#include "platform/fs/fs.h"
#include "platform/win/process.h"
#include "studio/forms/list_editor_widgets.h"
#include "studio/forms/plugin_editor_dlgs.h"

using namespace ombrix::studio;

TAttachPluginDlg::TAttachPluginDlg(QWidget* parent) : ListEditorDialog(parent) {
  setWindowTitle(QStringLiteral("Attach Plug'ins "));
  // Both child dialogs are made once, owned by this one, and reused: the click handlers set
  // FileName and the prompts before each exec.
  codeEditor_ = new TCodeEditorDlg(this);
  plugCfg_ = new TPlugCfgDlg(this);
  auto* column = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Available Plug'ins :"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Activated Plug'ins :"), this), 0, 2);
  FileListBoxPlug = new QListWidget(this);
  FileListBoxPlug->setObjectName(QStringLiteral("FileListBoxPlug"));
  grid->addWidget(FileListBoxPlug, 1, 0);
  auto* moves = new QVBoxLayout;
  btTransfertPlug = new QPushButton(QStringLiteral(">"), this);
  btRemovePlug = new QPushButton(QStringLiteral("<"), this);
  for (QPushButton* button : {btTransfertPlug, btRemovePlug}) {
    button->setFixedWidth(40);
    moves->addWidget(button);
  }
  moves->addStretch();
  grid->addLayout(moves, 1, 1);
  ListBoxPlugactif = new QListWidget(this);
  ListBoxPlugactif->setObjectName(QStringLiteral("ListBoxPlugactif"));
  grid->addWidget(ListBoxPlugactif, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Order in this list determines order usage in Ombrix"), this), 2, 2);
  column->addLayout(grid, 1);
  auto* buttons = new QHBoxLayout;
  btViewCode = new QPushButton(QStringLiteral("Edit / View Source Code"), this);
  btPlugCfg = new QPushButton(QStringLiteral("Plugin Config"), this);
  buttons->addWidget(btViewCode);
  buttons->addWidget(btPlugCfg);
  btClose = AddButtons(buttons, {"Close"})[0];
  column->addLayout(buttons);
  // Stays hidden until a click on an attached plug-in (ListBoxPlugactifClick) shows it; no handler
  // here hides it again.
  btPlugCfg->hide();
  resize(620, 420);
  connect(btTransfertPlug, &QPushButton::clicked, this, [this] { btTransfertPlugClick(); });
  connect(btRemovePlug, &QPushButton::clicked, this, [this] { btRemovePlugClick(); });
  connect(ListBoxPlugactif, &QListWidget::itemClicked, this, [this] { ListBoxPlugactifClick(); });
  connect(btPlugCfg, &QPushButton::clicked, this, [this] { btPlugCfgClick(); });
  connect(btViewCode, &QPushButton::clicked, this, [this] { btViewCodeClick(); });
  connect(btClose, &QPushButton::clicked, this, [this] { btCloseClick(); });
}

void TAttachPluginDlg::Setup(const std::string& screenFile, const std::string& screenName,
                             const std::string& projectFolder, const std::string& studioFolder) {
  plugins_.Setup(screenFile, screenName, projectFolder, studioFolder);
}

void TAttachPluginDlg::FormShow() {
  // The result is not tested: whatever the outcome, both lists are filled from what `plugins_`
  // holds afterwards.
  RunGuarded(Prompts(), [&] { plugins_.Show(); });
  FileListBoxPlug->clear();
  // Rows follow the order of Available(), and the handlers use a row number as an index into it.
  // Sorting or filtering the widget alone would make them pick the wrong plug-in.
  for (const std::string& name : plugins_.Available()) FileListBoxPlug->addItem(PathDisplay(name));
  FillAttached(-1);
}

// Rebuilds the whole list from `plugins_`, so row numbers and indexes into Attached() agree again
// after each change. `selected` becomes the current row; -1 leaves none.
void TAttachPluginDlg::FillAttached(int selected) {
  ListBoxPlugactif->clear();
  for (const std::string& name : plugins_.Attached()) ListBoxPlugactif->addItem(PathDisplay(name));
  ListBoxPlugactif->setCurrentRow(selected);
}

void TAttachPluginDlg::btTransfertPlugClick() {
  const int row = FileListBoxPlug->currentRow();
  if (row < 0) return;
  // When Attach refuses, the list and its current row stay as they are. Otherwise the last row
  // becomes current: with three plug-ins attached, that is row 2.
  if (plugins_.Attach(plugins_.Available()[static_cast<size_t>(row)]))
    FillAttached(static_cast<int>(plugins_.Attached().size()) - 1);
}

void TAttachPluginDlg::btRemovePlugClick() {
  const int row = ListBoxPlugactif->currentRow();
  if (row < 0) return;
  // Detach works by position, not by name, so the row must come from a list in step with
  // Attached(). The refill then leaves no current row, and a further click does nothing until a
  // row is current again.
  plugins_.Detach(static_cast<size_t>(row));
  FillAttached(-1);
}

void TAttachPluginDlg::ListBoxPlugactifClick() {
  if (!plugins_.Attached().empty()) btPlugCfg->show();
}

void TAttachPluginDlg::btPlugCfgClick() {
  const int row = ListBoxPlugactif->currentRow();
  if (row < 0) return;
  const std::string file = PluginConfigFile(plugins_.Folder(), plugins_.Attached()[static_cast<size_t>(row)]);
  // Set before the file is looked for, so the grid dialog carries this name even when the method
  // returns early.
  plugCfg_->FileName = file;
  if (!ombrix::fs::FileExists(file)) {
    Prompts().ShowMessage(std::string(kNoPluginConfig));
    return;
  }
  std::optional<std::string> configTool;
  // A failed read ends the click here. A file that reads well but names no tool leaves
  // `configTool` empty, and the grid opens.
  if (!RunGuarded(Prompts(), [&] { configTool = ConfigToolOf(ReadPlugCfg(file)); })) return;
  // True only when the tool was really started; the grid is then skipped, so that the two do not
  // edit the parameters side by side.
  if (configTool && StartConfigTool(*configTool)) return;
  plugCfg_->SetPrompts(&Prompts());
  plugCfg_->exec();
}

bool TAttachPluginDlg::StartConfigTool(const std::string& configTool) {
  const ConfigToolCommand command = ConfigToolCommandFor(plugins_.Folder(), configTool);
  // Tested before the question is asked, so a command outside the folder is shown but can never be
  // confirmed.
  if (!command.inside) {
    Prompts().ShowMessage("The configuration program of this plug-in is not inside the plug-ins folder:\n" +
                          command.commandLine + "\nIt is not started.");
    return false;
  }
  // The user sees the same string that Start receives below. Keep the two identical, or the
  // consent would cover another command.
  if (!Prompts().ConfirmOkCancel("Start the configuration program of this plug-in?\n" + command.commandLine)) return false;
  ombrix::win::Process program;
  ombrix::win::StartOptions options;
  options.hidden = false;
  return program.Start(command.commandLine, options);
}

void TAttachPluginDlg::btViewCodeClick() {
  const int row = FileListBoxPlug->currentRow();
  if (row < 0) return;
  // The source shown is that of the current row in the available list; the selection among the
  // attached plug-ins plays no part.
  codeEditor_->FileName = ombrix::JoinPathText(plugins_.Folder(), plugins_.Available()[static_cast<size_t>(row)]);
  codeEditor_->SetPrompts(&Prompts());
  codeEditor_->exec();
}

void TAttachPluginDlg::btCloseClick() {
  // The dialog closes only when Save succeeds. After a failure it stays open with the attachments
  // still in `plugins_`, so the user can try again.
  if (RunGuarded(Prompts(), [&] { plugins_.Save(); })) accept();
}

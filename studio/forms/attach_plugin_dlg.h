// TAttachPluginDlg ("Attach Plug'ins "): the plug-ins a screen runs, in order (at most 30),
// their source in TCodeEditorDlg and their parameters (studio/model/plugin_attachment.h).
//
// "Plugin Config" on a plug-in whose parameter file names a CONFIGTOOL starts that program
// only when it lies inside the plug-ins folder and the user confirms the command shown; it
// is started with its window shown, without a shell, and not waited for. A program outside
// the folder, a refusal or a failed start opens the parameter grid instead.
#pragma once

#include <string>

#include "studio/forms/list_editor_dialog.h"
#include "studio/model/plugin_attachment.h"

class QListWidget;
class QPushButton;
class TCodeEditorDlg;
class TPlugCfgDlg;

class TAttachPluginDlg : public ListEditorDialog {
  Q_OBJECT

 public:
  explicit TAttachPluginDlg(QWidget* parent = nullptr);

  void Setup(const std::string& screenFile, const std::string& screenName, const std::string& projectFolder,
             const std::string& studioFolder);

  void FormShow() override;
  void btTransfertPlugClick();
  void btRemovePlugClick();
  void ListBoxPlugactifClick();
  void btPlugCfgClick();
  void btViewCodeClick();
  void btCloseClick();

  const ombrix::studio::PluginAttachment& Plugins() const { return plugins_; }
  TCodeEditorDlg* CodeEditor() const { return codeEditor_; }
  TPlugCfgDlg* PlugCfg() const { return plugCfg_; }

  QListWidget* FileListBoxPlug;
  QListWidget* ListBoxPlugactif;
  QPushButton* btTransfertPlug;
  QPushButton* btRemovePlug;
  QPushButton* btPlugCfg;
  QPushButton* btViewCode;
  QPushButton* btClose;

 private:
  void FillAttached(int selected);
  // Starts the CONFIGTOOL of `configTool`; false when it is not started.
  bool StartConfigTool(const std::string& configTool);

  ombrix::studio::PluginAttachment plugins_;
  TCodeEditorDlg* codeEditor_;
  TPlugCfgDlg* plugCfg_;
};

// TLedWizDlg: the studio's hardware manager ("OmbrixFE Hardware Manager"), a window of five
// pages: the folders, the LED-Wiz boards' wiring, the per-game LED files, the LED animation
// scripts and the GP-Wiz49 mode file. It keeps its state between showings.
//
// The handlers keep the names of the form they stand for; each only reads its controls,
// calls the hardware model and shows the result. Board tests and script plays run on the
// window's timer: while one plays, the window handles input, the page's Stop button ends it
// and the other controls are disabled.
#pragma once

#include <QDialog>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "studio/hardware/model/emulator_xml.h"
#include "studio/hardware/model/game_list_entries.h"
#include "studio/hardware/model/led_runs.h"
#include "studio/hardware/model/wiring_map.h"
#include "studio/hardware/model/xml_generation.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTimer;

namespace ombrix::devices {
class LedWizLibrary;
}
namespace ombrix::studio {
class UserPrompts;
}
namespace ombrix::hardware {
class LedRunDriver;
}

class TLedWizDlg : public QDialog {
  Q_OBJECT

 public:
  // FormCreate: reads "lamprigmanager.wizcfg" of the studio folder.
  explicit TLedWizDlg(QWidget* parent = nullptr);
  ~TLedWizDlg() override;

  // What the window talks to (tests put their own in): the user (message boxes by default),
  // the boards (the board library by default), the XML script (beside the programs) and
  // its time limit.
  void SetPrompts(ombrix::studio::UserPrompts* prompts);
  void SetBoards(ombrix::devices::LedWizLibrary* boards);
  void SetXmlScript(std::string script, std::chrono::milliseconds timeout);
  ombrix::hardware::LedRunDriver& RunDriver() { return *runDriver_; }

  // Operations.
  void SaveBoardSettings(int index, bool confirm);
  void LoadBoardSettings(const std::string& file);
  void ResetOutputCombos();
  void AddControlLines(const std::string& name);
  void RemoveControlLines(const std::string& name);
  void LoadGameFile(const std::string& file);
  void TickControlCheckbox(const std::string& name);
  void ClearControlCheckboxes();
  void EnableMappedControls();
  std::string LookupGameTitle(const std::string& name) const;

  // Handlers.
  void FormClose();
  void TabSheet7Show();
  void TabSheet1Show();
  void TabSheet2Show();
  void TabSheet4Show();
  void TabSheet8Show();
  void TabSheet5Show();
  void TabSheet6Show();
  void EditLedWizFolderChange();
  void EditMameChange();
  void Button3Click();
  void Button4Click();
  void ComboBoxLedwizChange();
  void btSaveHDWClick();
  void ButtonLoadSettingClick();
  void ButtonTestSelectedClick();
  void SpinEdit1Change(int output);
  void CheckBoxRealTimeClick();
  void CheckBox1Click(QCheckBox* box);
  void ListBoxGameListClick();
  void btsavegamecfgClick();
  void btLoadGameClick();
  void CheckBoxRomToTitleClick();
  void btChangeFontClick();
  void BtGameListFromXMLClick();
  void BtMameXmlClick();
  void btAddWaitClick();
  void btFadeDelayClick();
  void btAddPBAClick();
  void ButtonFADEClick();
  void btAddSBAClick();
  void BtAllOnOffClick();
  void BtInvertClick();
  void Button1Click();
  void BtRemoveClick();
  void MemoEditorChange();
  void BtChangeClick();
  void btLoadAnimClick();
  void btSaveAnimClick();
  void ButtonSimpleTestClick();
  void CheckBoxTestRealTimePreviewClick();
  void CheckBox89Click();
  void BtTestClick();
  void btGenerateGPWizClick();
  void MemoGPWizChange();
  void btSaveGPWIZClick();

  // The pages and their controls.
  QTabWidget* PageControl;
  QWidget *TabSheet7, *TabSheet1, *TabSheet2, *TabSheet4, *TabSheet8;
  // Folder page.
  QLineEdit *EditLedWizFolder, *EditMame;
  QPushButton *Button3, *Button4, *ButtonCancelXml;
  QLabel* LabelPleaseWait;
  // Board page.
  QComboBox* ComboBoxLedwiz;
  std::array<QComboBox*, 32> ComboBox{};
  std::array<QSpinBox*, 32> SpinEdit{};
  QSlider* TrackBar1;
  QPushButton *ButtonLoadSetting, *btSaveHDW, *ButtonTestSelected, *ButtonStopTest;
  QCheckBox* CheckBoxRealTime;
  // Game page.
  QListWidget* ListBoxGameList;
  std::vector<QCheckBox*> ControlBoxes;
  QCheckBox *CheckBoxRomToTitle, *CheckBoxNewRomsOnly;
  QPushButton *btChangeFont, *btsavegamecfg, *btLoadGame, *BtMameXml, *BtGameListFromXML;
  QProgressBar* Gauge1;
  // Animation script page.
  QComboBox* ComboBoxDeviceNumber;
  QTabWidget *CommandPages, *ScriptPages;
  QWidget *TabSheet5, *TabSheet6;
  std::array<QCheckBox*, 32> StateBoxes{};
  QSlider* TrackBar33;
  std::array<QSpinBox*, 32> ProfileEdits{};
  QSpinBox* SpinWait;
  QPushButton *BtAllOnOff, *BtInvert, *btAddSBA, *Button1, *btAddPBA, *ButtonFADE, *btAddWait,
      *btFadeDelay, *ButtonSimpleTest, *BtRemove, *btSaveAnim, *BtTest, *btLoadAnim, *BtChange,
      *BtStopAnim;
  QCheckBox* CheckBoxTestRealTimePreview;
  QListWidget* ListBoxSequence;
  QPlainTextEdit* MemoEditor;
  // GP-Wiz49 page.
  QRadioButton *RadioButtonType1, *RadioButtonType2;
  QPlainTextEdit* MemoGPWiz;
  QPushButton *btSaveGPWIZ, *btGenerateGPWiz;
  QListWidget* ListBox1;
  QProgressBar* Gauge2;

  // The window's state.
  int FCurrentBoard = 0;
  bool FModified = false;
  std::string FLedFolder, FEmulatorPath, FXmlPath, FStudioFolder, FCurrentGame, FPreviousGame;
  ombrix::hardware::PlayerState FPlayer;  // FFadeDelay and FProfileState
  std::vector<std::string> GameLines;     // ListBoxGameCfg
  ombrix::hardware::WiringMap WiringMap;  // ListBoxMap

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  QWidget* BuildFolderPage();
  QWidget* BuildBoardPage();
  QWidget* BuildGamePage();
  QWidget* BuildScriptPage();
  QWidget* BuildGpWizPage();
  void PageShown(int index);
  void PendingSave();
  std::string LedFolder() const;  // the folder field's text
  // True when the folder field names an existing folder; otherwise the board page's
  // message is shown.
  bool LedFolderExistsOrSay();
  std::vector<std::string> ScriptLines() const;
  void SetScriptLines(const std::vector<std::string>& lines);
  void AppendScriptLine(const std::string& line);
  std::string ProfileLineOf(const char* command) const;
  std::string StateLineOf() const;
  void FillGameList(const std::vector<std::string>& entries);
  void ShowGameTitles();
  bool ReadXmlList(ombrix::hardware::EmulatorXmlList& list);
  void XmlWaitTick();
  void EndXmlWait();
  void StartRun(std::unique_ptr<ombrix::hardware::LedRun> run, QPushButton* stop);
  void RunFinished(const QString& error);
  ombrix::devices::LedWizLibrary& Boards() const;
  // A text field's lines (a last empty line dropped) and the lines put into one.
  static std::vector<std::string> MemoLines(const QPlainTextEdit* memo);
  static void SetMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines);

  std::unique_ptr<ombrix::studio::UserPrompts> ownPrompts_;
  ombrix::studio::UserPrompts* prompts_;
  ombrix::devices::LedWizLibrary* boards_ = nullptr;
  ombrix::hardware::LedRunDriver* runDriver_;
  std::vector<QWidget*> disabledByRun_;
  ombrix::hardware::GameTitles titles_;
  ombrix::hardware::XmlGeneration xmlGeneration_;
  QTimer* xmlTimer_;
  std::string xmlScript_;
  std::chrono::milliseconds xmlTimeout_{std::chrono::minutes(10)};
  bool closing_ = false;
  bool fillingList_ = false;
};

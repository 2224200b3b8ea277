// TLedWizDlg: the window, its folder page, the pending-save rule and the runs that play on
// its timer.
#include "studio/hardware/forms/ledwiz_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/devices/ledwiz.h"
#include "platform/fs/fs.h"
#include "studio/forms/folder_browser.h"
#include "studio/forms/list_editor_widgets.h"
#include "studio/forms/qt_prompts.h"
#include "studio/hardware/forms/file_dialogs.h"
#include "studio/hardware/forms/led_run_driver.h"
#include "studio/hardware/model/board_settings.h"
#include "studio/model/studio_folders.h"

using namespace ombrix;
using namespace ombrix::hardware;
using studio::DisplayText;
using studio::FileText;

namespace {

// True for the inner widgets of a combo or a spin field (they follow their control).
bool IsPartOfAControl(const QWidget* w) {
  // The walk starts at the parent, so a spin field on a page gives false while the line edit
  // inside it gives true.
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)) return true;
  return false;
}

}  // namespace

// Builds the pages and connects the signals first, then reads the stored folders. The stored paths
// stay in FLedFolder and FEmulatorPath until TabSheet7Show puts them into the fields. The class
// declares ownPrompts_ before prompts_, so the pointer taken from it here is already valid.
TLedWizDlg::TLedWizDlg(QWidget* parent)
    : QDialog(parent),
      ownPrompts_(std::make_unique<studio::QtUserPrompts>(this)),
      prompts_(ownPrompts_.get()),
      runDriver_(new LedRunDriver(this)),
      xmlTimer_(new QTimer(this)) {
  setWindowTitle(QStringLiteral("OmbrixFE Hardware Manager"));
  setWindowFlag(Qt::Tool);
  auto* layout = new QVBoxLayout(this);
  PageControl = new QTabWidget(this);
  TabSheet7 = BuildFolderPage();
  TabSheet1 = BuildBoardPage();
  TabSheet2 = BuildGamePage();
  TabSheet4 = BuildScriptPage();
  TabSheet8 = BuildGpWizPage();
  PageControl->addTab(TabSheet7, QStringLiteral("Folder Settings"));
  PageControl->addTab(TabSheet1, QStringLiteral("LED-Wiz Hardware Settings"));
  PageControl->addTab(TabSheet2, QStringLiteral("LED-Wiz Game Settings"));
  PageControl->addTab(TabSheet4, QStringLiteral("LED-Wiz Animation Script Editor"));
  PageControl->addTab(TabSheet8, QStringLiteral("GP49-Wiz Game Settings"));
  layout->addWidget(PageControl);
  // Connected after the tabs are added: the first tab added to an empty QTabWidget emits
  // currentChanged, which would run a page's show handler before the folders are read.
  connect(PageControl, &QTabWidget::currentChanged, this, &TLedWizDlg::PageShown);
  connect(runDriver_, &LedRunDriver::Finished, this, &TLedWizDlg::RunFinished);
  xmlTimer_->setInterval(1000);
  connect(xmlTimer_, &QTimer::timeout, this, &TLedWizDlg::XmlWaitTick);
  xmlScript_ = FindXmlScript();

  // FormCreate.
  FStudioFolder = studio::StudioFolder();
  const HardwareManagerSettings settings = ReadHardwareManagerSettings(FStudioFolder);
  FLedFolder = settings.ledFolder;
  FEmulatorPath = settings.emulatorPath;
  resize(1060, 760);
}

TLedWizDlg::~TLedWizDlg() = default;

// Only the pointer is kept, so the object must outlive the window's use of it. The handlers call
// through it without a null check.
void TLedWizDlg::SetPrompts(studio::UserPrompts* prompts) { prompts_ = prompts; }
// Null selects the board library again, since Boards() chooses at each call.
void TLedWizDlg::SetBoards(devices::LedWizLibrary* boards) { boards_ = boards; }
void TLedWizDlg::SetXmlScript(std::string script, std::chrono::milliseconds timeout) {
  xmlScript_ = std::move(script);
  xmlTimeout_ = timeout;
}

devices::LedWizLibrary& TLedWizDlg::Boards() const {
  return boards_ ? *boards_ : devices::Library();
}

// The text "a\nb\n" splits into "a", "b" and "", and gives two lines. Only one empty line is
// dropped, so "a\n\n" still gives "a" and "". An empty field gives no lines at all.
std::vector<std::string> TLedWizDlg::MemoLines(const QPlainTextEdit* memo) {
  std::vector<std::string> lines;
  QStringList parts = memo->toPlainText().split(QLatin1Char('\n'));
  if (!parts.isEmpty() && parts.back().isEmpty()) parts.pop_back();
  for (const QString& part : parts) lines.push_back(FileText(part));
  return lines;
}

// Joins without a closing newline, so a list whose last line is empty comes back from MemoLines
// one line shorter.
void TLedWizDlg::SetMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
  QStringList parts;
  for (const std::string& line : lines) parts << DisplayText(line);
  memo->setPlainText(parts.join(QLatin1Char('\n')));
}

std::string TLedWizDlg::LedFolder() const { return studio::PathBytes(EditLedWizFolder->text()); }

bool TLedWizDlg::LedFolderExistsOrSay() {
  if (fs::IsDirectory(LedFolder())) return true;
  prompts_->ShowMessage("Ledwiz folder is not specified or does not exist, Setting function are disabled.");
  return false;
}

QWidget* TLedWizDlg::BuildFolderPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(new QLabel(QStringLiteral("LED-Wiz's Game Settings Folder :")), 0, 0);
  EditLedWizFolder = new QLineEdit(QStringLiteral(".\\LedWiz"));
  Button3 = new QPushButton(QStringLiteral("..."));
  grid->addWidget(EditLedWizFolder, 0, 1);
  grid->addWidget(Button3, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Mame emulator: :")), 1, 0);
  EditMame = new QLineEdit;
  Button4 = new QPushButton(QStringLiteral("..."));
  grid->addWidget(EditMame, 1, 1);
  grid->addWidget(Button4, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral(
                      "(If you use a MAME (or derived) emulator ,  you must fill this field to access "
                      "Autogeneration feature)")),
                  2, 1);
  grid->addWidget(new QLabel(QStringLiteral("Auto-generation feature only works for MAME (and derived) "
                                            "version able to generate XML file with the command -ListXML")),
                  3, 1);
  LabelPleaseWait = new QLabel(QStringLiteral("Please Wait : generating some necessary XML files......"));
  LabelPleaseWait->setStyleSheet(QStringLiteral("color: rgb(255,0,0); font-weight: bold"));
  LabelPleaseWait->hide();
  ButtonCancelXml = new QPushButton(QStringLiteral("Cancel"));
  ButtonCancelXml->hide();
  grid->addWidget(LabelPleaseWait, 4, 1);
  grid->addWidget(ButtonCancelXml, 4, 2);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(5, 1);
  connect(EditLedWizFolder, &QLineEdit::textChanged, this, &TLedWizDlg::EditLedWizFolderChange);
  connect(EditMame, &QLineEdit::textChanged, this, &TLedWizDlg::EditMameChange);
  connect(Button3, &QPushButton::clicked, this, &TLedWizDlg::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TLedWizDlg::Button4Click);
  connect(ButtonCancelXml, &QPushButton::clicked, this, [this] {
    xmlGeneration_.Cancel();
    EndXmlWait();
  });
  return page;
}

// Showing the window again does not change the current tab, so no currentChanged arrives; the page
// is refreshed here instead. Resetting closing_ lets the next close save again.
void TLedWizDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  closing_ = false;
  PageShown(PageControl->currentIndex());
}

// FormClose can open message boxes, and input handled meanwhile may ask to close again. Setting
// closing_ before the call keeps the saving to one pass per showing.
void TLedWizDlg::done(int result) {
  if (!closing_) {
    closing_ = true;
    FormClose();
  }
  QDialog::done(result);
}

void TLedWizDlg::PageShown(int index) {
  QWidget* page = PageControl->widget(index);
  if (page == TabSheet7) TabSheet7Show();
  else if (page == TabSheet1) TabSheet1Show();
  else if (page == TabSheet2) TabSheet2Show();
  else if (page == TabSheet4) TabSheet4Show();
  else if (page == TabSheet8) TabSheet8Show();
}

// Runs when a page is entered or the window closes, and writes the board the user was editing.
// FCurrentBoard counts from 0 and the message from 1, so board 0 is reported as "LedWiz1".
void TLedWizDlg::PendingSave() {
  if (!FModified) return;
  const bool saved = studio::RunGuarded(*prompts_, [&] { SaveBoardSettings(FCurrentBoard, false); });
  if (!saved) return;  // the file could not be written: still modified
  FModified = false;
  prompts_->ShowMessage("Setting Saved for  :LedWiz" + std::to_string(FCurrentBoard + 1));
}

// Ends whatever still depends on a timer before saving: first the board run, then the XML
// generation, whose wait must be closed by EndXmlWait. The settings file is written even if the
// board settings could not be.
void TLedWizDlg::FormClose() {
  runDriver_->Stop();
  if (xmlGeneration_.GetState() == XmlGeneration::State::Running) {
    xmlGeneration_.Cancel();
    EndXmlWait();
  }
  PendingSave();
  studio::RunGuarded(*prompts_, [&] {
    WriteHardwareManagerSettings(FStudioFolder, {FLedFolder, studio::PathBytes(EditMame->text())});
  });
}

// Setting a text that differs from the field's fires the change handlers, so this also makes
// EditMameChange work out FXmlPath from the stored emulator path.
void TLedWizDlg::TabSheet7Show() {
  PendingSave();
  EditLedWizFolder->setText(studio::PathDisplay(FLedFolder));
  EditMame->setText(studio::PathDisplay(FEmulatorPath));
}

void TLedWizDlg::EditLedWizFolderChange() { FLedFolder = LedFolder(); }

// The other pages test FXmlPath to decide whether their XML buttons work, so it has to follow each
// edit of the emulator path.
void TLedWizDlg::EditMameChange() {
  FEmulatorPath = studio::PathBytes(EditMame->text());
  FXmlPath = XmlPathFor(FEmulatorPath, FStudioFolder);
}

void TLedWizDlg::Button3Click() {
  EditLedWizFolder->setText(studio::BrowseForFolder(this, QStringLiteral("Please specify a directory")));
}

// Takes an emulator and starts making its XML list in the background. The method returns while the
// script runs; XmlWaitTick then polls it once a second, and EndXmlWait closes the wait opened
// here.
void TLedWizDlg::Button4Click() {
  const QString chosen = ChooseFile(this, {false, QStringLiteral("exe file (*)"), true});
  if (chosen.isEmpty()) return;
  LabelPleaseWait->show();
  prompts_->BeginWait();
  // This fires EditMameChange, so FEmulatorPath and FXmlPath already belong to the new emulator
  // when the generation starts.
  EditMame->setText(chosen);
  const std::string emulator = studio::PathBytes(chosen);
  xmlGeneration_.Start(xmlScript_, emulator, FStudioFolder, xmlTimeout_);
  // A generation that is not running after Start gets no timer and no Cancel button; EndXmlWait
  // reports its outcome at once.
  if (xmlGeneration_.GetState() != XmlGeneration::State::Running) return EndXmlWait();
  ButtonCancelXml->show();
  // Disabled until EndXmlWait, so a second choice cannot start another generation over the running
  // one.
  Button4->setEnabled(false);
  xmlTimer_->start();
}

void TLedWizDlg::XmlWaitTick() {
  if (xmlGeneration_.Poll() == XmlGeneration::State::Running) {
    LabelPleaseWait->setVisible(!LabelPleaseWait->isVisible());  // it blinks
    return;
  }
  EndXmlWait();
}

// The one way out of the wait, whether the script completed, failed, never started or was
// cancelled. Its EndWait matches the BeginWait in Button4Click, so it must run once for each
// start.
void TLedWizDlg::EndXmlWait() {
  // Stopped before any message: a message box handles timer events while open, and another tick
  // would enter this method again.
  xmlTimer_->stop();
  LabelPleaseWait->hide();
  ButtonCancelXml->hide();
  Button4->setEnabled(true);
  prompts_->EndWait();
  if (xmlGeneration_.GetState() == XmlGeneration::State::Completed) {
    FXmlPath = XmlPathFor(FEmulatorPath, FStudioFolder);  // the new list, over one beside the emulator
    prompts_->ShowMessage("Process completed. You are now ready to configure your LED-Wiz");
  } else {
    prompts_->ShowError("The XML game list was not made: " + xmlGeneration_.FailureText());
  }
}

// Disables the input controls of all the pages, remembers which ones it disabled, and hands the
// run to the driver. RunFinished undoes this when the driver reports the end. The tab bar is among
// them, so the user cannot change page during a run.
void TLedWizDlg::StartRun(std::unique_ptr<LedRun> run, QPushButton* stop) {
  // Every control that takes input waits for the run, but the Stop button.
  disabledByRun_.clear();
  for (QWidget* w : PageControl->findChildren<QWidget*>()) {
    const bool input = qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                       qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                       w->inherits("QAbstractItemView") || w->inherits("QPlainTextEdit") ||
                       w->inherits("QAbstractSlider") || qobject_cast<QTabBar*>(w);
    // Controls that are already disabled are left out of the list, so RunFinished does not enable
    // something that was off before, such as an unwired control's checkbox. Inner widgets are
    // skipped because Qt disables them with their control.
    if (!input || w == stop || !w->isEnabled() || IsPartOfAControl(w)) continue;
    w->setEnabled(false);
    disabledByRun_.push_back(w);
  }
  // Enabled before Start, so that if the run ended inside that call, RunFinished would still have
  // the last word on the button.
  stop->setEnabled(true);
  runDriver_->Start(std::move(run));
}

// The controls are given back before any message appears. Both Stop buttons are disabled because
// the signal does not say which page started the run.
void TLedWizDlg::RunFinished(const QString& error) {
  for (QWidget* w : disabledByRun_) w->setEnabled(true);
  disabledByRun_.clear();
  ButtonStopTest->setEnabled(false);
  BtStopAnim->setEnabled(false);
  if (!error.isEmpty()) prompts_->ShowError(FileText(error));
  // The cast gives null for a run that is not a board test, so script plays never show the
  // initialisation message.
  const auto* test = dynamic_cast<const BoardTest*>(runDriver_->Last());
  if (test && test->InitFailed())
    prompts_->ShowMessage("LedWizard #" + std::to_string(ComboBoxLedwiz->currentIndex() + 1) +
                          " can not be initialised!");
}

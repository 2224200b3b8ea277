// TLedWizDlg's animation script page ("LED-Wiz Animation Script Editor"): the lines its
// buttons build, the script's load and save, the simple test and the player.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "studio/forms/list_editor_widgets.h"
#include "studio/forms/qt_prompts.h"
#include "studio/hardware/forms/file_dialogs.h"
#include "studio/hardware/forms/led_run_driver.h"
#include "studio/hardware/forms/ledwiz_dlg.h"
#include "studio/hardware/model/board_settings.h"
#include "studio/model/key_value_file.h"

using namespace ombrix;
using namespace ombrix::hardware;
using studio::DisplayText;
using studio::FileText;

namespace {

// Builds the animation script page and answers its buttons. The rows of ListBoxSequence are the
// script: the add buttons append lines made from the page's controls, and saving and playing read
// the rows back through ScriptLines. The memo is a working copy, filled from the list when its tab
// is shown and written back only by BtChangeClick. Simple tests bypass the list and run the
// current profile and state lines on the boards. BuildScriptPage has to run before the other
// methods, which use the controls it creates.
const QString kSequenceFilter = QStringLiteral("Animated Sequence (*.Seq *.seq)");

// The colour a script line is drawn in; invalid for the list's own text colour.
QColor ScriptLineColour(const QString& line) {
  // The tests run in order and the first match wins, so a line holding both "WAIT:" and "PBA" is
  // red. Matching is case-sensitive.
  if (line.contains(QStringLiteral("WAIT:"))) return QColor(255, 0, 0);
  if (line.contains(QStringLiteral("PBA"))) return QColor(58, 165, 5);
  if (line.contains(QStringLiteral("SBA"))) return QColor(0, 0, 255);
  if (line.contains(QStringLiteral("FDEL"))) return QColor(255, 0, 255);
  return {};
}

}  // namespace

// The page is returned without a parent, so the caller has to place it. runDriver_ must already
// exist, as the Stop button is connected straight to it.
QWidget* TLedWizDlg::BuildScriptPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("LED-Wiz Number :  ")));
  ComboBoxDeviceNumber = new QComboBox;
  for (int n = 1; n <= kBoardCount; ++n) ComboBoxDeviceNumber->addItem(QString::number(n));
  top->addWidget(ComboBoxDeviceNumber);
  CheckBoxTestRealTimePreview = new QCheckBox(QStringLiteral("Real Time Preview"));
  ButtonSimpleTest = new QPushButton(QStringLiteral("Simple Test"));
  top->addWidget(CheckBoxTestRealTimePreview);
  top->addWidget(ButtonSimpleTest);
  top->addStretch(1);
  column->addLayout(top);

  CommandPages = new QTabWidget;
  auto* state = new QWidget;
  auto* stateGrid = new QGridLayout(state);
  for (int k = 0; k < kOutputCount; ++k) {
    // The 32 outputs fill two rows of 16: k = 17 is labelled "18" and lands in row 1, column 1.
    // Row 2 is therefore free for the pulse slider.
    StateBoxes[k] = new QCheckBox(QStringLiteral("%1").arg(k + 1, 2, 10, QLatin1Char('0')));
    stateGrid->addWidget(StateBoxes[k], k / 16, k % 16);
    // clicked, unlike toggled, is not emitted by setChecked, so code that changes many boxes can
    // do so silently and call CheckBox89Click once itself.
    connect(StateBoxes[k], &QCheckBox::clicked, this, &TLedWizDlg::CheckBox89Click);
  }
  stateGrid->addWidget(new QLabel(QStringLiteral("Global Pulse : ")), 2, 0, 1, 2);
  TrackBar33 = new QSlider(Qt::Horizontal);
  TrackBar33->setRange(1, 7);
  TrackBar33->setValue(2);
  TrackBar33->setTickPosition(QSlider::TicksBelow);
  stateGrid->addWidget(TrackBar33, 2, 2, 1, 4);
  BtAllOnOff = new QPushButton(QStringLiteral("All off"));
  BtInvert = new QPushButton(QStringLiteral("Invert"));
  btAddSBA = new QPushButton(QStringLiteral("Add SB Command"));
  stateGrid->addWidget(BtAllOnOff, 3, 0, 1, 2);
  stateGrid->addWidget(BtInvert, 3, 2, 1, 2);
  stateGrid->addWidget(btAddSBA, 3, 4, 1, 3);
  CommandPages->addTab(state, QStringLiteral("Change State Command"));

  auto* profile = new QWidget;
  auto* profileGrid = new QGridLayout(profile);
  for (int k = 0; k < kOutputCount; ++k) {
    ProfileEdits[k] = new QSpinBox;
    ProfileEdits[k]->setRange(1, 52);
    ProfileEdits[k]->setValue(48);
    ProfileEdits[k]->setToolTip(QStringLiteral("%1").arg(k + 1, 2, 10, QLatin1Char('0')));
    profileGrid->addWidget(ProfileEdits[k], k / 16, k % 16);
    // Connected after the starting value is set, so building the page starts no test. valueChanged
    // also fires when code changes the value, unlike the clicked signal used for the state boxes.
    connect(ProfileEdits[k], &QSpinBox::valueChanged, this, &TLedWizDlg::CheckBox89Click);
  }
  profileGrid->addWidget(new QLabel(QStringLiteral("49=Ramp Up/Ramp down 50=On/Off 51=On/Ramp down 52=Ramp Up/On")),
                         2, 0, 1, 16);
  Button1 = new QPushButton(QStringLiteral("All as 01"));
  btAddPBA = new QPushButton(QStringLiteral("Add PB"));
  ButtonFADE = new QPushButton(QStringLiteral("Add FADE"));
  profileGrid->addWidget(Button1, 3, 0, 1, 3);
  profileGrid->addWidget(btAddPBA, 3, 3, 1, 3);
  profileGrid->addWidget(ButtonFADE, 3, 6, 1, 3);
  CommandPages->addTab(profile, QStringLiteral("Change ProfileCommand"));

  auto* time = new QWidget;
  auto* timeRow = new QHBoxLayout(time);
  timeRow->addWidget(new QLabel(QStringLiteral("Wait / Fade command :")));
  SpinWait = new QSpinBox;
  SpinWait->setRange(0, 99999999);
  SpinWait->setValue(1000);
  // QSpinBox::text() includes any suffix, and the wait and fade delay lines are built from that
  // text. The unit therefore stands in a separate label.
  SpinWait->setSuffix(QString());
  timeRow->addWidget(SpinWait);
  timeRow->addWidget(new QLabel(QStringLiteral("ms")));
  btAddWait = new QPushButton(QStringLiteral("Add WAIT"));
  btFadeDelay = new QPushButton(QStringLiteral("FADE Delay"));
  timeRow->addWidget(btAddWait);
  timeRow->addWidget(btFadeDelay);
  timeRow->addStretch(1);
  CommandPages->addTab(time, QStringLiteral("Time Commands"));
  column->addWidget(CommandPages);

  ScriptPages = new QTabWidget;
  TabSheet5 = new QWidget;
  auto* listColumn = new QVBoxLayout(TabSheet5);
  ListBoxSequence = new QListWidget;
  listColumn->addWidget(ListBoxSequence);
  ScriptPages->addTab(TabSheet5, QStringLiteral("Command List"));
  TabSheet6 = new QWidget;
  auto* editorColumn = new QVBoxLayout(TabSheet6);
  MemoEditor = new QPlainTextEdit;
  MemoEditor->setLineWrapMode(QPlainTextEdit::NoWrap);
  editorColumn->addWidget(MemoEditor);
  ScriptPages->addTab(TabSheet6, QStringLiteral("Editor"));
  column->addWidget(ScriptPages, 1);

  auto* buttons = new QHBoxLayout;
  BtRemove = new QPushButton(QStringLiteral("Remove"));
  btSaveAnim = new QPushButton(QStringLiteral("Save"));
  BtTest = new QPushButton(QStringLiteral("Test Anim"));
  BtStopAnim = new QPushButton(QStringLiteral("Stop"));
  BtStopAnim->setEnabled(false);
  btLoadAnim = new QPushButton(QStringLiteral("Load"));
  BtChange = new QPushButton(QStringLiteral("Apply Editor Change"));
  BtChange->setEnabled(false);
  for (QPushButton* b : {BtRemove, btSaveAnim, BtTest, BtStopAnim, btLoadAnim, BtChange}) buttons->addWidget(b);
  buttons->addStretch(1);
  column->addLayout(buttons);

  connect(btAddWait, &QPushButton::clicked, this, &TLedWizDlg::btAddWaitClick);
  connect(btFadeDelay, &QPushButton::clicked, this, &TLedWizDlg::btFadeDelayClick);
  connect(btAddPBA, &QPushButton::clicked, this, &TLedWizDlg::btAddPBAClick);
  connect(ButtonFADE, &QPushButton::clicked, this, &TLedWizDlg::ButtonFADEClick);
  connect(btAddSBA, &QPushButton::clicked, this, &TLedWizDlg::btAddSBAClick);
  connect(BtAllOnOff, &QPushButton::clicked, this, &TLedWizDlg::BtAllOnOffClick);
  connect(BtInvert, &QPushButton::clicked, this, &TLedWizDlg::BtInvertClick);
  connect(Button1, &QPushButton::clicked, this, &TLedWizDlg::Button1Click);
  connect(BtRemove, &QPushButton::clicked, this, &TLedWizDlg::BtRemoveClick);
  connect(MemoEditor, &QPlainTextEdit::textChanged, this, &TLedWizDlg::MemoEditorChange);
  connect(BtChange, &QPushButton::clicked, this, &TLedWizDlg::BtChangeClick);
  connect(btLoadAnim, &QPushButton::clicked, this, &TLedWizDlg::btLoadAnimClick);
  connect(btSaveAnim, &QPushButton::clicked, this, &TLedWizDlg::btSaveAnimClick);
  connect(ButtonSimpleTest, &QPushButton::clicked, this, &TLedWizDlg::ButtonSimpleTestClick);
  connect(CheckBoxTestRealTimePreview, &QCheckBox::toggled, this, &TLedWizDlg::CheckBoxTestRealTimePreviewClick);
  connect(BtTest, &QPushButton::clicked, this, &TLedWizDlg::BtTestClick);
  connect(BtStopAnim, &QPushButton::clicked, runDriver_, &LedRunDriver::Stop);
  // Connected only now because adding the first tab already changes the current index, and
  // TabSheet5Show would then use BtRemove before it was created.
  connect(ScriptPages, &QTabWidget::currentChanged, this, [this](int index) {
    if (ScriptPages->widget(index) == TabSheet6) TabSheet6Show();
    else TabSheet5Show();
  });
  return page;
}

std::vector<std::string> TLedWizDlg::ScriptLines() const {
  std::vector<std::string> lines;
  for (int i = 0; i < ListBoxSequence->count(); ++i) lines.push_back(FileText(ListBoxSequence->item(i)->text()));
  return lines;
}

void TLedWizDlg::SetScriptLines(const std::vector<std::string>& lines) {
  ListBoxSequence->clear();
  for (const std::string& line : lines) AppendScriptLine(line);
}

// Giving the item its list as parent appends it. The new line becomes the current one, so Remove
// pressed right after an add takes that line away again.
void TLedWizDlg::AppendScriptLine(const std::string& line) {
  auto* item = new QListWidgetItem(DisplayText(line), ListBoxSequence);
  if (const QColor colour = ScriptLineColour(item->text()); colour.isValid()) item->setForeground(colour);
  ListBoxSequence->setCurrentItem(item);
}

// The PBA and FAD lines share the same 32 spin boxes and differ only in the command passed in.
std::string TLedWizDlg::ProfileLineOf(const char* command) const {
  OutputValues values;
  for (int k = 0; k < kOutputCount; ++k) values[k] = ProfileEdits[k]->value();
  return ProfileLine(command, FileText(ComboBoxDeviceNumber->currentText()), values);
}

std::string TLedWizDlg::StateLineOf() const {
  OutputStates on;
  for (int k = 0; k < kOutputCount; ++k) on[k] = StateBoxes[k]->isChecked();
  return StateLine(FileText(ComboBoxDeviceNumber->currentText()), on, TrackBar33->value());
}

void TLedWizDlg::TabSheet4Show() { PendingSave(); }

void TLedWizDlg::btAddWaitClick() { AppendScriptLine(WaitLine(FileText(SpinWait->text()))); }
void TLedWizDlg::btFadeDelayClick() { AppendScriptLine(FadeDelayLine(FileText(SpinWait->text()))); }
void TLedWizDlg::btAddPBAClick() { AppendScriptLine(ProfileLineOf("PBA")); }
void TLedWizDlg::ButtonFADEClick() { AppendScriptLine(ProfileLineOf("FAD")); }
void TLedWizDlg::btAddSBAClick() { AppendScriptLine(StateLineOf()); }

void TLedWizDlg::BtAllOnOffClick() {
  bool changed = false;
  for (QCheckBox* box : StateBoxes) {
    // Each box has to be looked at before it is unticked. With outputs 3 and 7 on, the flag ends
    // up true and one call follows the loop; with all boxes off, nothing is sent.
    changed = changed || box->isChecked();
    box->setChecked(false);
  }
  if (changed) CheckBox89Click();  // a change of the boxes is sent as a click's is
}

void TLedWizDlg::BtInvertClick() {
  // Every box flips, so there is always a change to report, and one call after the loop covers all
  // 32.
  for (QCheckBox* box : StateBoxes) box->setChecked(!box->isChecked());
  CheckBox89Click();
}

void TLedWizDlg::Button1Click() {
  // Each box whose value really changes emits valueChanged and so reaches CheckBox89Click; boxes
  // already equal to the first emit nothing.
  for (QSpinBox* edit : ProfileEdits) edit->setValue(ProfileEdits[0]->value());
}

// Deleting a QListWidgetItem also takes it out of its list. With no current item the pointer is
// null and the delete does nothing.
void TLedWizDlg::BtRemoveClick() { delete ListBoxSequence->currentItem(); }

void TLedWizDlg::TabSheet6Show() {
  // Filling the memo can fire MemoEditorChange, which enables BtChange, so the buttons are
  // disabled afterwards. The refill also drops editor text that was never applied.
  SetMemoLines(MemoEditor, ScriptLines());
  for (QPushButton* b : {BtRemove, btAddWait, btAddSBA, btAddPBA, BtChange}) b->setEnabled(false);
}

void TLedWizDlg::MemoEditorChange() { BtChange->setEnabled(true); }

void TLedWizDlg::BtChangeClick() {
  SetScriptLines(MemoLines(MemoEditor));
  BtChange->setEnabled(false);
}

// Going back to the list does not apply the memo: the list stays as it was, and BtChange is
// disabled because it belongs to the editor.
void TLedWizDlg::TabSheet5Show() {
  for (QPushButton* b : {BtRemove, btAddWait, btAddSBA, btAddPBA}) b->setEnabled(true);
  BtChange->setEnabled(false);
}

void TLedWizDlg::btLoadAnimClick() {
  const QString chosen = ChooseFile(this, {false, kSequenceFilter, false});
  if (chosen.isEmpty()) return;
  std::vector<std::string> lines;
  // The file is read into a local vector, so a failed read leaves the current script as it was.
  if (!studio::RunGuarded(*prompts_, [&] { lines = studio::ReadKeyLines(studio::PathBytes(chosen)); })) return;
  SetScriptLines(lines);
  // The memo is filled here too because TabSheet6Show runs only on a tab change, and the editor
  // may be the tab in view.
  SetMemoLines(MemoEditor, lines);
}

void TLedWizDlg::btSaveAnimClick() {
  const QString chosen = ChooseFile(this, {true, kSequenceFilter, false});
  if (chosen.isEmpty()) return;
  // What is saved is the list, so editor text has to be applied first to be included.
  studio::RunGuarded(*prompts_, [&] { WriteLineFile(SequenceFileName(studio::PathBytes(chosen)), ScriptLines()); });
}

void TLedWizDlg::ButtonSimpleTestClick() {
  // The profile line goes before the state line, and both carry the device number chosen in the
  // combo box.
  const std::vector<std::string> test = {ProfileLineOf("PBA"), StateLineOf()};  // ListBoxTestSimple
  studio::RunGuarded(*prompts_, [&] { RunSimpleTest(Boards(), test); });
}

void TLedWizDlg::CheckBoxTestRealTimePreviewClick() {
  // With the preview on, changes start the test by themselves, so the button is locked.
  // CheckBox89Click calls the handler directly and is not held back by that.
  ButtonSimpleTest->setEnabled(!CheckBoxTestRealTimePreview->isChecked());
}

void TLedWizDlg::CheckBox89Click() {
  // The common end of state box clicks, profile value changes, All off and Invert; without the
  // preview they only alter the controls.
  if (CheckBoxTestRealTimePreview->isChecked()) ButtonSimpleTestClick();
}

void TLedWizDlg::BtTestClick() {
  // The script is taken from the list one line per row, so the index given to the callback is also
  // the row to select. Editor text not yet applied is not played.
  StartRun(std::make_unique<ScriptPlay>(Boards(), ScriptLines(), FPlayer,
                                        [this](size_t i) { ListBoxSequence->setCurrentRow(static_cast<int>(i)); }),
           BtStopAnim);
}

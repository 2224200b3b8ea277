// TLedWizDlg's board page ("LED-Wiz Hardware Settings"): what each output of the selected
// board is wired to, its intensity, the board's pulse, the board files and the live tests.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/fs/fs.h"
#include "studio/forms/qt_prompts.h"
#include "studio/hardware/forms/led_run_driver.h"
#include "studio/hardware/forms/ledwiz_dlg.h"
#include "studio/hardware/model/board_settings.h"
#include "studio/hardware/model/control_names.h"

using namespace ombrix;
using namespace ombrix::hardware;
using studio::DisplayText;
using studio::FileText;

namespace {

// Gives the text colour for a control's player; a number outside 1 to 4 is black.
QColor PlayerColour(int player) {
  switch (player) {
    case 1: return QColor(255, 0, 0);
    case 2: return QColor(58, 165, 5);
    case 3: return QColor(0, 0, 255);
    case 4: return QColor(251, 67, 251);
    default: return QColor(0, 0, 0);
  }
}

QString TwoDigits(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

}  // namespace

// Builds the page and connects its controls. runDriver_ must exist before this is called, because
// the Stop button is connected to it. The widgets are made without a parent and get one when their
// layout belongs to the page.
QWidget* TLedWizDlg::BuildBoardPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("LED-Wiz Number :")));
  ComboBoxLedwiz = new QComboBox;
  for (int n = 1; n <= kBoardCount; ++n) ComboBoxLedwiz->addItem(QString::number(n));
  top->addWidget(ComboBoxLedwiz);
  top->addStretch(1);
  column->addLayout(top);

  auto* rows = new QGridLayout;
  for (int k = 0; k < kOutputCount; ++k) {
    // Sixteen outputs go below each other, then a new block of three columns begins: k = 17 lands
    // in row 1, column 3, with its combo box in column 4 and its spin box in column 5.
    const int row = k % 16, col = (k / 16) * 3;
    rows->addWidget(new QLabel(QStringLiteral("#%1 Led is wired to :").arg(TwoDigits(k + 1))), row, col);
    ComboBox[k] = new QComboBox;
    ComboBox[k]->setObjectName(QStringLiteral("ComboBox%1").arg(k + 1));
    for (const std::string& name : ControlNames()) {
      ComboBox[k]->addItem(QString::fromStdString(name));
      ComboBox[k]->setItemData(ComboBox[k]->count() - 1, PlayerColour(PlayerOfText(name)), Qt::ForegroundRole);
    }
    ComboBox[k]->setMinimumWidth(210);
    SpinEdit[k] = new QSpinBox;
    SpinEdit[k]->setObjectName(QStringLiteral("SpinEdit%1").arg(k + 1));
    SpinEdit[k]->setRange(1, 52);
    // Set before valueChanged is connected, so the starting value neither reaches a board nor
    // marks the page as modified.
    SpinEdit[k]->setValue(48);
    rows->addWidget(ComboBox[k], row, col + 1);
    rows->addWidget(SpinEdit[k], row, col + 2);
    // activated comes only from the user's choice, so filling the combo boxes from a file does not
    // set FModified through this connection.
    connect(ComboBox[k], &QComboBox::activated, this, [this] { FModified = true; });  // ComboBox1Change
    QComboBox* combo = ComboBox[k];
    // currentIndexChanged also comes from setCurrentIndex, so the colour follows loads and resets
    // too. The combo box is the context object, which ends the connection with it.
    connect(combo, &QComboBox::currentIndexChanged, combo, [combo] {
      const QColor colour = PlayerColour(PlayerOfText(FileText(combo->currentText())));
      combo->setStyleSheet(QStringLiteral("QComboBox { color: %1; }").arg(colour.name()));
    });
    connect(SpinEdit[k], &QSpinBox::valueChanged, this, [this, k] { SpinEdit1Change(k + 1); });
  }
  rows->setColumnStretch(1, 1);
  rows->setColumnStretch(4, 1);
  column->addLayout(rows);

  auto* pulse = new QHBoxLayout;
  pulse->addWidget(new QLabel(QStringLiteral("Global Pulse :")));
  TrackBar1 = new QSlider(Qt::Horizontal);
  TrackBar1->setRange(1, 7);
  TrackBar1->setValue(2);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  TrackBar1->setMaximumWidth(200);
  pulse->addWidget(TrackBar1);
  pulse->addWidget(new QLabel(QStringLiteral(
      "PBA special value :   49= Ramp Up / Ramp down (129)     50=On / Off (130)   51=On / Ramp down (131)    "
      "52=Ramp Up / On (132)")));
  pulse->addStretch(1);
  column->addLayout(pulse);

  auto* buttons = new QHBoxLayout;
  ButtonLoadSetting = new QPushButton(QStringLiteral("Load settings for selected LED-Wiz"));
  btSaveHDW = new QPushButton(QStringLiteral("Save settings for selected LED-Wiz"));
  ButtonTestSelected = new QPushButton(QStringLiteral("Test All Led of Selected LED-Wiz"));
  ButtonStopTest = new QPushButton(QStringLiteral("Stop"));
  ButtonStopTest->setEnabled(false);
  CheckBoxRealTime = new QCheckBox(QStringLiteral("Real time view on ledwizard."));
  for (QWidget* w : std::initializer_list<QWidget*>{ButtonLoadSetting, btSaveHDW, ButtonTestSelected,
                                                     ButtonStopTest, CheckBoxRealTime})
    buttons->addWidget(w);
  buttons->addStretch(1);
  column->addLayout(buttons);
  column->addStretch(1);

  // Connected after the list is filled: adding the first item moves the index from -1 to 0 and
  // would otherwise run the handler while the page is still being built.
  connect(ComboBoxLedwiz, &QComboBox::currentIndexChanged, this, &TLedWizDlg::ComboBoxLedwizChange);
  connect(TrackBar1, &QSlider::valueChanged, this, [this] { FModified = true; });  // TrackBar1Change
  connect(btSaveHDW, &QPushButton::clicked, this, &TLedWizDlg::btSaveHDWClick);
  connect(ButtonLoadSetting, &QPushButton::clicked, this, &TLedWizDlg::ButtonLoadSettingClick);
  connect(ButtonTestSelected, &QPushButton::clicked, this, &TLedWizDlg::ButtonTestSelectedClick);
  connect(ButtonStopTest, &QPushButton::clicked, runDriver_, &LedRunDriver::Stop);
  connect(CheckBoxRealTime, &QCheckBox::toggled, this, &TLedWizDlg::CheckBoxRealTimeClick);
  return page;
}

// Writes the page to the file of board index + 1, so index 0 is board 1. Without confirm it asks
// nothing and overwrites an existing file. A refused question is a plain return, not an error, so
// the caller cannot tell it from a save.
void TLedWizDlg::SaveBoardSettings(int index, bool confirm) {
  BoardPage page;
  for (int k = 0; k < kOutputCount; ++k) {
    // A combo box with no selection has index -1 and is stored as an empty name.
    page.control[k] = ComboBox[k]->currentIndex() < 0 ? std::string() : FileText(ComboBox[k]->currentText());
    page.intensity[k] = FileText(SpinEdit[k]->text());
  }
  page.pulse = TrackBar1->value();
  const std::string file = BoardSettingsFileName(LedFolder(), index + 1);
  if (confirm) {
    if (!prompts_->ConfirmOkCancel("Confirm Save of :" + file + " ?")) return;
    if (fs::FileExists(file) &&
        !prompts_->ConfirmOkCancel("File :" + file + " already exists. Confirm overwrite ?"))
      return;
  }
  WriteLineFile(file, BoardSettingsLines(index + 1, page));
}

// Puts a board file into the controls line by line. If ReadLineFile returns false, the controls
// stay as they are, which is why ComboBoxLedwizChange resets the combo boxes before it loads.
void TLedWizDlg::LoadBoardSettings(const std::string& file) {
  std::vector<std::string> lines;
  if (!ReadLineFile(file, lines)) return;
  for (const std::string& text : lines) {
    const BoardFileLine line = ParseBoardFileLine(text);
    // The pulse is set for each line, also one with output 0, so the last line decides it. Outputs
    // count from 1, hence the - 1 for the arrays below.
    TrackBar1->setValue(line.pulse);
    if (line.output == 0) continue;
    ComboBox[line.output - 1]->setCurrentIndex(line.controlIndex);
    bool number = false;
    const int value = QString::fromStdString(line.intensity).toInt(&number);
    // Text that is not a whole number leaves the spin box alone; a number outside its range is
    // clamped, so 60 becomes 52.
    if (number) SpinEdit[line.output - 1]->setValue(value);
  }
}

// Selects the first control name everywhere. The colours follow, but FModified is not touched,
// since activated is not emitted.
void TLedWizDlg::ResetOutputCombos() {
  for (QComboBox* combo : ComboBox) combo->setCurrentIndex(0);
}

void TLedWizDlg::TabSheet1Show() {
  const bool folder = LedFolderExistsOrSay();
  for (QPushButton* b : {ButtonLoadSetting, btSaveHDW, ButtonTestSelected}) b->setEnabled(folder);
  studio::RunGuarded(*prompts_, [&] {
    LoadBoardSettings(BoardSettingsFileName(LedFolder(), ComboBoxLedwiz->currentIndex() + 1));
  });
}

// Moves the page to another board. PendingSave runs first, while the controls still show the old
// board's settings and FCurrentBoard still holds its index; resetting or loading earlier would
// lose them.
void TLedWizDlg::ComboBoxLedwizChange() {
  const int index = ComboBoxLedwiz->currentIndex();
  if (index == FCurrentBoard) return;
  PendingSave();
  ResetOutputCombos();
  studio::RunGuarded(*prompts_, [&] { LoadBoardSettings(BoardSettingsFileName(LedFolder(), index + 1)); });
  // If the box was checked, this emits toggled and so releases the boards through
  // CheckBoxRealTimeClick.
  CheckBoxRealTime->setChecked(false);
  FCurrentBoard = index;
}

void TLedWizDlg::btSaveHDWClick() {
  // Cleared whatever the answers were; a file error ends the handler before.
  if (studio::RunGuarded(*prompts_, [&] { SaveBoardSettings(ComboBoxLedwiz->currentIndex(), true); }))
    FModified = false;
}

void TLedWizDlg::ButtonLoadSettingClick() {
  const std::string file = BoardSettingsFileName(LedFolder(), ComboBoxLedwiz->currentIndex() + 1);
  if (!prompts_->ConfirmOkCancel("Confirm Load of :" + file + " ?")) return;
  // FModified is cleared after the load, because changing the spin boxes and the slider sets it
  // through their valueChanged signals.
  if (studio::RunGuarded(*prompts_, [&] { LoadBoardSettings(file); })) FModified = false;
}

// Takes the output number from 1, as the board calls do, and the array index is one less. It also
// runs when a file load changes a value, not only for the user's edits.
void TLedWizDlg::SpinEdit1Change(int output) {
  SendOutputIntensity(Boards(), BoardDevice(ComboBoxLedwiz->currentIndex() + 1), output,
                      SpinEdit[output - 1]->value());
  FModified = true;
}

// Runs on every toggle, by the user or by code. Switching off releases the boards; switching on
// sends all the intensities at once, so the board matches the page before the next edit.
void TLedWizDlg::CheckBoxRealTimeClick() {
  if (!CheckBoxRealTime->isChecked()) return ReleaseBoards(Boards());
  OutputValues values;
  for (int k = 0; k < kOutputCount; ++k) values[k] = SpinEdit[k]->value();
  ShowBoardIntensities(Boards(), BoardDevice(ComboBoxLedwiz->currentIndex() + 1), values);
}

// Tests with the intensities the spin boxes show now, saved or not. StartRun is given the Stop
// button that belongs to this page.
void TLedWizDlg::ButtonTestSelectedClick() {
  OutputValues values;
  for (int k = 0; k < kOutputCount; ++k) values[k] = SpinEdit[k]->value();
  StartRun(std::make_unique<BoardTest>(Boards(), BoardDevice(ComboBoxLedwiz->currentIndex() + 1), values),
           ButtonStopTest);
}

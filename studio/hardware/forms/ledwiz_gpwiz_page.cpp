// TLedWizDlg's GP-Wiz49 page ("GP49-Wiz Game Settings"): the mode of every game of the
// emulator's XML list, edited as text and written as "control.gpwiz" in the installation
// folder, where the front end reads it.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/fs/fs.h"
#include "studio/forms/qt_prompts.h"
#include "studio/hardware/forms/ledwiz_dlg.h"
#include "studio/hardware/model/board_settings.h"
#include "studio/hardware/model/gpwiz_mode_file.h"

using namespace ombrix;
using namespace ombrix::hardware;
using studio::DisplayText;
using studio::FileText;

// The first joystick type is checked from the start and the two radio buttons exclude each other,
// so the generation always has a type to use. Save starts disabled, since there is no text to
// write yet.
QWidget* TLedWizDlg::BuildGpWizPage() {
  auto* page = new QWidget;
  auto* row = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  auto* family = new QGroupBox(QStringLiteral("49 way joystick type :"));
  auto* familyRow = new QHBoxLayout(family);
  RadioButtonType1 = new QRadioButton(QStringLiteral("HAPP / MIDWAY"));
  RadioButtonType2 = new QRadioButton(QStringLiteral("WILLIAMS"));
  RadioButtonType1->setChecked(true);
  familyRow->addWidget(RadioButtonType1);
  familyRow->addWidget(RadioButtonType2);
  left->addWidget(family);
  MemoGPWiz = new QPlainTextEdit;
  left->addWidget(MemoGPWiz, 1);
  Gauge2 = new QProgressBar;
  Gauge2->hide();
  left->addWidget(Gauge2);
  auto* buttons = new QHBoxLayout;
  btGenerateGPWiz = new QPushButton(QStringLiteral("Generate GP49 settings"));
  btSaveGPWIZ = new QPushButton(QStringLiteral("Save modification"));
  btSaveGPWIZ->setEnabled(false);
  buttons->addWidget(btGenerateGPWiz);
  buttons->addWidget(btSaveGPWIZ);
  buttons->addStretch(1);
  left->addLayout(buttons);
  row->addLayout(left, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel(QStringLiteral("Information  :")));
  ListBox1 = new QListWidget;
  for (const std::string& line : GpWizLegend()) ListBox1->addItem(QString::fromStdString(line));
  right->addWidget(ListBox1);
  row->addLayout(right);

  connect(btGenerateGPWiz, &QPushButton::clicked, this, &TLedWizDlg::btGenerateGPWizClick);
  connect(MemoGPWiz, &QPlainTextEdit::textChanged, this, &TLedWizDlg::MemoGPWizChange);
  connect(btSaveGPWIZ, &QPushButton::clicked, this, &TLedWizDlg::btSaveGPWIZClick);
  return page;
}

// Only checks whether the list can be generated. The text is left alone, so edits not yet saved
// survive a change of page.
void TLedWizDlg::TabSheet8Show() {
  PendingSave();
  const bool xml = fs::FileExists(FXmlPath);
  if (!xml) prompts_->ShowMessage("Mame Emulator is not specified! It is necessary to use automatic generation!");
  btGenerateGPWiz->setEnabled(xml);
}

// Makes the mode lines from the XML list, shows them and writes them to the studio folder straight
// away. The Save button is needed only for later edits, or when this write fails.
void TLedWizDlg::btGenerateGPWizClick() {
  if (!prompts_->ConfirmOkCancel("Confirm Autogeneration from :" + FXmlPath + " ?")) return;
  prompts_->BeginWait();
  EmulatorXmlList list;
  if (!ReadEmulatorXml(FXmlPath, list)) {
    prompts_->EndWait();
    return prompts_->ShowMessage(FXmlPath + " not found!");
  }
  Gauge2->show();
  MemoGPWiz->clear();
  std::vector<std::string> lines;
  const bool made = studio::RunGuarded(*prompts_, [&] {
    // One of the two buttons is always checked, so "not the first" means the second type.
    lines = GpWizModeLines(list, RadioButtonType1->isChecked() ? kHappMidwayBase : kWilliamsBase);
  });
  Gauge2->hide();
  prompts_->EndWait();
  if (!made) return;
  // The current game becomes the last one of the list; the test is needed because back() on an
  // empty vector is undefined.
  if (!list.inputs.empty()) FCurrentGame = list.inputs.back().game;
  // Filling the field fires MemoGPWizChange, which enables Save. It is disabled again only after
  // the file is written, so a failed write leaves the user able to try again.
  SetMemoLines(MemoGPWiz, lines);
  if (!studio::RunGuarded(*prompts_, [&] { WriteLineFile(GpWizModeFileName(FStudioFolder), lines); })) return;
  btSaveGPWIZ->setEnabled(false);
  prompts_->ShowMessage("All Settings for game have been done! You can use as is or if you need modify for some game.");
}

// Runs for text set by code as well as for typing, so code that has just saved must disable the
// button afterwards.
void TLedWizDlg::MemoGPWizChange() { btSaveGPWIZ->setEnabled(true); }

// Writes the field's text as it stands, without checking it against the mode format. After a
// failed write the button stays enabled and the text is kept.
void TLedWizDlg::btSaveGPWIZClick() {
  if (!prompts_->ConfirmOkCancel("Confirm save to control.gpwiz file?")) return;
  const std::vector<std::string> lines = MemoLines(MemoGPWiz);
  if (studio::RunGuarded(*prompts_, [&] { WriteLineFile(GpWizModeFileName(FStudioFolder), lines); }))
    btSaveGPWIZ->setEnabled(false);
}

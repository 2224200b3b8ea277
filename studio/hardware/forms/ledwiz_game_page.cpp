// TLedWizDlg's game page ("LED-Wiz Game Settings"): a game's controls ticked by hand or
// generated for every game of the emulator's XML list, written as per-game LED files.
#include <QCheckBox>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/path_text.h"
#include "platform/fs/fs.h"
#include "studio/forms/list_editor_widgets.h"
#include "studio/forms/qt_prompts.h"
#include "studio/hardware/forms/file_dialogs.h"
#include "studio/hardware/forms/ledwiz_dlg.h"
#include "studio/hardware/model/board_settings.h"
#include "studio/hardware/model/control_names.h"
#include "studio/hardware/model/led_autogeneration.h"
#include "studio/model/key_value_file.h"

using namespace ombrix;
using namespace ombrix::hardware;
using studio::DisplayText;
using studio::FileText;

namespace {

// The visible text of an entry switches between name and title, so the name itself is kept under
// this role. Code that needs a file name or a lookup key must read it through EntryName, not from
// the text.
constexpr int kNameRole = Qt::UserRole;

std::string EntryName(const QListWidgetItem* item) {
  return FileText(item->data(kNameRole).toString());
}

}  // namespace

// Creates the list, the control checkboxes and the buttons. GameLines, the content to be saved, is
// not edited directly by the user: it follows the checkboxes through their toggled signal.
QWidget* TLedWizDlg::BuildGamePage() {
  auto* page = new QWidget;
  auto* row = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  ListBoxGameList = new QListWidget;
  ListBoxGameList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListBoxGameList->setMinimumWidth(220);
  ListBoxGameList->setStyleSheet(
      QStringLiteral("QListWidget::item:selected { background: rgb(0,0,255); color: white; }"));
  left->addWidget(ListBoxGameList, 1);
  CheckBoxRomToTitle = new QCheckBox(QStringLiteral("Display Title"));
  CheckBoxNewRomsOnly = new QCheckBox(QStringLiteral("new roms only"));
  btChangeFont = new QPushButton(QStringLiteral("Font"));
  auto* options = new QHBoxLayout;
  options->addWidget(CheckBoxRomToTitle);
  options->addWidget(btChangeFont);
  left->addLayout(options);
  left->addWidget(CheckBoxNewRomsOnly);
  row->addLayout(left);

  auto* right = new QVBoxLayout;
  auto* boxes = new QGridLayout;
  const auto& names = ControlBoxNames();
  for (size_t i = 0; i < names.size(); ++i) {
    auto* box = new QCheckBox(QString::fromStdString(names[i]));
    ControlBoxes.push_back(box);
    // Fills columns of 22 boxes from top to bottom: box 45 goes to row 1 of column 2, both counted
    // from 0.
    boxes->addWidget(box, static_cast<int>(i % 22), static_cast<int>(i / 22));
    // toggled also fires when code changes the tick, unlike clicked. LoadGameFile depends on this
    // to build GameLines.
    connect(box, &QCheckBox::toggled, this, [this, box] { CheckBox1Click(box); });
  }
  right->addLayout(boxes);
  right->addWidget(new QLabel(
      QStringLiteral("Checkbox have been enabled in function on that you have wired on the previous tab.")));
  Gauge1 = new QProgressBar;
  Gauge1->hide();
  right->addWidget(Gauge1);
  auto* buttons = new QHBoxLayout;
  btsavegamecfg = new QPushButton(QStringLiteral("Save"));
  btLoadGame = new QPushButton(QStringLiteral("Load user Game List"));
  BtMameXml = new QPushButton(QStringLiteral("Autogenerate from MAME"));
  BtGameListFromXML = new QPushButton(QStringLiteral("Game List from MAME"));
  for (QPushButton* b : {btsavegamecfg, btLoadGame, BtMameXml, BtGameListFromXML}) buttons->addWidget(b);
  buttons->addStretch(1);
  right->addLayout(buttons);
  right->addStretch(1);
  row->addLayout(right, 1);

  // Follows the current item, so moving with the keyboard loads a game as a click does. The flag
  // mutes it while FillGameList replaces the entries.
  connect(ListBoxGameList, &QListWidget::currentItemChanged, this, [this] {
    if (!fillingList_) ListBoxGameListClick();
  });
  connect(CheckBoxRomToTitle, &QCheckBox::toggled, this, &TLedWizDlg::CheckBoxRomToTitleClick);
  connect(btChangeFont, &QPushButton::clicked, this, &TLedWizDlg::btChangeFontClick);
  connect(btsavegamecfg, &QPushButton::clicked, this, &TLedWizDlg::btsavegamecfgClick);
  connect(btLoadGame, &QPushButton::clicked, this, &TLedWizDlg::btLoadGameClick);
  connect(BtMameXml, &QPushButton::clicked, this, &TLedWizDlg::BtMameXmlClick);
  connect(BtGameListFromXML, &QPushButton::clicked, this, &TLedWizDlg::BtGameListFromXMLClick);
  return page;
}

void TLedWizDlg::AddControlLines(const std::string& name) { WiringMap.AppendControlLines(name, GameLines); }

void TLedWizDlg::RemoveControlLines(const std::string& name) {
  hardware::RemoveControlLines(GameLines, name);
}

// The file's lines are not copied. Each control name found ticks its box, and the tick adds that
// control's lines from the present wiring map, so a game saved later follows the wiring as it is
// now.
void TLedWizDlg::LoadGameFile(const std::string& file) {
  for (const std::string& name : GameFileControlNames(file)) TickControlCheckbox(name);
}

// Ticks the first box whose trimmed text matches; a name without a box is ignored. A box that is
// already ticked emits nothing, so a name repeated in a file does not add its lines twice.
void TLedWizDlg::TickControlCheckbox(const std::string& name) {
  const std::string wanted = studio::TrimBlanks(name);
  for (QCheckBox* box : ControlBoxes) {
    if (studio::TrimBlanks(FileText(box->text())) != wanted) continue;
    box->setChecked(true);
    return;
  }
}

// Each box that really changes fires CheckBox1Click, which takes its lines out of GameLines.
void TLedWizDlg::ClearControlCheckboxes() {
  for (QCheckBox* box : ControlBoxes)
    if (box->text().contains(QStringLiteral("PLAYER"))) box->setChecked(false);
}

// Limits only what the user can click. TickControlCheckbox can still tick a disabled box when a
// game file names an unwired control.
void TLedWizDlg::EnableMappedControls() {
  for (QCheckBox* box : ControlBoxes)
    if (box->text().contains(QStringLiteral("PLAYER"))) box->setEnabled(WiringMap.IsMapped(FileText(box->text())));
}

std::string TLedWizDlg::LookupGameTitle(const std::string& name) const { return titles_.Title(name); }

// Replaces the entries while fillingList_ holds back the selection handler. Without the flag, a
// current item that moved during the refill would clear the ticks and GameLines. Those, and
// FCurrentGame, stay as they were until a game is chosen.
void TLedWizDlg::FillGameList(const std::vector<std::string>& entries) {
  fillingList_ = true;
  ListBoxGameList->clear();
  const QColor odd(255, 255, 208);
  for (size_t i = 0; i < entries.size(); ++i) {
    auto* item = new QListWidgetItem(ListBoxGameList);
    item->setData(kNameRole, DisplayText(entries[i]));
    item->setForeground(QColor(0, 0, 255));
    item->setBackground(i % 2 ? odd : QColor(Qt::white));
  }
  ShowGameTitles();
  fillingList_ = false;
}

// Changes the visible text alone; order, selection and stored names stay, so it can run again
// whenever the titles or the option change.
void TLedWizDlg::ShowGameTitles() {
  const bool titles = CheckBoxRomToTitle->isChecked();
  for (int i = 0; i < ListBoxGameList->count(); ++i) {
    QListWidgetItem* item = ListBoxGameList->item(i);
    item->setText(titles ? DisplayText(LookupGameTitle(EntryName(item))) : item->data(kNameRole).toString());
  }
}

// Brings the page up to date with the folder and the wiring. Pending board edits are saved first,
// because the map is then loaded from the setting files.
void TLedWizDlg::TabSheet2Show() {
  PendingSave();
  if (!WiringMap.Load(LedFolder()))
    prompts_->ShowMessage("No Setting files found! Did you save on the previous tab? or Check the LED-Wiz folder.");
  EnableMappedControls();
  const bool xml = fs::FileExists(FXmlPath);
  if (!xml) prompts_->ShowMessage("XML Mame file is no found. autogenerate function disabled!");
  BtGameListFromXML->setEnabled(xml);
  BtMameXml->setEnabled(xml);
  prompts_->BeginWait();
  FillGameList(GameListFromLedFolder(LedFolder()));
  prompts_->EndWait();
  titles_.Load(FStudioFolder);
  // The list was filled with the titles known before the load, so the entries are labelled again
  // from the fresh ones.
  ShowGameTitles();
}

// Order matters here: unticking the old game's boxes edits GameLines, so the list is emptied after
// that and before the new file's ticks fill it. A game without a file starts with no lines.
void TLedWizDlg::ListBoxGameListClick() {
  ClearControlCheckboxes();
  GameLines.clear();
  QListWidgetItem* current = ListBoxGameList->currentItem();
  FPreviousGame = FCurrentGame;
  FCurrentGame = current ? EntryName(current) : std::string();
  if (!current) return;
  const std::string file = GameLedFileName(LedFolder(), FCurrentGame);
  // Names can come from a user's list or the XML, so one that is not a plain file name is never
  // used to open a file.
  if (IsSinglePathComponent(FCurrentGame) && fs::FileExists(file)) LoadGameFile(file);
  ListBoxGameList->setToolTip(DisplayText(LookupGameTitle(FCurrentGame)));
}

void TLedWizDlg::CheckBox1Click(QCheckBox* box) {
  const std::string name = studio::TrimBlanks(FileText(box->text()));
  if (box->isChecked()) AddControlLines(name);
  else RemoveControlLines(name);
}

// Writes the same GameLines to every selected game, not just the current one, so one set of ticks
// can serve many games.
void TLedWizDlg::btsavegamecfgClick() {
  if (!LedFolderExistsOrSay()) return;  // never the current folder, where nothing reads them
  std::string refused;
  studio::RunGuarded(*prompts_, [&] {
    for (int i = 0; i < ListBoxGameList->count(); ++i) {
      QListWidgetItem* item = ListBoxGameList->item(i);
      if (!item->isSelected()) continue;
      // A refused name is collected and the loop goes on; with two of them the error lists "a, b".
      // A failed write instead leaves the guarded block, so the remaining games are not written
      // and "Done!" is not shown.
      if (!WriteGameLedFile(LedFolder(), EntryName(item), GameLines))
        refused += (refused.empty() ? "" : ", ") + EntryName(item);
    }
    if (!refused.empty()) prompts_->ShowError("Not a file name, not saved: " + refused);
    prompts_->ShowMessage("Done!");
  });
}

void TLedWizDlg::btLoadGameClick() {
  const QString chosen = ChooseFile(this, {false, QStringLiteral("Game List (*.GAMELIST)"), false});
  if (chosen.isEmpty()) return;
  std::vector<std::string> lines;
  // On a read failure the method returns here and the present list stays in place.
  if (!studio::RunGuarded(*prompts_, [&] { lines = studio::ReadKeyLines(studio::PathBytes(chosen)); })) return;
  FillGameList(GameListFromUserList(lines));
}

void TLedWizDlg::CheckBoxRomToTitleClick() { ShowGameTitles(); }

void TLedWizDlg::btChangeFontClick() {
  bool ok = false;
  const QFont font =
      QFontDialog::getFont(&ok, ListBoxGameList->font(), this, QString(), QFontDialog::DontUseNativeDialog);
  if (!ok) return;
  ListBoxGameList->setFont(font);
  // The new rule is appended to keep the selection colours. After several font changes the sheet
  // holds several heights, and the last one applies.
  ListBoxGameList->setStyleSheet(ListBoxGameList->styleSheet() +
                                 QStringLiteral(" QListWidget::item { height: %1px; }")
                                     .arg(QFontMetrics(font).height()));
}

// Reads the list for the caller and shows its games, with the default entry added. The entry goes
// into a copy, so list.games keeps only what the XML gave. On failure the user is told and the
// shown list is untouched.
bool TLedWizDlg::ReadXmlList(EmulatorXmlList& list) {
  if (!ReadEmulatorXml(FXmlPath, list)) {
    prompts_->ShowMessage(FXmlPath + " not found!");
    return false;
  }
  std::vector<std::string> entries = list.games;
  entries.push_back(kDefaultGame);
  SortGameList(entries);
  FillGameList(entries);
  return true;
}

void TLedWizDlg::BtGameListFromXMLClick() {
  if (!prompts_->ConfirmOkCancel("Confirm building list from :" + FXmlPath + " ?")) return;
  prompts_->BeginWait();
  EmulatorXmlList list;
  // The result is not needed: ReadXmlList has already told the user of a failure, and the wait
  // ends either way.
  ReadXmlList(list);
  prompts_->EndWait();
}

// Shows the XML's games, then writes their LED files from the wiring map loaded by TabSheet2Show.
// Every path after BeginWait must reach EndWait, including the early return.
void TLedWizDlg::BtMameXmlClick() {
  if (!LedFolderExistsOrSay()) return;
  if (!prompts_->ConfirmOkCancel("Confirm Autogeneration from :" + FXmlPath + " ?")) return;
  prompts_->BeginWait();
  EmulatorXmlList list;
  if (!ReadXmlList(list)) return prompts_->EndWait();
  Gauge1->setRange(0, static_cast<int>(list.inputs.size()));
  Gauge1->show();
  const bool done = studio::RunGuarded(*prompts_, [&] {
    GenerateGameLedFiles(list, WiringMap, LedFolder(), CheckBoxNewRomsOnly->isChecked(),
                         [&](size_t i, size_t) {
                           // Updates the gauge at 0, 512, 1024 and so on, to spend little time on
                           // drawing. With 1300 inputs it last shows 1024 before it is hidden.
                           if (i % 512) return;
                           Gauge1->setValue(static_cast<int>(i));
                           // The loop does not return to the event loop, so the gauge is painted
                           // at once instead of waiting for a paint event.
                           Gauge1->repaint();
                         });
  });
  Gauge1->hide();
  prompts_->EndWait();
  if (!done) return;
  // The first entry ("_Default") is shown with its own file's controls.
  ListBoxGameList->setCurrentRow(0);
  // If row 0 was already current, setCurrentRow emits nothing; the direct call makes sure the
  // newly written file is loaded.
  ListBoxGameListClick();
  prompts_->ShowMessage("All Settings for game have been done! You can use as is or if you need modify for some game.");
}

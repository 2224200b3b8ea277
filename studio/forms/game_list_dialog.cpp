// The game-list and exclusion-list editor and the list kind choice.
#include "studio/forms/game_list_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "studio/forms/list_editor_widgets.h"

using namespace ombrix::studio;

// Builds the two views over lists that editor_ owns. The dialog keeps no list data of its own, so
// each handler changes the editor and then calls Refresh.
TGameListDlg::TGameListDlg(const std::string& startFolder, QWidget* parent)
    : ListEditorDialog(parent), editor_(startFolder) {
  setWindowTitle(QStringLiteral("Game List Editor"));
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Roms Available  :"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Game List :"), this), 0, 2);
  ListBoxRoms = MakeLongListView(this, true);
  ListBoxGameList = MakeLongListView(this, true);
  // The models receive the addresses of the editor's two lists, so a change made through editor_
  // reaches the views only once Refresh resets the models.
  romsModel_ = new TextListModel(&editor_.Roms(), this);
  gamesModel_ = new TextListModel(&editor_.GameList(), this);
  ListBoxRoms->setModel(romsModel_);
  ListBoxGameList->setModel(gamesModel_);
  grid->addWidget(ListBoxRoms, 1, 0);
  grid->addWidget(ListBoxGameList, 1, 2);

  auto* middle = new QVBoxLayout;
  btAddToGameList = new QPushButton(QStringLiteral(">"), this);
  BtAddAll = new QPushButton(QStringLiteral(">>filtered"), this);
  BtRemoveGame = new QPushButton(QStringLiteral("<"), this);
  BtRemoveAll = new QPushButton(QStringLiteral("<< filtered"), this);
  ComboBoxFilter = new QComboBox(this);
  ComboBoxFilter->setMinimumWidth(160);
  middle->addStretch();
  for (QPushButton* button : {btAddToGameList, BtAddAll, BtRemoveGame, BtRemoveAll}) middle->addWidget(button);
  middle->addSpacing(16);
  middle->addWidget(new QLabel(QStringLiteral("Filter applied on Transfer  :"), this));
  middle->addWidget(ComboBoxFilter);
  middle->addStretch();
  grid->addLayout(middle, 1, 1);

  auto* buttons = new QHBoxLayout;
  // The returned buttons are taken in the order of the labels: closing[0] "OK" writes the game
  // list, closing[1] "Ok" writes the exclusion list. FormShow leaves just one of the two visible.
  const auto closing = AddButtons(buttons, {"OK", "Ok", "Cancel"});
  btOk = closing[0];
  BtOkExclude = closing[1];
  BitBtn4 = closing[2];
  grid->addLayout(buttons, 2, 0, 1, 3);
  // Only the list columns stretch, so a wider window gives its extra room to the two lists and not
  // to the buttons between them.
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 1);
  resize(760, 520);

  // QComboBox::activated reports choices made by the user only. Clearing and filling the box in
  // FormShow therefore never calls ComboBoxFilterChange.
  connect(ComboBoxFilter, &QComboBox::activated, this, [this](int index) { ComboBoxFilterChange(index); });
  connect(btAddToGameList, &QPushButton::clicked, this, [this] { btAddToGameListClick(); });
  connect(BtAddAll, &QPushButton::clicked, this, [this] { BtAddAllClick(); });
  connect(BtRemoveGame, &QPushButton::clicked, this, [this] { BtRemoveGameClick(); });
  connect(BtRemoveAll, &QPushButton::clicked, this, [this] { BtRemoveAllClick(); });
  connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(); });
  connect(BtOkExclude, &QPushButton::clicked, this, [this] { BtOkExcludeClick(); });
  connect(BitBtn4, &QPushButton::clicked, this, &QDialog::reject);
}

void TGameListDlg::Setup(const std::string& screenFile, const std::string& screenName,
                         const std::string& projectFolder, const std::string& studioFolder) {
  editor_.Setup(screenFile, screenName, projectFolder, studioFolder);
}

void TGameListDlg::FormShow() {
  // Stays false both when Show returns false and when an error stops it inside RunGuarded, so both
  // cases end in the rejection below.
  bool shown = false;
  RunGuarded(Prompts(), [&] { shown = editor_.Show(Prompts()); });
  ComboBoxFilter->clear();
  for (const auto& choice : editor_.FilterChoices()) ComboBoxFilter->addItem(DisplayText(choice));
  // Adding items to an empty box selects the first one. With -1 the box shows no filter until the
  // user picks one.
  ComboBoxFilter->setCurrentIndex(-1);
  // ExcludeMode has to be set by now: it decides which of the two writing buttons can be reached.
  btOk->setVisible(!editor_.ExcludeMode);
  BtOkExclude->setVisible(editor_.ExcludeMode);
  setWindowTitle(QString::fromStdString(editor_.Caption()));
  Refresh();
  // The rejection is queued so that it runs from the event loop, after this handler has returned,
  // and not in the middle of the showing.
  if (!shown) QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

void TGameListDlg::Refresh() {
  romsModel_->Reset();
  gamesModel_->Reset();
}

// The box is filled in the order of FilterChoices, so its index addresses that list directly. With
// 3 choices, 0 to 2 pass, while -1 and 3 return without touching the editor.
void TGameListDlg::ComboBoxFilterChange(int index) {
  if (index < 0 || static_cast<size_t>(index) >= editor_.FilterChoices().size()) return;
  RunGuarded(Prompts(), [&] { editor_.ChooseFilter(editor_.FilterChoices()[static_cast<size_t>(index)]); });
}

// The selected rows are positions in the list as it stands before the edit, so they are read first
// and the models are reset afterwards.
void TGameListDlg::btAddToGameListClick() {
  editor_.AddSelected(SelectedRows(ListBoxRoms));
  Refresh();
}

void TGameListDlg::BtAddAllClick() {
  editor_.AddFiltered(Prompts());
  Refresh();
}

void TGameListDlg::BtRemoveGameClick() {
  editor_.RemoveSelected(SelectedRows(ListBoxGameList), Prompts());
  Refresh();
}

void TGameListDlg::BtRemoveAllClick() {
  editor_.RemoveFiltered();
  Refresh();
}

// The dialog closes only after the write went through; a reported error leaves it open with the
// edits still in the editor. Closing before the write would let done() close the editor first.
void TGameListDlg::btOkClick() {
  if (RunGuarded(Prompts(), [&] { editor_.WriteGameList(); })) accept();
}

void TGameListDlg::BtOkExcludeClick() {
  if (RunGuarded(Prompts(), [&] { editor_.WriteExcludeList(); })) accept();
}

// OK, Cancel and the window's own close button all end here, which makes it the one place to close
// the editor. It happens before the base class reports the result to the caller.
void TGameListDlg::done(int result) {
  editor_.Close();
  QDialog::done(result);
}

TGameListTypeDlg::TGameListTypeDlg(QWidget* parent) : ListEditorDialog(parent) {
  setWindowTitle(QStringLiteral("Game List Type Selection"));
  auto* column = new QVBoxLayout(this);
  column->addWidget(new QLabel(QStringLiteral("What Kind of game List  do you want attach?"), this));
  RadioSimpleGameList = new QRadioButton(QStringLiteral("A Simple Game List "), this);
  RadioEnhList = new QRadioButton(QStringLiteral("A Game List that lists game that are defined in other screens"), this);
  RadioExternalList =
      new QRadioButton(QStringLiteral("Import a Game List generated with external tool like RomLister"), this);
  // The radio buttons share one parent, so Qt keeps them exclusive. Starting with one checked
  // means "Ok" always finds exactly one choice.
  RadioSimpleGameList->setChecked(true);
  for (QRadioButton* radio : {RadioSimpleGameList, RadioEnhList, RadioExternalList}) column->addWidget(radio);
  auto* buttons = new QHBoxLayout;
  const auto closing = AddButtons(buttons, {"Ok", "Cancel"});
  btOk = closing[0];
  btCancel = closing[1];
  column->addLayout(buttons);
  // The flags are copied only here, so after a cancel all three are still false, as FormShow left
  // them.
  connect(btOk, &QPushButton::clicked, this, [this] {
    SimpleListChosen = RadioSimpleGameList->isChecked();
    EnhancedListChosen = RadioEnhList->isChecked();
    ExternalListChosen = RadioExternalList->isChecked();
    accept();
  });
  connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Forgets the answer of an earlier showing. The radio buttons are not reset, so the last choice is
// still checked when the dialog returns.
void TGameListTypeDlg::FormShow() {
  SimpleListChosen = EnhancedListChosen = ExternalListChosen = false;
}

// The start-up game dialog.
#include "studio/forms/startup_game_dlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "studio/forms/list_editor_widgets.h"

using namespace ombrix::studio;

TStartupgamedlg::TStartupgamedlg(QWidget* parent) : ListEditorDialog(parent) {
  setWindowTitle(QStringLiteral("Select startup rom"));
  auto* column = new QVBoxLayout(this);
  CheckBoxRunAtStart = new QCheckBox(QStringLiteral("Run Rom directly when enter in the screen"), this);
  column->addWidget(CheckBoxRunAtStart);
  column->addWidget(new QLabel(QStringLiteral("(starts only if screen is as top of hierarchy)"), this));
  CheckBoxRandom = new QCheckBox(QStringLiteral("Choose a rom randomly"), this);
  column->addWidget(CheckBoxRandom);
  column->addWidget(new QLabel(QStringLiteral("Or select a Rom :"), this));
  ListBoxRoms = new QListWidget(this);
  // Equal row heights spare the view from measuring every item when the rom list is long.
  ListBoxRoms->setUniformItemSizes(true);
  column->addWidget(ListBoxRoms, 1);
  auto* buttons = new QHBoxLayout;
  const auto closing = AddButtons(buttons, {"Ok", "Cancel"});
  btOk = closing[0];
  btCancel = closing[1];
  column->addLayout(buttons);
  resize(380, 440);
  connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(); });
  connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TStartupgamedlg::Setup(const std::string& screenFile, const std::string& projectFolder,
                            const std::string& studioFolder) {
  game_.Setup(screenFile, projectFolder, studioFolder);
}

// Loads the screen through game_.Show() and copies the result into the controls, so Setup() must
// have run before. Filling goes on after a failed load, with whatever game_ then holds; the reject
// is queued and takes effect once control is back in the event loop.
void TStartupgamedlg::FormShow() {
  ListBoxRoms->clear();
  RunGuarded(Prompts(), [&] { game_.Show(); });
  // A screen file that is gone: its error, and the dialog does not stay open.
  if (!game_.ScreenRead()) QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
  CheckBoxRunAtStart->setChecked(game_.RunAtStart());
  CheckBoxRandom->setChecked(game_.RandomStart());
  for (const std::string& rom : game_.Roms()) ListBoxRoms->addItem(PathDisplay(rom));
  // Roms() fills the box in order, so the index is the row: 2 selects the third rom, and no
  // selection becomes -1, which clears the current row.
  ListBoxRoms->setCurrentRow(game_.Selected() ? static_cast<int>(*game_.Selected()) : -1);
}

// Turns the row back into an index (0 is the first rom, -1 becomes no rom) and closes the dialog
// only if the guarded Save() succeeds; otherwise it stays open with the choices kept.
void TStartupgamedlg::btOkClick() {
  const int row = ListBoxRoms->currentRow();
  const std::optional<size_t> rom = row >= 0 ? std::optional<size_t>(static_cast<size_t>(row)) : std::nullopt;
  if (RunGuarded(Prompts(), [&] { game_.Save(CheckBoxRunAtStart->isChecked(), CheckBoxRandom->isChecked(), rom); }))
    accept();
}

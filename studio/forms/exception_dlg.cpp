// The exception commands dialog.
#include "studio/forms/exception_dlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ombrix::studio;

// Edits the command lines that single games of a screen run with. Setup passes the screen to
// exceptions_, FormShow loads it and fills the game box and the list, and the Add and Remove
// buttons change exceptions_ and then redraw the list through FillLines. The list is just a
// picture of exceptions_.Lines(), and btOkClick saves from exceptions_, not from the widgets.
TExceptionDlg::TExceptionDlg(QWidget* parent) : ListEditorDialog(parent) {
  setWindowTitle(QStringLiteral("Exception Command"));
  auto* column = new QVBoxLayout(this);
  column->addWidget(new QLabel(QStringLiteral("ROM :"), this));
  ComboBoxListGame = new QComboBox(this);
  ComboBoxListGame->setEditable(true);
  // The box is editable, so a game outside the list can be typed; NoInsert keeps Enter from adding
  // that text to the choices.
  ComboBoxListGame->setInsertPolicy(QComboBox::NoInsert);
  column->addWidget(ComboBoxListGame);
  column->addWidget(new QLabel(QStringLiteral("Command Line to Execute for a given Rom or Config :"), this));
  EditCmdLine = new QLineEdit(this);
  column->addWidget(EditCmdLine);
  auto* edits = new QHBoxLayout;
  ButtonAdd = new QPushButton(QStringLiteral("Add Exception"), this);
  ButtonDel = new QPushButton(QStringLiteral("Remove Line"), this);
  edits->addWidget(ButtonAdd);
  edits->addWidget(ButtonDel);
  edits->addStretch();
  column->addLayout(edits);
  ListBoxCommand = new QListWidget(this);
  // Equal item heights let the view measure one item instead of each, which matters when the list
  // is long.
  ListBoxCommand->setUniformItemSizes(true);
  column->addWidget(ListBoxCommand, 1);
  auto* buttons = new QHBoxLayout;
  const auto closing = AddButtons(buttons, {"Ok", "Cancel"});
  btOk = closing[0];
  btCancel = closing[1];
  column->addLayout(buttons);
  resize(560, 420);
  connect(ButtonAdd, &QPushButton::clicked, this, [this] { ButtonAddClick(); });
  connect(ButtonDel, &QPushButton::clicked, this, [this] { ButtonDelClick(); });
  connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(); });
  connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TExceptionDlg::Setup(const std::string& screenFile, const std::string& screenName,
                          const std::string& projectFolder, const std::string& studioFolder) {
  exceptions_.Setup(screenFile, screenName, projectFolder, studioFolder);
}

void TExceptionDlg::FormShow() {
  ComboBoxListGame->clear();
  EditCmdLine->clear();
  RunGuarded(Prompts(), [&] { exceptions_.Show(); });
  for (const std::string& game : exceptions_.Games()) ComboBoxListGame->addItem(DisplayText(game));
  // Adding items to an empty box makes the first one current, so the index and the text are reset
  // after the loop. Otherwise a quick "Add Exception" would apply to a game the user had not
  // chosen.
  ComboBoxListGame->setCurrentIndex(-1);
  ComboBoxListGame->setEditText(QString());
  FillLines();
}

void TExceptionDlg::FillLines() {
  ListBoxCommand->clear();
  for (const std::string& line : exceptions_.Lines()) ListBoxCommand->addItem(DisplayText(line));
}

void TExceptionDlg::ButtonAddClick() {
  // Add reports whether it took the pair; if not, the list is left as it is. Both fields keep
  // their text either way.
  if (exceptions_.Add(FileText(ComboBoxListGame->currentText()), FileText(EditCmdLine->text()))) FillLines();
}

void TExceptionDlg::ButtonDelClick() {
  const int row = ListBoxCommand->currentRow();
  // No selection gives -1, which must not reach the cast to size_t. Otherwise the list row is the
  // line's index, as FillLines adds the lines in order.
  if (row < 0) return;
  exceptions_.Remove(static_cast<size_t>(row));
  FillLines();
}

void TExceptionDlg::btOkClick() {
  if (RunGuarded(Prompts(), [&] { exceptions_.Save(); })) accept();
}

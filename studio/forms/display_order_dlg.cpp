// The display order dialog.
#include "studio/forms/display_order_dlg.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ombrix::studio;

// Reorders the lines held by order_. Setup loads them, each move changes order_ first, and Fill
// then rebuilds the whole list from it. List row n therefore stands for line n of order_, which is
// what allows the current row to be used as the index of a move. Save writes the order and closes
// only on success.
TChangeDisplayOrderDlg::TChangeDisplayOrderDlg(QWidget* parent) : ListEditorDialog(parent) {
  setWindowTitle(QStringLiteral("Change Display Order"));
  auto* row = new QHBoxLayout(this);
  ListBoxConfigList = new QListWidget(this);
  ListBoxConfigList->setObjectName(QStringLiteral("ListBoxConfigList"));
  row->addWidget(ListBoxConfigList, 1);
  auto* side = new QVBoxLayout;
  ButtonUp = new QPushButton(QStringLiteral("Up"), this);
  ButtonDown = new QPushButton(QStringLiteral("Down"), this);
  ButtonSave = new QPushButton(QStringLiteral("Save"), this);
  ButtonCancel = new QPushButton(QStringLiteral("Cancel"), this);
  side->addWidget(ButtonUp);
  side->addWidget(ButtonDown);
  side->addStretch();
  side->addWidget(ButtonSave);
  side->addWidget(ButtonCancel);
  row->addLayout(side);
  resize(420, 360);
  connect(ButtonUp, &QPushButton::clicked, this, [this] { ButtonUpClick(); });
  connect(ButtonDown, &QPushButton::clicked, this, [this] { ButtonDownClick(); });
  connect(ButtonSave, &QPushButton::clicked, this, [this] { ButtonSaveClick(); });
  connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancleClick(); });
}

void TChangeDisplayOrderDlg::Setup(const std::string& screenFile) {
  order_.Setup(screenFile);
  // With -1 no row is selected, so Up and Down do nothing until the user picks a line.
  Fill(-1);
}

void TChangeDisplayOrderDlg::Fill(int selected) {
  ListBoxConfigList->clear();
  for (const std::string& line : order_.Lines()) ListBoxConfigList->addItem(DisplayText(DisplayOrderText(line)));
  // Clearing the list loses the selection, so the row is set last, once the items exist again.
  ListBoxConfigList->setCurrentRow(selected);
}

void TChangeDisplayOrderDlg::ButtonUpClick() {
  const int row = ListBoxConfigList->currentRow();
  // The row is -1 without a selection and must be tested before the cast, which would turn it into
  // a huge index. The returned position is selected, so repeated clicks keep moving the same line.
  if (row >= 0) Fill(static_cast<int>(order_.MoveUp(static_cast<size_t>(row))));
}

void TChangeDisplayOrderDlg::ButtonDownClick() {
  const int row = ListBoxConfigList->currentRow();
  if (row >= 0) Fill(static_cast<int>(order_.MoveDown(static_cast<size_t>(row))));
}

void TChangeDisplayOrderDlg::ButtonSaveClick() {
  if (RunGuarded(Prompts(), [&] { order_.Save(); })) accept();
}

void TChangeDisplayOrderDlg::ButtonCancleClick() { reject(); }

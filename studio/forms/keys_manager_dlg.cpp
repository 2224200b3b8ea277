// The keys manager and its one-key capture dialog.
#include "studio/forms/keys_manager_dlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "studio/forms/key_capture_filter.h"

using namespace ombrix::studio;

namespace {

constexpr const char* kDoubleClickHint = "Double-Click on a row to affect a new key";
constexpr const char* kFirstUsageHint = "For the First usage of OmbrixKey use the old method";

QString Latin1(const char* text) { return QString::fromLatin1(text); }

}  // namespace

// ------------------------------------------------------------------ TPressKeyDlg

TPressKeyDlg::TPressKeyDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("Ombrix Keys"));
  auto* column = new QVBoxLayout(this);
  Label1 = new QLabel(QStringLiteral("Press the key you want affect to this function "), this);
  Label2 = new QLabel(this);
  QFont bold = Label2->font();
  bold.setBold(true);
  Label2->setFont(bold);
  column->addWidget(Label1);
  column->addWidget(Label2);
  // Only a press with a known code ends the dialog. The release of a key held since before the
  // opening is ignored, and a key with code 0 leaves the dialog waiting. Escape is taken like any
  // other key and does not cancel, because the filter keeps it from QDialog.
  capture_ = new KeyCaptureFilter(this, [this](int virtualKey, bool pressed) {
    if (!pressed || virtualKey == 0) return;
    KeyCode = virtualKey;
    accept();
  });
}

// Shows the dialog modally and returns the pressed key's code, or nothing when the dialog ends
// without one. KeyCode is zeroed first so that the key of an earlier capture cannot be returned,
// and the filter is active only while exec runs.
std::optional<int> TPressKeyDlg::Capture(const QString& functionText) {
  Label2->setText(functionText);
  KeyCode = 0;
  capture_->SetActive(true);
  const bool taken = exec() == QDialog::Accepted && KeyCode != 0;
  capture_->SetActive(false);
  return taken ? std::optional<int>(KeyCode) : std::nullopt;
}

// ------------------------------------------------------------------ TControlDlg

TControlDlg::TControlDlg(QWidget* parent) : ListEditorDialog(parent) {
  setWindowTitle(QStringLiteral("Ombrix Keys Manager"));
  setWindowFlag(Qt::Tool);
  pressKey_ = new TPressKeyDlg(this);
  // Created inactive: keys work normally in this dialog until Button1Click starts the recording.
  // pressKey_ is a window of its own with its own filter.
  capture_ = new KeyCaptureFilter(this, [this](int virtualKey, bool pressed) { OldMethodKey(virtualKey, pressed); });
  auto* column = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  column->addWidget(PageControl1);

  auto* fresh = new QWidget(PageControl1);
  auto* freshColumn = new QVBoxLayout(fresh);
  ValueListEditor1 = new QTableWidget(0, 2, fresh);
  ValueListEditor1->setObjectName(QStringLiteral("ValueListEditor1"));
  ValueListEditor1->setHorizontalHeaderLabels({QStringLiteral("Command"), QStringLiteral("Key_Code")});
  ValueListEditor1->horizontalHeader()->setStretchLastSection(true);
  ValueListEditor1->verticalHeader()->hide();
  ValueListEditor1->setColumnWidth(0, 180);
  // Cells cannot be typed into. Their text changes only together with keys_, which keeps the grid
  // and the rows to be saved in step.
  ValueListEditor1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ValueListEditor1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ValueListEditor1->setSelectionMode(QAbstractItemView::SingleSelection);
  freshColumn->addWidget(ValueListEditor1, 1);
  Label6 = new QLabel(fresh);
  Label6->setWordWrap(true);
  freshColumn->addWidget(Label6);
  Label7 = new QLabel(Latin1(kDoubleClickHint), fresh);
  freshColumn->addWidget(Label7);
  auto* freshButtons = new QHBoxLayout;
  ButtonClear = new QPushButton(QStringLiteral("Clear Key Code"), fresh);
  Button4 = new QPushButton(QStringLiteral("Save and Close"), fresh);
  Button5 = new QPushButton(QStringLiteral("Quit without Saving"), fresh);
  freshButtons->addWidget(ButtonClear);
  freshButtons->addStretch();
  freshButtons->addWidget(Button4);
  freshButtons->addWidget(Button5);
  freshColumn->addLayout(freshButtons);
  PageControl1->addTab(fresh, QStringLiteral("New method"));

  auto* old = new QWidget(PageControl1);
  auto* oldColumn = new QVBoxLayout(old);
  Label2 = new QLabel(QStringLiteral("Push Key for  "), old);
  oldColumn->addWidget(Label2);
  Label1 = new QLabel(old);
  Label1->setAutoFillBackground(true);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setMinimumHeight(48);
  QFont big = Label1->font();
  big.setPointSize(big.pointSize() * 2);
  big.setBold(true);
  Label1->setFont(big);
  oldColumn->addWidget(Label1);
  auto* group = new QGroupBox(QStringLiteral("Fonction / Function"), old);
  auto* groupColumn = new QVBoxLayout(group);
  Label4 = new QLabel(group);
  Label4->setWordWrap(true);
  groupColumn->addWidget(Label4);
  oldColumn->addWidget(group);
  oldColumn->addStretch();
  auto* oldButtons = new QHBoxLayout;
  Button1 = new QPushButton(QStringLiteral("Start"), old);
  Button2 = new QPushButton(QStringLiteral("Save and close"), old);
  Button3 = new QPushButton(QStringLiteral("Quit without saving"), old);
  oldButtons->addWidget(Button1);
  oldButtons->addStretch();
  oldButtons->addWidget(Button2);
  oldButtons->addWidget(Button3);
  oldColumn->addLayout(oldButtons);
  PageControl1->addTab(old, QStringLiteral("Old method"));
  resize(520, 480);

  // The first two signal arguments are the new cell. The row is -1 when no cell is current, which
  // the handler's range check turns away.
  connect(ValueListEditor1, &QTableWidget::currentCellChanged, this, [this](int row, int) { ValueListEditor1SelectCell(row); });
  connect(ValueListEditor1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ValueListEditor1DblClick(row); });
  connect(ButtonClear, &QPushButton::clicked, this, [this] { ButtonClearClick(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  connect(Button5, &QPushButton::clicked, this, &QDialog::reject);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
  // Every way of closing emits finished, so a recording cut short by the window's close button
  // does not leave the filter on the application.
  connect(this, &QDialog::finished, this, [this] { capture_->SetActive(false); });
}

// Reads the key file again at each showing, which drops edits left from a showing that ended
// without saving, and puts both pages back to their starting state.
void TControlDlg::FormShow() {
  capture_->SetActive(false);
  bool exists = false;
  // A key file that cannot be read: its error, and the dialog closes without writing.
  if (!RunGuarded(Prompts(), [&] { exists = keys_.Open(StudioFolder); })) {
    // Queued so that the dialog is rejected after this handler returns, not while it is still
    // being shown.
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    return;
  }
  FillGrid();
  // Without an existing key file the grid is locked, and the dialog opens on the old method's
  // page, where a whole set of keys can be recorded.
  ValueListEditor1->setEnabled(exists);
  Label7->setText(Latin1(exists ? kDoubleClickHint : kFirstUsageHint));
  PageControl1->setCurrentIndex(exists ? 0 : 1);
  Label2->hide();
  Label1->clear();
  Label4->clear();
  SetLabel1Held(false);
  Button1->setEnabled(true);
  // The recorded sequence can be saved only once it is complete; OldMethodKey enables the button
  // then.
  Button2->setEnabled(false);
}

// Grid row i mirrors keys_.Rows()[i], and the other handlers use the row number as the index.
// setItem takes ownership of the new item and deletes the one it replaces, so refilling leaks
// nothing.
void TControlDlg::FillGrid() {
  ValueListEditor1->setRowCount(static_cast<int>(keys_.Rows().size()));
  for (int i = 0; i < static_cast<int>(keys_.Rows().size()); ++i) {
    const KeysManager::Row& row = keys_.Rows()[static_cast<size_t>(i)];
    ValueListEditor1->setItem(i, 0, new QTableWidgetItem(DisplayText(row.key)));
    ValueListEditor1->setItem(i, 1, new QTableWidgetItem(DisplayText(row.value)));
  }
}

void TControlDlg::ValueListEditor1SelectCell(int row) {
  if (row < 0 || row >= static_cast<int>(keys_.Rows().size())) return;
  const std::optional<std::string_view> text = KeyFunctionText(keys_.Rows()[static_cast<size_t>(row)].key);
  if (!text) return;  // F11 and other keys outside the table leave the text shown
  // A string_view need not end in a zero byte, so its length is passed along.
  const QString shown = QString::fromLatin1(text->data(), static_cast<qsizetype>(text->size()));
  Label6->setText(shown);
  ValueListEditor1->setToolTip(shown);
}

void TControlDlg::ValueListEditor1DblClick(int row) {
  if (row < 0 || row >= static_cast<int>(keys_.Rows().size())) return;
  // Brings Label6 up to date before its text is handed to the capture dialog as the function's
  // description.
  ValueListEditor1SelectCell(row);
  const std::optional<int> code = pressKey_->Capture(Label6->text());
  if (!code) return;
  // The key is assigned even when a warning comes back: the cell shows the new code first, as a
  // decimal number (65 appears as "65"), and the message follows.
  const std::string warning = keys_.Assign(static_cast<size_t>(row), *code);
  ValueListEditor1->item(row, 1)->setText(QString::number(*code));
  if (!warning.empty()) Prompts().ShowMessage(warning);
}

// Clears the current row in keys_ and in the grid; the file stays as it is until Button4Click
// saves. With no current row, currentRow gives -1 and nothing happens.
void TControlDlg::ButtonClearClick() {
  const int row = ValueListEditor1->currentRow();
  if (row < 0 || row >= static_cast<int>(keys_.Rows().size())) return;
  keys_.Clear(static_cast<size_t>(row));
  ValueListEditor1->item(row, 1)->setText(QStringLiteral("0"));
}

// A failed save is reported and leaves the dialog open, with the assignments still in keys_.
void TControlDlg::Button4Click() {
  if (RunGuarded(Prompts(), [&] { keys_.SaveRows(); })) accept();
}

// Starts the recording from the first step. Start comes before ShowStep, which reads the current
// step from keys_. Both buttons are disabled so that the run can be neither restarted nor saved
// halfway.
void TControlDlg::Button1Click() {
  keys_.Start();
  Label2->show();
  ShowStep();
  Button1->setEnabled(false);
  Button2->setEnabled(false);
  capture_->SetActive(true);
}

// A press only colours the label; the key is taken on its release, so holding one down cannot fill
// several steps. When TakeReleasedKey refuses a key, the same step stays on show and waits for
// another.
void TControlDlg::OldMethodKey(int virtualKey, bool pressed) {
  SetLabel1Held(pressed);
  if (pressed || !keys_.TakeReleasedKey(virtualKey)) return;
  // Completion is tested before ShowStep, which uses the step number as an index into the function
  // table.
  if (!keys_.Complete()) {
    ShowStep();
    return;
  }
  // Recording ends here, so keys can again move the focus and press buttons. "Start" is enabled
  // too, for a fresh run in place of saving.
  capture_->SetActive(false);
  Label1->setText(QStringLiteral("Completed!"));
  Label4->setText(QStringLiteral("Completed!"));
  Label2->hide();
  Button1->setEnabled(true);
  Button2->setEnabled(true);
}

// Needs a step inside kKeyFunctions: it is called right after Start, or after a key was taken
// while the sequence is not complete.
void TControlDlg::ShowStep() {
  const KeyFunction& step = kKeyFunctions[keys_.Step()];
  Label1->setText(Latin1(step.prompt));
  Label4->setText(Latin1(step.text));
}

void TControlDlg::SetLabel1Held(bool held) {
  QPalette palette = Label1->palette();
  // The Window colour is visible because the constructor turned on autoFillBackground for this
  // label. The resting colour comes from the dialog's own palette, so it follows the theme.
  palette.setColor(QPalette::Window, held ? QColor(Qt::green) : this->palette().color(QPalette::Base));
  Label1->setPalette(palette);
}

// Saves the recorded sequence, not the grid's rows, and closes only if the write succeeds.
void TControlDlg::Button2Click() {
  if (RunGuarded(Prompts(), [&] { keys_.SaveSequence(); })) accept();
}

// The plug-in code editor and the plug-in parameter grid.
#include "studio/forms/plugin_editor_dlgs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/text_lines.h"
#include "platform/fs/fs.h"
#include "studio/forms/folder_browser.h"
#include "studio/forms/key_capture_filter.h"
#include "studio/forms/list_editor_widgets.h"
#include "studio/model/key_value_file.h"

using namespace ombrix::studio;

// ------------------------------------------------------------------ TCodeEditorDlg

TCodeEditorDlg::TCodeEditorDlg(QWidget* parent) : ListEditorDialog(parent) {
  setWindowTitle(QStringLiteral("Plugin Code Editor"));
  auto* column = new QVBoxLayout(this);
  MemoCode = new QPlainTextEdit(this);
  MemoCode->setObjectName(QStringLiteral("MemoCode"));
  MemoCode->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoCode->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoCode->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont courier(QStringLiteral("Courier New"));
  courier.setStyleHint(QFont::Monospace);
  MemoCode->setFont(courier);
  column->addWidget(MemoCode, 1);
  auto* buttons = new QHBoxLayout;
  btEdit = new QPushButton(QStringLiteral("Edit Mode"), this);
  btSave = new QPushButton(QStringLiteral("Save"), this);
  buttons->addWidget(btEdit);
  buttons->addWidget(btSave);
  btClose = AddButtons(buttons, {"Close"})[0];
  column->addLayout(buttons);
  resize(720, 520);
  btSave->hide();
  connect(btEdit, &QPushButton::clicked, this, [this] { btEditClick(); });
  connect(btSave, &QPushButton::clicked, this, [this] { btSaveClick(); });
  connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
}

// The colours tell the mode: FormShow sets black for read-only, btEditClick dark blue for editing.
// Only this widget's palette is changed.
void TCodeEditorDlg::SetBackground(const QColor& colour) {
  QPalette palette = MemoCode->palette();
  palette.setColor(QPalette::Base, colour);
  palette.setColor(QPalette::Text, Qt::yellow);
  MemoCode->setPalette(palette);
}

// Each showing starts read-only, whatever mode the last one ended in, because the lines after the
// load run even when the file is absent or reading it fails.
void TCodeEditorDlg::FormShow() {
  if (ombrix::fs::FileExists(FileName)) {
    RunGuarded(Prompts(), [&] {
      ombrix::KeyLines lines = ReadKeyLinesStrict(FileName);
      // The joined bytes are kept because the editor holds only decoded text; btSaveClick needs
      // them as the pattern for encoding that text again.
      loaded_ = ombrix::JoinTextLines(lines);
      QStringList shown;
      for (const std::string& line : lines) shown << DisplayText(line);
      MemoCode->setPlainText(shown.join(QLatin1Char('\n')));
    });
  }
  MemoCode->setReadOnly(true);
  SetBackground(Qt::black);
  btSave->hide();
  btEdit->setEnabled(true);
}

void TCodeEditorDlg::btEditClick() {
  MemoCode->setReadOnly(false);
  SetBackground(QColor(0x00, 0x00, 0x80));
  btSave->show();
  btEdit->setEnabled(false);
}

void TCodeEditorDlg::btSaveClick() {
  // The editor's text is encoded after the pattern of loaded_, then cut into lines for
  // WriteKeyLines. loaded_ is not renewed by a save, so repeated saves in one showing follow the
  // encoding of the file as it was loaded.
  const std::string bytes = EncodedLike(loaded_, MemoCode->toPlainText());
  // The message appears only when the write went through. Either way the dialog stays open and in
  // edit mode, with the text untouched.
  if (RunGuarded(Prompts(), [&] { WriteKeyLines(FileName, ombrix::SplitLinesAnyEnd(bytes)); }))
    Prompts().ShowMessage(FileName + " saved!");
}

// ------------------------------------------------------------------ TPlugCfgDlg

TPlugCfgDlg::TPlugCfgDlg(QWidget* parent) : ListEditorDialog(parent) {
  setWindowTitle(QStringLiteral("Plugin's config"));
  // The filter reports presses and releases; only a press counts, so one keystroke gives one
  // value.
  capture_ = new KeyCaptureFilter(this, [this](int virtualKey, bool pressed) {
    if (pressed) KeyCaptured(virtualKey);
  });
  auto* column = new QVBoxLayout(this);
  PlugCfgList = new QTableWidget(0, 2, this);
  PlugCfgList->setObjectName(QStringLiteral("PlugCfgList"));
  PlugCfgList->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("Value")});
  PlugCfgList->horizontalHeader()->setStretchLastSection(true);
  PlugCfgList->verticalHeader()->hide();
  PlugCfgList->setColumnWidth(0, 200);
  column->addWidget(PlugCfgList, 1);
  LabelPressKey = new QLabel(QStringLiteral("Press the key you want obtain the KEYCODE"), this);
  LabelPressKey->hide();
  column->addWidget(LabelPressKey);
  auto* values = new QHBoxLayout;
  btChangeKeyCode = new QPushButton(QStringLiteral("change Key code"), this);
  btChangeDirectory = new QPushButton(QStringLiteral("change Directory"), this);
  btSelectFile = new QPushButton(QStringLiteral("Select File"), this);
  for (QPushButton* button : {btChangeKeyCode, btChangeDirectory, btSelectFile}) {
    values->addWidget(button);
    button->hide();
  }
  values->addStretch();
  column->addLayout(values);
  auto* buttons = new QHBoxLayout;
  const auto closing = AddButtons(buttons, {"Save", "Close"});
  btSavePlugParam = closing[0];
  btplugparamclose = closing[1];
  column->addLayout(buttons);
  resize(560, 420);
  // Both signals are needed: cellClicked also fires on the cell that is already current, and
  // currentCellChanged follows moves by keyboard. A click on another cell runs the slot twice with
  // the same row, which merely repeats the same settings.
  connect(PlugCfgList, &QTableWidget::cellClicked, this, [this](int row, int) { PlugCfgListSelectCell(row); });
  connect(PlugCfgList, &QTableWidget::currentCellChanged, this, [this](int row, int) { PlugCfgListSelectCell(row); });
  // itemChanged fires for changes made by code as well as by the user, so code that fills cells
  // must block the table's signals first.
  connect(PlugCfgList, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { PlugCfgListEdited(item); });
  connect(btChangeKeyCode, &QPushButton::clicked, this, [this] { btChangeKeyCodeClick(); });
  connect(btChangeDirectory, &QPushButton::clicked, this, [this] { btChangeDirectoryClick(); });
  connect(btSelectFile, &QPushButton::clicked, this, [this] { btSelectFileClick(); });
  connect(btSavePlugParam, &QPushButton::clicked, this, [this] { btSavePlugParamClick(); });
  connect(btplugparamclose, &QPushButton::clicked, this, &QDialog::reject);
}

void TPlugCfgDlg::FormShow() {
  // A showing must not inherit a running capture, which would leave the grid, Save and Close
  // disabled.
  EndCapture();
  row_ = -1;
  for (QPushButton* button : {btChangeKeyCode, btChangeDirectory, btSelectFile}) button->hide();
  // Emptied before the read, so that a failed read shows an empty grid and not the rows of the
  // file shown before.
  rows_.clear();
  RunGuarded(Prompts(), [&] { rows_ = ReadPlugCfg(FileName); });
  // Without the blocker each filled value cell would reach PlugCfgListEdited and be encoded back
  // into rows_ though nobody edited it.
  const QSignalBlocker quiet(PlugCfgList);
  PlugCfgList->setRowCount(0);
  PlugCfgList->setRowCount(static_cast<int>(rows_.size()));
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
    auto* key = new QTableWidgetItem(DisplayText(rows_[static_cast<size_t>(i)].key));
    // Keys are read-only; only column 1 is ever copied back to rows_. Grid row i must stay
    // rows_[i], since the slots use the row number as the index.
    key->setFlags(key->flags() & ~Qt::ItemIsEditable);
    PlugCfgList->setItem(i, 0, key);
    PlugCfgList->setItem(i, 1, new QTableWidgetItem(DisplayText(rows_[static_cast<size_t>(i)].value)));
  }
}

void TPlugCfgDlg::PlugCfgListEdited(QTableWidgetItem* item) {
  const size_t row = static_cast<size_t>(item->row());
  if (item->column() != 1 || row >= rows_.size()) return;
  // The old value serves as the pattern for the encoding, so an edited cell goes back to bytes in
  // the manner of the value it replaces.
  rows_[row].value = EncodedLike(rows_[row].value, item->text());
}

void TPlugCfgDlg::PlugCfgListSelectCell(int row) {
  // Qt passes row -1 when there is no current cell; the remembered row and its buttons then stay
  // as they are.
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  row_ = row;
  const std::string& key = rows_[static_cast<size_t>(row)].key;
  btChangeKeyCode->setVisible(IsKeyCodeKey(key));
  btChangeDirectory->setVisible(IsFolderKey(key));
  const std::optional<std::string> extension = FileKeyExtension(key);
  btSelectFile->setVisible(extension.has_value());
  if (extension) {
    const QString ext = DisplayText(*extension);
    // Builds a Qt name filter from the key's extension: "ini" would give "ini File (*.ini)". It is
    // set only for keys that have an extension, the same ones that show the Select File button.
    fileFilter_ = ext + QStringLiteral(" File (*.") + ext + QStringLiteral(")");
  }
}

bool TPlugCfgDlg::Capturing() const { return capture_->Active(); }

void TPlugCfgDlg::btChangeKeyCodeClick() {
  if (row_ < 0) return;
  // With the grid disabled the selected row cannot be changed there, so the captured code lands in
  // the row it was asked for. Save and Close wait until EndCapture enables them again.
  for (QWidget* control : std::initializer_list<QWidget*>{PlugCfgList, btSavePlugParam, btplugparamclose, btChangeKeyCode})
    control->setEnabled(false);
  LabelPressKey->show();
  capture_->SetActive(true);
}

void TPlugCfgDlg::KeyCaptured(int virtualKey) {
  if (virtualKey == 0) return;  // a key without a code: the capture goes on
  // The code is stored as decimal text: the A key, virtual key 65, becomes "65". The value must be
  // set before the capture ends, while row_ still names the requested row.
  SetValue(std::to_string(virtualKey));
  EndCapture();
}

// Also called by FormShow when no capture is running, so each step here must be harmless to
// repeat.
void TPlugCfgDlg::EndCapture() {
  capture_->SetActive(false);
  for (QWidget* control : std::initializer_list<QWidget*>{PlugCfgList, btSavePlugParam, btplugparamclose, btChangeKeyCode})
    control->setEnabled(true);
  LabelPressKey->hide();
}

// Puts a value chosen by a button into both rows_ and the grid. rows_ gets the exact bytes, the
// cell only their display form.
void TPlugCfgDlg::SetValue(const std::string& value) {
  if (row_ < 0 || row_ >= static_cast<int>(rows_.size())) return;
  rows_[static_cast<size_t>(row_)].value = value;
  // Blocked so that PlugCfgListEdited does not overwrite the stored bytes with a re-encoding of
  // the displayed text.
  const QSignalBlocker quiet(PlugCfgList);
  PlugCfgList->setItem(row_, 1, new QTableWidgetItem(PathDisplay(value)));
}

void TPlugCfgDlg::btChangeDirectoryClick() {
  // A cancelled choice keeps the value.
  const QString folder = BrowseForFolder(this, QStringLiteral("Please specify a directory"));
  if (!folder.isEmpty()) SetValue(PathBytes(folder));
}

void TPlugCfgDlg::btSelectFileClick() {
  // An empty result means no file was chosen, and the value is kept.
  const QString file = ChooseFileToOpen(this, QString(), QString(), fileFilter_);
  if (!file.isEmpty()) SetValue(PathBytes(file));
}

void TPlugCfgDlg::btSavePlugParamClick() {
  // The dialog closes only after a successful write; on failure it stays open with the edits still
  // in rows_. Closing by the other button writes nothing, and the next FormShow reads the file
  // anew.
  if (RunGuarded(Prompts(), [&] { WritePlugCfg(FileName, rows_); })) accept();
}

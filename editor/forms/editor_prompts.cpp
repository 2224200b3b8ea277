// The editor's message boxes and dialogs.
#include "editor/forms/editor_prompts.h"

#include <QColorDialog>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>

#include "editor/model/editor_error.h"
#include "editor/model/folder_files.h"
#include "platform/fs/fs.h"

namespace ombrix::editor {
namespace {

// The text comes by value, so the replace works on a copy. Each "\r" turns into a "\n" of its own:
// "a\r\nb" would show an empty line between a and b.
QString Shown(QString text) { return text.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

// A message box above the tools palette (which stays on top of the editor), wide enough for
// its whole caption in the title bar beside the window buttons.
QMessageBox::StandardButton RunMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                                          const QString& text, QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, caption, Shown(text), buttons, owner);
  // Set before exec(), since changing a window flag hides a widget that is already shown.
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  QFont title = box.font();
  title.setBold(true);
  // Measured in bold, which is normally at least as wide as the plain face. A caption 150 pixels
  // wide asks for 150 + 160 = 310.
  const int width = QFontMetrics(title).horizontalAdvance(caption) + kCaptionAllowance;
  // The box sizes itself to its layout: a spacer across its grid sets the least width.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    // The spacer takes a new row below the existing ones and spans all columns, so the width
    // applies to the box as a whole and not to one column. The grid owns it from here on.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void EditorPrompts::ShowMessage(const QString& text) {
  RunMessageBox(owner_, QMessageBox::Information, QString::fromLatin1(kEditorCaption), text, QMessageBox::Ok,
                QMessageBox::NoButton);
}

bool EditorPrompts::Confirm(const QString& text) {
  // Escape and the close button count as Cancel, so only an explicit OK gives true.
  return RunMessageBox(owner_, QMessageBox::Question, QStringLiteral("Confirm"), text,
                       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

void EditorPrompts::ShowError(const QString& text) {
  RunMessageBox(owner_, QMessageBox::Critical, QString::fromLatin1(kEditorCaption), text, QMessageBox::Ok,
                QMessageBox::NoButton);
}

QString EditorPrompts::OpenFileName(const QString& title, const QString& filter) {
  return QFileDialog::getOpenFileName(owner_, title, QString(), filter, nullptr, QFileDialog::DontUseNativeDialog);
}

QString EditorPrompts::SaveFileName(const QString& title, const QString& filter, const QString& defaultSuffix) {
  QFileDialog dialog(owner_, title, QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setDefaultSuffix(defaultSuffix);
  // A cancelled dialog and an empty selection both give a null string; the second test also keeps
  // front() off an empty list.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().front();
}

QString EditorPrompts::FolderName(const QString& title) {
  return QFileDialog::getExistingDirectory(owner_, title, QString(),
                                           QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

bool EditorPrompts::ChooseColor(QColor& colour) {
  const QColor chosen = QColorDialog::getColor(colour, owner_, QString(), QColorDialog::DontUseNativeDialog);
  // The colour dialog reports a cancel as an invalid colour; `colour` then keeps the caller's
  // value.
  if (!chosen.isValid()) return false;
  colour = chosen;
  return true;
}

bool EditorPrompts::ChooseFont(QFont& font) {
  bool ok = false;
  // A cancelled font dialog still returns a valid font, so only `ok` tells the two outcomes apart.
  const QFont chosen = QFontDialog::getFont(&ok, font, owner_, QString(), QFontDialog::DontUseNativeDialog);
  if (ok) font = chosen;
  return ok;
}

bool EditorPrompts::RunDialog(QDialog& dialog) { return dialog.exec() == QDialog::Accepted; }

bool DeleteFileConfirmed(EditorPrompts& prompts, const std::string& path) {
  if (!ombrix::fs::FileExists(path)) return false;
  if (!prompts.Confirm(QStringLiteral("The  file ") + ShownPath(path) + QStringLiteral(" will be deleted ."))) {
    return false;
  }
  // The result is an error text, empty on success. False therefore covers three cases: no such
  // file, the user declined, or the delete failed.
  const std::string failure = DeleteFolderFile(path);
  if (failure.empty()) return true;
  prompts.ShowError(DisplayText(failure));
  return false;
}

// Only EditorError is caught; any other exception passes through to the caller. Whatever `body`
// did before the throw stays done, so callers that must stop afterwards have to test the result.
bool RunGuarded(EditorPrompts& prompts, const std::function<void()>& body) {
  try {
    body();
    return true;
  } catch (const EditorError& e) {
    prompts.ShowError(DisplayText(e.what()));
  }
  return false;
}

// Counterpart of ShownPath: a path goes through this before it reaches std::string file functions,
// and through ShownPath before it is put in a message.
std::string NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString ShownPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

}  // namespace ombrix::editor

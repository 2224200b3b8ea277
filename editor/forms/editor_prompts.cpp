// The editor's message boxes and dialogs.
#include "editor/forms/editor_prompts.h"

#include <QColorDialog>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

#include "editor/model/editor_error.h"
#include "editor/model/folder_files.h"
#include "platform/fs/fs.h"

namespace ombrix::editor {
namespace {

QString Shown(QString text) { return text.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

}  // namespace

void EditorPrompts::ShowMessage(const QString& text) {
  QMessageBox::information(owner_, QString::fromLatin1(kEditorCaption), Shown(text));
}

bool EditorPrompts::Confirm(const QString& text) {
  return QMessageBox::question(owner_, QStringLiteral("Confirm"), Shown(text),
                               QMessageBox::Ok | QMessageBox::Cancel,
                               QMessageBox::Ok) == QMessageBox::Ok;
}

void EditorPrompts::ShowError(const QString& text) {
  QMessageBox::critical(owner_, QString::fromLatin1(kEditorCaption), Shown(text));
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
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().front();
}

QString EditorPrompts::FolderName(const QString& title) {
  return QFileDialog::getExistingDirectory(owner_, title, QString(),
                                           QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

bool EditorPrompts::ChooseColor(QColor& colour) {
  const QColor chosen = QColorDialog::getColor(colour, owner_, QString(), QColorDialog::DontUseNativeDialog);
  if (!chosen.isValid()) return false;
  colour = chosen;
  return true;
}

bool EditorPrompts::ChooseFont(QFont& font) {
  bool ok = false;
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
  const std::string failure = DeleteFolderFile(path);
  if (failure.empty()) return true;
  prompts.ShowError(DisplayText(failure));
  return false;
}

bool RunGuarded(EditorPrompts& prompts, const std::function<void()>& body) {
  try {
    body();
    return true;
  } catch (const EditorError& e) {
    prompts.ShowError(DisplayText(e.what()));
  }
  return false;
}

std::string NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString ShownPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

}  // namespace ombrix::editor

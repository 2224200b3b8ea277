// Open and save dialogs of the hardware manager.
#include "studio/hardware/forms/file_dialogs.h"

#include <QDir>
#include <QFileDialog>

#include "studio/forms/list_editor_widgets.h"

namespace ombrix::hardware {
namespace {

// Holds the replacement chooser, created empty on first use; while it is empty, ChooseFile runs
// the real dialog.
FileChooser& Chooser() {
  static FileChooser chooser;
  return chooser;
}

QString RunDialog(QWidget* owner, const FileDialogRequest& request) {
  QFileDialog dialog(owner);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // AnyFile lets a save name a file that does not exist yet; opening requires an existing one.
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(request.filter);
  if (request.executables) studio::ListProgramsOnly(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace

void SetFileChooser(FileChooser chooser) { Chooser() = std::move(chooser); }

QString ChooseFile(QWidget* owner, const FileDialogRequest& request) {
  const QString chosen = Chooser() ? Chooser()(owner, request) : RunDialog(owner, request);
  // Cancel must end here: QDir treats an empty path as the current directory, which would come
  // back as if it had been chosen.
  if (chosen.isEmpty()) return {};
  return QDir::cleanPath(QDir(chosen).absolutePath());
}

}  // namespace ombrix::hardware

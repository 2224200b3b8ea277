// Folder dialogs of the studio.
#include "studio/forms/folder_browser.h"

#include <QDir>
#include <QFileDialog>

namespace ombrix::studio {
namespace {

// Asks for a folder through the function given to SetFolderChooser, or through Qt's own dialog
// when none is set, and returns an empty string on cancel.
FolderChooser& Chooser() {
  static FolderChooser chooser;
  return chooser;
}

}  // namespace

// An empty function brings Qt's dialog back.
void SetFolderChooser(FolderChooser chooser) { Chooser() = std::move(chooser); }

QString BrowseForFolder(QWidget* owner, const QString& title) {
  const QString chosen = Chooser() ? Chooser()(owner, title)
                                   : QFileDialog::getExistingDirectory(
                                         owner, title, QDir::homePath(),
                                         QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  if (chosen.isEmpty()) return {};
  // Makes the path absolute and tidy: "/data/x/../roms/" becomes "/data/roms".
  QString path = QDir::cleanPath(QDir(chosen).absolutePath());
  return path;
}

QString BrowseForFolderDialog(QWidget*) {
  return BrowseForFolder(nullptr, QStringLiteral("Select a folder:"));
}

}  // namespace ombrix::studio

// The studio's folder browser: Qt's own folder dialog (never the desktop's), file-system
// folders only. A test may put its own chooser in place of the dialog.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ombrix::studio {

// Shows the folder dialog owned by `owner` with the caption `title`; returns the chosen
// folder as an absolute path with "/" separators and no trailing "/", or an empty text when
// the user cancels.
QString BrowseForFolder(QWidget* owner, const QString& title);

// The chooser BrowseForFolder uses; an empty function means the real dialog.
using FolderChooser = std::function<QString(QWidget* owner, const QString& title)>;
void SetFolderChooser(FolderChooser chooser);

// BrowseForFolderDialog: the folder browser titled "Select a folder:" (the argument is not
// used).
QString BrowseForFolderDialog(QWidget* unused = nullptr);

}  // namespace ombrix::studio

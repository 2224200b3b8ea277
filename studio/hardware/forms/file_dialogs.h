// The hardware manager's open and save dialogs (Qt's standard file dialogs). A test may put
// its own chooser in place of the dialogs.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ombrix::hardware {

struct FileDialogRequest {
  bool save = false;
  QString filter;            // "Animated Sequence (*.seq)" and the like
  bool executables = false;  // list every executable file (an emulator program)
};

// The chosen file's absolute path, or an empty text when the user cancels.
QString ChooseFile(QWidget* owner, const FileDialogRequest& request);

// The chooser ChooseFile uses; an empty function means the real dialogs.
using FileChooser = std::function<QString(QWidget* owner, const FileDialogRequest& request)>;
void SetFileChooser(FileChooser chooser);

}  // namespace ombrix::hardware

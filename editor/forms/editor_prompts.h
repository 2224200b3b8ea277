// What the editor's forms ask of the user: message boxes, the error box, file, folder and
// colour dialogs, and modal dialogs. Each is a Qt dialog here, never the desktop's own (a
// GTK file dialog matches "layout.cfg" and "*.png" with regard to case, so it hid every
// "Layout.cfg"); tests derive from this class and answer from a script.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <string>

#include "common/qt/file_text.h"

class QDialog;
class QWidget;

namespace ombrix::editor {

// The caption of the editor's message boxes.
inline const char* const kEditorCaption = "OmbrixLayoutEditor";
// The width a message box keeps beside its caption for the title bar's icon and buttons.
inline constexpr int kCaptionAllowance = 160;

class EditorPrompts {
 public:
  explicit EditorPrompts(QWidget* owner = nullptr) : owner_(owner) {}
  virtual ~EditorPrompts() = default;
  void SetOwner(QWidget* owner) { owner_ = owner; }

  // The message boxes come above the tools palette and are wide enough for their caption.
  // A message box with OK ("\r" breaks a line, as in the texts of the layout files' era).
  virtual void ShowMessage(const QString& text);
  // An OK/Cancel confirmation; true for OK.
  virtual bool Confirm(const QString& text);
  // The error box that ends a command (a conversion or file error).
  virtual void ShowError(const QString& text);
  // An open dialog; the chosen file's native path, empty when cancelled. `filter` is a
  // Qt name filter ("Png Image (*.png)").
  virtual QString OpenFileName(const QString& title, const QString& filter);
  // A save dialog; the chosen file's native path, empty when cancelled. It asks nothing
  // before replacing a file (the caller asks); `defaultSuffix` is added to a name chosen
  // without an extension.
  virtual QString SaveFileName(const QString& title, const QString& filter,
                               const QString& defaultSuffix = QString());
  // A folder browser; the chosen folder, empty when cancelled.
  virtual QString FolderName(const QString& title);
  // A colour dialog starting at `colour`; false when cancelled.
  virtual bool ChooseColor(QColor& colour);
  // A font dialog starting at `font` (face, size, style); false when cancelled.
  virtual bool ChooseFont(QFont& font);
  // Shows `dialog` modally; true when it closed with OK.
  virtual bool RunDialog(QDialog& dialog);

 protected:
  QWidget* owner_;
};

// Deletes `path` after the question "The  file PATH will be deleted ." (OK deletes, Cancel
// keeps it); a missing file is passed over without a question. A delete that fails is
// reported in the error box. True when the file was deleted.
bool DeleteFileConfirmed(EditorPrompts& prompts, const std::string& path);

// Runs a handler's body; an EditorError it raises ends it and is shown in the error box.
// Returns false when the body was ended so.
bool RunGuarded(EditorPrompts& prompts, const std::function<void()>& body);

using ombrix::DisplayText;
using ombrix::FileText;

// A file name or path as the file system holds it (the native bytes), and back.
std::string NativePath(const QString& path);
QString ShownPath(const std::string& path);

}  // namespace ombrix::editor

// What the studio's models ask of the user. The forms implement it with message boxes, the
// wait cursor and a progress dialog; tests implement it with a recorder that answers from a
// script. Every text is the one the user reads, exactly.
#pragma once

#include <cstddef>
#include <string>

namespace ombrix::studio {

enum class OverwriteAnswer { Yes, YesToAll, No, Cancel };

class UserPrompts {
 public:
  virtual ~UserPrompts() = default;

  // A plain message box with OK.
  virtual void ShowMessage(const std::string& text) = 0;
  // An OK/Cancel confirmation; true for OK.
  virtual bool ConfirmOkCancel(const std::string& text) = 0;
  // An error box for a failed file operation (FileError's text).
  virtual void ShowError(const std::string& text) { ShowMessage(text); }

  // The wait cursor, shown between the two calls; and a chance for the user interface to
  // handle its pending events.
  virtual void BeginWait() {}
  virtual void EndWait() {}
  virtual void ProcessEvents() {}

  // A folder copy: asked once per file that already exists at `target` (until YesToAll).
  virtual OverwriteAnswer AskOverwrite(const std::string& target) = 0;
  // Progress of a folder copy: `done` of `total` files, `name` the file being copied.
  // Returns false when the user cancels the copy.
  virtual bool CopyProgress(size_t done, size_t total, const std::string& name) = 0;
};

}  // namespace ombrix::studio

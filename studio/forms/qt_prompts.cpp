// Qt message boxes, wait cursor and copy progress of the studio.
#include "studio/forms/qt_prompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>

#include "studio/forms/caption_width.h"
#include "studio/model/file_error.h"

namespace ombrix::studio {

// `owner` is kept as a plain pointer and used as the parent of the boxes, so it must outlive this
// object.
QtUserPrompts::QtUserPrompts(QWidget* owner) : owner_(owner) {}
QtUserPrompts::~QtUserPrompts() = default;

void QtUserPrompts::ShowMessage(const std::string& text) {
  ShowMessageBox(owner_, QMessageBox::Information, QString::fromLatin1(kStudioMessageCaption), DisplayText(text));
}

// Closing the box without a choice counts as Cancel, so only a press of OK returns true.
bool QtUserPrompts::ConfirmOkCancel(const std::string& text) {
  return ShowMessageBox(owner_, QMessageBox::Question, QStringLiteral("Confirm"), DisplayText(text),
                        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

void QtUserPrompts::ShowError(const std::string& text) {
  ShowMessageBox(owner_, QMessageBox::Critical, QStringLiteral("Error"), DisplayText(text));
}

// Qt stacks override cursors, so each BeginWait needs its own EndWait, or the wait cursor stays
// for the whole application.
void QtUserPrompts::BeginWait() { QApplication::setOverrideCursor(Qt::WaitCursor); }
void QtUserPrompts::EndWait() { QApplication::restoreOverrideCursor(); }
void QtUserPrompts::ProcessEvents() { QApplication::processEvents(); }

OverwriteAnswer QtUserPrompts::AskOverwrite(const std::string& target) {
  // No is the default button, so a stray Enter keeps the existing file.
  const auto answer = QMessageBox::question(
      owner_, QStringLiteral("Confirm File Replace"),
      QStringLiteral("This folder already contains a file named \"%1\".\n\nReplace it?")
          .arg(DisplayText(target)),
      QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::Cancel,
      QMessageBox::No);
  // Escape or closing the box also gives Cancel, which the default branch answers.
  switch (answer) {
    case QMessageBox::Yes: return OverwriteAnswer::Yes;
    case QMessageBox::YesToAll: return OverwriteAnswer::YesToAll;
    case QMessageBox::No: return OverwriteAnswer::No;
    default: return OverwriteAnswer::Cancel;
  }
}

// The first call of a copy makes the dialog; a cancel or the last step destroys it, so the next
// copy starts with a new one. With total 10, calls for 0 to 9 keep it and done = 10 removes it.
bool QtUserPrompts::CopyProgress(size_t done, size_t total, const std::string& name) {
  if (!progress_) {
    progress_ = std::make_unique<QProgressDialog>(QStringLiteral("Copying..."),
                                                  QStringLiteral("Cancel"), 0, 1, owner_);
    // With a modal dialog setValue also processes events, which lets a click on Cancel arrive
    // during the copy.
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(300);
  }
  // The maximum goes first, since the dialog starts with the range 0 to 1 and a value such as 3
  // would lie outside it.
  progress_->setMaximum(static_cast<int>(total));
  progress_->setLabelText(DisplayText(name));
  progress_->setValue(static_cast<int>(done));
  // Asked after setValue, so that a click handled during that call stops the copy at this step.
  if (progress_->wasCanceled()) {
    progress_.reset();
    return false;
  }
  if (done >= total) progress_.reset();
  return true;
}

// Exceptions of other types pass through to the caller. What the body did before the exception is
// not undone.
bool RunGuarded(UserPrompts& prompts, const std::function<void()>& body) {
  try {
    body();
    return true;
  } catch (const FileError& e) {
    prompts.ShowError(e.what());
  } catch (const ConversionError& e) {
    prompts.ShowError(e.what());
  }
  return false;
}

}  // namespace ombrix::studio

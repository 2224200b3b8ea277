// Windows wide enough for their caption: the studio's message boxes with a short text and
// the password dialog show their whole title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "studio/forms/caption_width.h"
#include "studio/forms/password_dlg.h"
#include "studio/forms/qt_prompts.h"

namespace {

using namespace ombrix::studio;

TEST(CaptionWidth, MessageBoxesWithAShortTextAreWideEnoughForTheirCaption) {
  QWidget owner;
  QtUserPrompts prompts(&owner);
  const struct {
    const char* caption;
    std::function<void()> show;
  } boxes[] = {
      {kStudioMessageCaption, [&] { prompts.ShowMessage("Done!"); }},
      {"Confirm", [&] { prompts.ConfirmOkCancel("Ok?"); }},
      {"Error", [&] { prompts.ShowError("x"); }},
  };
  for (const auto& box : boxes) {
    int width = 0, needed = 0;
    QString title;
    QTimer::singleShot(0, [&] {
      auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(shown, nullptr);
      title = shown->windowTitle();
      width = shown->width();
      needed = CaptionWidth(*shown, title);
      shown->done(QMessageBox::Ok);
    });
    box.show();
    EXPECT_EQ(title.toStdString(), box.caption);
    EXPECT_GE(width, needed) << box.caption;
  }
  // The room is real: a caption's width grows with its text.
  EXPECT_GT(CaptionWidth(owner, QStringLiteral("OmbrixFE Hardware Manager")), CaptionWidth(owner, QStringLiteral("Om")));
}

TEST(CaptionWidth, ThePasswordDialogShowsDefinePasswordWhole) {
  TPasswordDlg dialog;
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Define password"));
  EXPECT_GE(dialog.width(), CaptionWidth(dialog, dialog.windowTitle()));
}

}  // namespace

// The key-capture dialog: Qt key events in, the six virtual-key codes out; the Qt key table.
#include "studio/forms/password_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "common/virtual_keys.h"
#include "studio/forms/virtual_key_capture.h"

namespace {

namespace vk = ombrix::vk;
using ombrix::studio::VirtualKeyFromQt;

TEST(VirtualKeyCapture, QtKeysGiveTheFrontEndsCodes) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    int code;
  };
  const Case cases[] = {
      {Qt::Key_K, Qt::NoModifier, 'K'},
      {Qt::Key_K, Qt::ShiftModifier, 'K'},
      {Qt::Key_7, Qt::NoModifier, '7'},
      {Qt::Key_7, Qt::KeypadModifier, vk::kNumpad0 + 7},
      {Qt::Key_Ampersand, Qt::ShiftModifier, '7'},  // the key that types it
      {Qt::Key_Left, Qt::NoModifier, vk::kLeft},
      {Qt::Key_Left, Qt::KeypadModifier, vk::kLeft},
      {Qt::Key_Enter, Qt::KeypadModifier, vk::kReturn},
      {Qt::Key_Plus, Qt::KeypadModifier, vk::kAdd},
      {Qt::Key_Plus, Qt::ShiftModifier, vk::kOemPlus},
      {Qt::Key_Control, Qt::ControlModifier, vk::kControl},
      {Qt::Key_Alt, Qt::AltModifier, vk::kMenu},
      {Qt::Key_Shift, Qt::ShiftModifier, vk::kShift},
      {Qt::Key_Escape, Qt::NoModifier, vk::kEscape},
      {Qt::Key_F4, Qt::NoModifier, vk::ForFunctionKey(4)},
      {Qt::Key_F24, Qt::NoModifier, vk::ForFunctionKey(24)},
      {Qt::Key_Semicolon, Qt::NoModifier, vk::kOem1},
      {Qt::Key_Backtab, Qt::ShiftModifier, vk::kTab},
      {Qt::Key_VolumeUp, Qt::NoModifier, 0},
      {Qt::Key_Eacute, Qt::NoModifier, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VirtualKeyFromQt(c.key, c.modifiers), c.code) << std::hex << c.key;
}

// Runs the dialog's Capture while `keys` are typed into it; `closeAfter` closes it after that
// many keys instead (the system close key).
bool CaptureWith(TPasswordDlg& dlg, const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>& keys,
                 std::vector<QString>* shown = nullptr) {
  QTimer::singleShot(0, [&] {
    for (const auto& [key, modifiers] : keys) {
      if (!dlg.isVisible()) break;
      QTest::keyClick(&dlg, key, modifiers);
      if (shown) shown->push_back(dlg.LabelSeq->text());
    }
    if (dlg.isVisible()) dlg.close();
  });
  return dlg.Capture();
}

TEST(PasswordDlg, SixKeysCloseTheDialogWithTheirCodes) {
  TPasswordDlg dlg;
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Define password"));
  std::vector<QString> shown;
  // Return is refused; every other key with a code counts.
  ASSERT_TRUE(CaptureWith(dlg,
                          {{Qt::Key_K, Qt::NoModifier},
                           {Qt::Key_Return, Qt::NoModifier},
                           {Qt::Key_Left, Qt::NoModifier},
                           {Qt::Key_Tab, Qt::NoModifier},
                           {Qt::Key_Escape, Qt::NoModifier},
                           {Qt::Key_3, Qt::KeypadModifier},
                           {Qt::Key_F4, Qt::NoModifier},
                           {Qt::Key_Z, Qt::NoModifier}},
                          &shown));
  EXPECT_EQ(dlg.Sequence(), std::string("K%\t\x1b" "c" "s"));
  EXPECT_EQ(shown.front(), QStringLiteral("*XXXXX"));
  EXPECT_EQ(shown[1], QStringLiteral("*XXXXX"));  // Return refused
  EXPECT_EQ(shown.back(), QStringLiteral("******"));
  EXPECT_EQ(shown.size(), 7u);  // closed by the sixth key: the seventh was never typed
  EXPECT_FALSE(dlg.isVisible());
}

TEST(PasswordDlg, ClosedBeforeTheSixthKeyIsCancelledAndTheNextShowingStartsAfresh) {
  TPasswordDlg dlg;
  EXPECT_FALSE(CaptureWith(dlg, {{Qt::Key_A, Qt::NoModifier}, {Qt::Key_B, Qt::NoModifier}}));
  EXPECT_EQ(dlg.Sequence(), "ABXXXX");
  std::vector<QString> shown;
  EXPECT_FALSE(CaptureWith(dlg, {{Qt::Key_C, Qt::NoModifier}}, &shown));
  EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("*XXXXX")}));
  EXPECT_EQ(dlg.Sequence(), "CXXXXX");
}

}  // namespace

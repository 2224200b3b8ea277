// The key-capture dialog: Qt key events in, the six virtual-key codes out; the Qt key table.
#include "studio/forms/password_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "common/virtual_keys.h"
#include "studio/forms/virtual_key_capture.h"
#include "tests/input/physical_keys.h"

namespace {

namespace vk = ombrix::vk;
using ombrix::studio::VirtualKeyFromQt;
using ombrix::studio::VirtualKeyOf;

static_assert(physical_keys::qt::kEscape == Qt::Key_Escape && physical_keys::qt::kReturn == Qt::Key_Return &&
              physical_keys::qt::kEnter == Qt::Key_Enter && physical_keys::qt::kLeft == Qt::Key_Left &&
              physical_keys::qt::kUp == Qt::Key_Up && physical_keys::qt::kRight == Qt::Key_Right &&
              physical_keys::qt::kDown == Qt::Key_Down && physical_keys::qt::kShift == Qt::Key_Shift &&
              physical_keys::qt::kControl == Qt::Key_Control && physical_keys::qt::kAltGr == Qt::Key_AltGr &&
              physical_keys::qt::kF1 == Qt::Key_F1 && physical_keys::qt::kF12 == Qt::Key_F12 &&
              physical_keys::qt::kF13 == Qt::Key_F13);

// Qt's key for a character: the character, letters as capitals.
int QtKeyOf(char32_t c) { return QChar(static_cast<char16_t>(c)).toUpper().unicode(); }

int CodeOfPress(int key, Qt::KeyboardModifiers modifiers, uint32_t scanCode, char32_t typed) {
  const QString text = typed != 0 ? QString(QChar(static_cast<char16_t>(typed))) : QString();
  const QKeyEvent event(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text);
  return VirtualKeyOf(event);
}

TEST(VirtualKeyCapture, QtKeysGiveTheFrontEndsCodes) {
  // As X11 reports the keys (with their scan codes), with and without Shift: the codes of the
  // front end's keyboard (tests/input gives the same keys to it).
  for (const auto& key : physical_keys::kKeys) {
    const int qtKey = key.qtKey != 0 ? key.qtKey : QtKeyOf(key.unshifted);
    const Qt::KeyboardModifiers modifiers = key.keypad ? Qt::KeypadModifier : Qt::NoModifier;
    EXPECT_EQ(CodeOfPress(qtKey, modifiers, key.xkbKeycode, key.unshifted), key.code) << key.name;
    if (key.shifted != 0) {
      EXPECT_EQ(CodeOfPress(QtKeyOf(key.shifted), Qt::ShiftModifier, key.xkbKeycode, key.shifted), key.code)
          << key.name << " with Shift";
    }
  }

  // Events without a scan code (made by hand): letters and digits by what they type, keys
  // with one place on every layout by that place; any other key has no known place.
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
      {Qt::Key_Left, Qt::NoModifier, vk::kLeft},
      {Qt::Key_Left, Qt::KeypadModifier, vk::kNumpad0 + 4},  // keypad 4, Num Lock off
      {Qt::Key_Enter, Qt::KeypadModifier, vk::kReturn},
      {Qt::Key_Plus, Qt::KeypadModifier, vk::kAdd},
      {Qt::Key_Control, Qt::ControlModifier, vk::kControl},
      {Qt::Key_Alt, Qt::AltModifier, vk::kMenu},
      {Qt::Key_Shift, Qt::ShiftModifier, vk::kShift},
      {Qt::Key_Escape, Qt::NoModifier, vk::kEscape},
      {Qt::Key_F4, Qt::NoModifier, vk::ForFunctionKey(4)},
      {Qt::Key_F24, Qt::NoModifier, vk::ForFunctionKey(24)},
      {Qt::Key_Backtab, Qt::ShiftModifier, vk::kTab},
      {Qt::Key_Ampersand, Qt::NoModifier, 0},
      {Qt::Key_Eacute, Qt::NoModifier, 0},
      {Qt::Key_Semicolon, Qt::NoModifier, 0},
      {Qt::Key_VolumeUp, Qt::NoModifier, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(VirtualKeyFromQt(c.key, c.modifiers, 0), c.code) << std::hex << c.key;

  // A key held down counts once: its repeats have no code.
  const QKeyEvent repeat(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, 45, 0, 0, QStringLiteral("k"), true);
  EXPECT_EQ(VirtualKeyOf(repeat), 0);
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

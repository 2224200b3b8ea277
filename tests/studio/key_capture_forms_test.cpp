// Every key capture of the studio on a French keyboard: the codes the front end gives for the
// same keys (letters by what they type, the top row by position).
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "studio/forms/keys_manager_dlg.h"
#include "studio/forms/password_dlg.h"
#include "studio/forms/plugin_editor_dlgs.h"
#include "tests/studio/studio_test_support.h"

namespace {

using studio_test::ReadBytes;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

// A key of an AZERTY keyboard as X11 reports it: its XKB keycode, Qt's key and its text.
struct FrenchKey {
  int xkbKeycode;
  int qtKey;
  char16_t typed;
};
constexpr FrenchKey kA{24, Qt::Key_A, u'a'}, kZ{25, Qt::Key_Z, u'z'}, kE{26, Qt::Key_E, u'e'},
    kR{27, Qt::Key_R, u'r'}, kT{28, Qt::Key_T, u't'}, kY{29, Qt::Key_Y, u'y'}, kU{30, Qt::Key_U, u'u'},
    kI{31, Qt::Key_I, u'i'}, kO{32, Qt::Key_O, u'o'}, kP{33, Qt::Key_P, u'p'},
    kAmpersand{10, Qt::Key_Ampersand, u'&'}, kEacute{11, Qt::Key_Eacute, u'é'},
    kQuote{12, Qt::Key_QuoteDbl, u'"'}, kApostrophe{13, Qt::Key_Apostrophe, u'\''},
    kParen{14, Qt::Key_ParenLeft, u'('}, kMinus{15, Qt::Key_Minus, u'-'}, kEgrave{16, Qt::Key_Egrave, u'è'},
    kUnderscore{17, Qt::Key_Underscore, u'_'}, kCcedilla{18, Qt::Key_Ccedilla, u'ç'},
    kAgrave{19, Qt::Key_Agrave, u'à'};

void Send(QWidget* target, QEvent::Type type, const FrenchKey& key) {
  QKeyEvent event(type, key.qtKey, Qt::NoModifier, static_cast<quint32>(key.xkbKeycode), 0, 0,
                  QString(QChar(key.typed)));
  QApplication::sendEvent(target, &event);
}

void Type(QWidget* target, const FrenchKey& key) {
  Send(target, QEvent::KeyPress, key);
  Send(target, QEvent::KeyRelease, key);
}

TEST(FrenchKeyboardCapture, PasswordSequence) {
  TPasswordDlg dlg;
  QTimer::singleShot(0, [&] {
    for (const FrenchKey& key : {kEacute, kAmpersand, kParen, kA, kZ, kCcedilla}) Type(&dlg, key);
    if (dlg.isVisible()) dlg.close();
  });
  ASSERT_TRUE(dlg.Capture());
  EXPECT_EQ(dlg.Sequence(), "215AZ9");
}

TEST(FrenchKeyboardCapture, KeysManagerOldMethodAndPressKey) {
  ScratchFolder studio("form_keys_french");
  TControlDlg dlg;
  dlg.StudioFolder = studio.Path();
  dlg.show();
  dlg.Button1->click();
  // The 18 steps in their order: ten letters, then the top row from "&/1" to "_/8".
  for (const FrenchKey& key : {kA, kZ, kE, kR, kT, kY, kU, kI, kO, kP, kAmpersand, kEacute, kQuote, kApostrophe,
                               kParen, kMinus, kEgrave, kUnderscore})
    Type(dlg.Button3, key);
  ASSERT_EQ(dlg.Label1->text(), QStringLiteral("Completed!"));
  dlg.Button2->click();
  EXPECT_EQ(ReadBytes(studio / "OmbrixFe.key"),
            "PLAYER1_BT1=65\r\nPLAYER1_BT2=90\r\nPLAYER1_BT3=69\r\nPLAYER2_BT1=82\r\nPLAYER2_BT2=84\r\n"
            "PLAYER2_BT3=89\r\nESCAPE=85\r\nDOWN=79\r\nUP=73\r\nRIGHT=80\r\nLEFT=49\r\nPLAYER2_START=51\r\n"
            "PLAYER1_START=50\r\nCUSTOM_KEY1=53\r\nCUSTOM_KEY2=54\r\nCUSTOM_KEY3=55\r\nFILTER_KEY=52\r\n"
            "RANDOMRUN_KEY=56\r\n");

  // The new method: "ç" for the first row.
  dlg.show();
  QTimer::singleShot(0, [&] { Type(dlg.PressKey(), kCcedilla); });
  dlg.ValueListEditor1DblClick(0);
  EXPECT_EQ(dlg.ValueListEditor1->item(0, 1)->text(), QStringLiteral("57"));
}

TEST(FrenchKeyboardCapture, PluginKeyCode) {
  ScratchFolder studio("form_plugin_french");
  WriteBytes(studio / "plugins/Clock.plugcfg", "UPKEYCODE=38\r\n");
  TPlugCfgDlg dlg;
  dlg.FileName = studio / "plugins/Clock.plugcfg";
  dlg.show();
  dlg.PlugCfgList->setCurrentCell(0, 1);
  dlg.btChangeKeyCode->click();
  ASSERT_TRUE(dlg.Capturing());
  Type(dlg.PlugCfgList, kAgrave);
  EXPECT_FALSE(dlg.Capturing());
  dlg.btSavePlugParam->click();
  EXPECT_EQ(ReadBytes(dlg.FileName), "UPKEYCODE=48\r\n");
}

}  // namespace

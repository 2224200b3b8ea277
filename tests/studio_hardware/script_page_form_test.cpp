// The hardware manager's animation script page: the lines its buttons build, the editor,
// load and save, the simple test and the player, which leaves the window responsive.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "studio/hardware/forms/file_dialogs.h"
#include "studio/hardware/forms/led_run_driver.h"
#include "tests/studio_hardware/hardware_form_support.h"

namespace {

using hardware_test::HardwareWindow;
using studio_test::ReadBytes;
using studio_test::WriteBytes;
using Lines = std::vector<std::string>;

constexpr int kScriptPage = 3;

Lines Script(const TLedWizDlg& d) {
  Lines out;
  for (int i = 0; i < d.ListBoxSequence->count(); ++i) out.push_back(d.ListBoxSequence->item(i)->text().toStdString());
  return out;
}

std::string Repeat(const std::string& field, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += field;
  return out;
}

TEST(ScriptPageForm, ButtonsEditorLoadAndSave) {
  HardwareWindow w;
  w.Open();
  TLedWizDlg& d = w.dialog();
  w.ShowPage(kScriptPage);
  d.ComboBoxDeviceNumber->setCurrentIndex(1);
  for (int k : {0, 2, 7}) d.StateBoxes[k]->setChecked(true);
  d.btAddSBA->click();
  d.btAddPBA->click();
  d.SpinWait->setValue(250);
  d.btAddWait->click();
  d.btFadeDelay->click();
  d.ProfileEdits[0]->setValue(12);
  d.Button1->click();  // all as output 1
  d.ButtonFADE->click();
  EXPECT_EQ(Script(d), (Lines{"SBA:2,133,0,0,0,2", "PBA:2" + Repeat(",48", 32), "WAIT:250", "FDEL:250",
                              "FAD:2" + Repeat(",12", 32)}));
  EXPECT_EQ(d.ListBoxSequence->currentRow(), 4);  // the line added is selected
  EXPECT_EQ(d.ListBoxSequence->item(2)->foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(d.ListBoxSequence->item(1)->foreground().color(), QColor(58, 165, 5));
  d.BtInvert->click();
  EXPECT_FALSE(d.StateBoxes[0]->isChecked());
  EXPECT_TRUE(d.StateBoxes[1]->isChecked());
  d.BtAllOnOff->click();
  EXPECT_FALSE(d.StateBoxes[1]->isChecked());

  // The editor sub-page: its text replaces the list only through "Apply Editor Change".
  d.ScriptPages->setCurrentWidget(d.TabSheet6);
  EXPECT_FALSE(d.BtChange->isEnabled());
  EXPECT_FALSE(d.BtRemove->isEnabled());
  d.MemoEditor->setPlainText(QStringLiteral("WAIT:1\nFDEL:2\n"));
  EXPECT_TRUE(d.BtChange->isEnabled());
  d.BtChange->click();
  EXPECT_EQ(Script(d), (Lines{"WAIT:1", "FDEL:2"}));
  d.ScriptPages->setCurrentWidget(d.TabSheet5);
  EXPECT_TRUE(d.BtRemove->isEnabled());
  d.ListBoxSequence->setCurrentRow(0);
  d.BtRemove->click();
  EXPECT_EQ(Script(d), Lines{"FDEL:2"});

  // Save appends ".seq" unless the name holds it; Load takes the file's lines.
  std::string chosen = w / "lights";
  ombrix::hardware::SetFileChooser([&](QWidget*, const ombrix::hardware::FileDialogRequest&) {
    return QString::fromStdString(chosen);
  });
  d.btSaveAnim->click();
  EXPECT_EQ(ReadBytes(w / "lights.seq"), "FDEL:2\r\n");
  chosen = w / "my.seq.old";
  d.btSaveAnim->click();
  EXPECT_EQ(ReadBytes(w / "my.seq.old"), "FDEL:2\r\n");
  WriteBytes(w / "show.seq", "SBA:1,255,255,255,255,7\r\nWAIT:100\n");
  chosen = w / "show.seq";
  d.btLoadAnim->click();
  ombrix::hardware::SetFileChooser({});
  EXPECT_EQ(Script(d), (Lines{"SBA:1,255,255,255,255,7", "WAIT:100"}));
  EXPECT_EQ(d.MemoEditor->toPlainText(), QStringLiteral("SBA:1,255,255,255,255,7\nWAIT:100"));
}

TEST(ScriptPageForm, SimpleTestAndItsRealTimePreview) {
  HardwareWindow w;
  w.Open();
  TLedWizDlg& d = w.dialog();
  w.ShowPage(kScriptPage);
  d.ComboBoxDeviceNumber->setCurrentIndex(3);
  d.StateBoxes[31]->setChecked(true);
  w.Calls();
  d.ButtonSimpleTest->click();
  Lines want;
  for (int device = 240; device <= 255; ++device) want.push_back("Init " + std::to_string(device));
  want.push_back("PBA 243" + std::string(Repeat(" 48", 32)));
  want.push_back("SBA 243 0 0 0 128 2");
  want.push_back("FreeAll");
  EXPECT_EQ(w.Calls(), want);
  d.CheckBoxTestRealTimePreview->setChecked(true);
  EXPECT_FALSE(d.ButtonSimpleTest->isEnabled());
  // With the preview, every click or profile change runs the test on the boxes' new state.
  d.StateBoxes[0]->click();
  want[17] = "SBA 243 1 0 0 128 2";
  EXPECT_EQ(w.Calls(), want);
  d.ProfileEdits[3]->setValue(20);
  want[16] = "PBA 243 48 48 48 20" + Repeat(" 48", 28);
  EXPECT_EQ(w.Calls(), want);
  // "Invert" and "All off" send the boxes' new state once, as a click does; "All off" on
  // boxes already off changes nothing and sends nothing.
  d.BtInvert->click();
  EXPECT_EQ(w.Calls().at(17), "SBA 243 254 255 255 127 2");
  d.BtAllOnOff->click();
  EXPECT_EQ(w.Calls().at(17), "SBA 243 0 0 0 0 2");
  d.BtAllOnOff->click();
  EXPECT_TRUE(w.Calls().empty());
}

TEST(ScriptPageForm, PlayerKeepsTheWindowResponsiveAndItsFadeState) {
  HardwareWindow w;
  w.Open();
  TLedWizDlg& d = w.dialog();
  w.ShowPage(kScriptPage);
  d.ScriptPages->setCurrentWidget(d.TabSheet6);
  d.MemoEditor->setPlainText(QString::fromStdString("SBA:1,1,0,0,0,2\nWAIT:60000\nPBA:1" + Repeat(",10", 32) +
                                                    "\nFDEL:40\nFAD:1" + Repeat(",40", 32)));
  d.BtChange->click();
  d.ScriptPages->setCurrentWidget(d.TabSheet5);
  w.Calls();
  d.BtTest->click();
  EXPECT_TRUE(d.RunDriver().Running());
  EXPECT_EQ(d.ListBoxSequence->currentRow(), 1);  // the play shows its line
  EXPECT_TRUE(d.BtStopAnim->isEnabled());
  EXPECT_FALSE(d.BtTest->isEnabled());
  EXPECT_FALSE(d.btAddWait->isEnabled());
  EXPECT_FALSE(d.ListBoxSequence->isEnabled());
  QTest::qWait(50);
  EXPECT_TRUE(d.RunDriver().Running());
  d.BtStopAnim->click();
  EXPECT_FALSE(d.RunDriver().Running());
  EXPECT_TRUE(d.BtTest->isEnabled());
  EXPECT_TRUE(d.ListBoxSequence->isEnabled());
  Lines calls = w.Calls();
  EXPECT_EQ(calls.size(), 16u + 1 + 1);
  EXPECT_EQ(calls.back(), "FreeAll");

  // Played to its end: the fade goes from 10 to 40 in 30 of its 53 steps.
  d.RunDriver().SetPauseLimit(0);
  d.BtTest->click();
  QTRY_VERIFY(!d.RunDriver().Running());
  calls = w.Calls();
  ASSERT_EQ(calls.size(), 16u + 2 + 53 + 1 + 1);
  EXPECT_EQ(calls[16 + 2], "PBA 240" + Repeat(" 11", 32));
  EXPECT_EQ(calls[16 + 2 + 29], "PBA 240" + Repeat(" 40", 32));
  EXPECT_EQ(calls[16 + 2 + 52], "PBA 240" + Repeat(" 40", 32));
  EXPECT_EQ(d.FPlayer.fadeDelay, 40u);
  EXPECT_EQ(d.ListBoxSequence->currentRow(), 4);

  // A bad number ends the play with the error, the boards not freed.
  d.ScriptPages->setCurrentWidget(d.TabSheet6);
  d.MemoEditor->setPlainText(QStringLiteral("WAIT:x"));
  d.BtChange->click();
  d.BtTest->click();
  QTRY_VERIFY(!d.RunDriver().Running());
  EXPECT_EQ(w.prompts.errors, Lines{"'x' is not a valid integer value"});
  EXPECT_EQ(w.Calls().size(), 16u);
}

}  // namespace

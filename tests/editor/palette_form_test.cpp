// The tools palette on the editor's window: a selection fills it, Apply and the controls
// that write at once change exactly their key in the saved file, the fill's own
// normalisation, the per-row opacity and fonts, the mask and scrolling rule, and the files
// its buttons copy into the layout folder or delete.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <filesystem>
#include <memory>
#include <optional>

#include "editor/forms/palette.h"
#include "tests/editor/palette_form_fixture.h"

namespace {

using namespace ombrix::editor;
using editor_test::ChangedLines;
using editor_test::PaletteWindow;
using editor_test::SavedLines;
using editor_test::ScratchFolder;

// The pages shown, one letter per page in tab order (G E I F M L A D S T R C), "." hidden.
std::string ShownPages(TPalette& p) {
  static const char letters[] = "GEIFMLADSTRC";
  std::string shown;
  for (int page = 0; page < kPageCount; ++page) shown += p.PageControl->isTabVisible(page) ? letters[page] : '.';
  return shown;
}

void Choose(QComboBox* combo, int entry) {
  combo->setCurrentIndex(entry);
  emit combo->activated(entry);
}

TEST(PaletteFill, SelectingObjectsOfThreeKindsFillsThePalette) {
  PaletteWindow pw;
  TPalette& p = pw.palette();
  // Before any selection the palette shows nothing.
  EXPECT_EQ(ShownPages(p), "............");

  (*pw).SelectObject(kImage1);
  EXPECT_EQ(p.windowTitle().toStdString(), "Properties for : image1");
  EXPECT_EQ(ShownPages(p), "GEI.M..D.T.C");
  EXPECT_EQ(p.PageControl->currentIndex(), kPageGeneral);  // no page was shown before
  EXPECT_EQ(p.EditX->text().toStdString(), "100");
  EXPECT_EQ(p.EditH->text().toStdString(), "60");
  EXPECT_EQ(p.SpinEditAlpha->value(), 255);
  EXPECT_EQ(p.SpinEditFrameWidth->value(), 5);
  EXPECT_TRUE(p.CheckBoxIgnoreResizing->isChecked());
  EXPECT_FALSE(p.ImageMain->pixmap().isNull());  // image1.png exists
  EXPECT_FALSE(p.btImportVideo->isHidden());
  EXPECT_TRUE(p.SpinEditSpeed->isEnabled());
  EXPECT_TRUE(p.SpinEditNbItems->isHidden());
  EXPECT_FALSE(p.SpinEditSelectionAlpha->isEnabled());

  (*pw).SelectObject(kListTxt);
  EXPECT_EQ(p.windowTitle().toStdString(), "Properties for : listtxt");
  EXPECT_EQ(ShownPages(p), "GEIFML......");
  EXPECT_EQ(p.SpinEditNbItems->value(), 3);
  EXPECT_FALSE(p.SpinEditNbItems->isHidden());
  EXPECT_FALSE(p.CheckBoxFontdef->isHidden());
  EXPECT_FALSE(p.ComboBoAlign->isHidden());
  EXPECT_EQ(p.ComboBoAlign->currentText().toStdString(), "LEFT");
  EXPECT_TRUE(p.btImportVideo->isHidden());
  EXPECT_TRUE(p.CheckBoxUseSpecificAlpha->isHidden());  // the picture list's
  EXPECT_FALSE(p.SpinEditAngle->isEnabled());
  EXPECT_TRUE(p.RadioOffsetMode->isChecked());
  EXPECT_TRUE(p.MemoListItemPosition->isHidden());  // offset mode
  EXPECT_EQ(p.LabelFont->font().pixelSize(), 16);

  (*pw).SelectObject(kClickZone1);
  EXPECT_EQ(ShownPages(p), "G.....A.....");
  EXPECT_EQ(p.ComboBoxAction->currentIndex(), 0);
  EXPECT_EQ(p.EditW->text().toStdString(), "50");

  (*pw).SelectObject(kReflection1);
  EXPECT_EQ(ShownPages(p), "GEI.M....TRC");
  EXPECT_TRUE(p.CheckBoxFrameAround->isHidden());
  EXPECT_EQ(p.Editsrcw->text().toStdString(), "320");
  // Nothing the fill did changed the layout.
  EXPECT_EQ(ChangedLines(pw.original, SavedLines(*pw)), std::vector<std::string>{});
}

TEST(PaletteFill, PagesFollowTheKindAndAHiddenObjectKeepsTheCaption) {
  PaletteWindow pw;
  TPalette& p = pw.palette();
  (*pw).SelectObject(kClickZone1);
  p.PageControl->setCurrentIndex(kPageAction);
  (*pw).SelectObject(kInfo);  // no "Action" page: "General" opens
  EXPECT_EQ(ShownPages(p), "G..F........");
  EXPECT_EQ(p.PageControl->currentIndex(), kPageGeneral);
  EXPECT_FALSE(p.ComboBoAlign->isHidden());
  EXPECT_TRUE(p.CheckBoxFontdef->isHidden());  // the text list's
  p.PageControl->setCurrentIndex(kPageFont);
  (*pw).SelectObject(kListTxt);  // "Font" again
  EXPECT_EQ(p.PageControl->currentIndex(), kPageFont);

  (*pw).SelectObject(kImage1);
  (*pw).SelectObject(kCustom0);  // hidden: every page but "Trajectory contextual" goes
  EXPECT_EQ(ShownPages(p), "...........C");
  EXPECT_EQ(p.windowTitle().toStdString(), "Properties for : image1");
}

// The captions of the palette's tabs are read whole: the right-hand tabs of "Trajectory
// contextual" fit the page (no "when go pre" with scroll arrows).
TEST(PaletteFill, TheContextualTabsShowTheirWholeCaptions) {
  PaletteWindow pw;
  TPalette& p = pw.palette();
  (*pw).SelectObject(kImage1);
  p.show();
  p.PageControl->setCurrentIndex(kPageTrajectoryContext);
  QApplication::processEvents();
  const QTabBar* tabs = p.PageControl2->tabBar();
  for (int tab = 0; tab < tabs->count(); ++tab) {
    EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(tab))) << tabs->tabText(tab).toStdString();
    EXPECT_GE(tabs->tabRect(tab).height(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(tab)));
  }
}

// A click zone without an action shows no action: the combo does not offer "Go Next Game"
// for a zone that the front end leaves without one.
TEST(PaletteFill, AClickZoneWithoutActionShowsNone) {
  PaletteWindow pw([](LayoutDocument& layout) {
    TLayoutObject& zone = layout.Object(kClickZone1 + 1);
    zone.visible = true;
    zone.action.clear();
  });
  TPalette& p = pw.palette();
  (*pw).SelectObject(kClickZone1 + 1);
  EXPECT_EQ(p.ComboBoxAction->currentIndex(), -1);
  EXPECT_TRUE(p.ComboBoxAction->currentText().isEmpty());
  (*pw).SelectObject(kClickZone1);  // NEXTGAME
  EXPECT_EQ(p.ComboBoxAction->currentIndex(), 0);
  EXPECT_TRUE(ChangedLines(pw.original, SavedLines(*pw)).empty());
}

// The palette opens at its own size centred on the screen, clear of the main window's top-left corner
// where its menus are.
TEST(PaletteFill, ThePaletteOpensCentredOnTheScreen) {
  PaletteWindow pw;
  TPalette& p = pw.palette();
  QApplication::processEvents();
  ASSERT_TRUE(p.isVisible());
  const QRect screen = p.screen()->availableGeometry();
  EXPECT_LE((p.frameGeometry().center() - screen.center()).manhattanLength(), 8)
      << p.frameGeometry().x() << "," << p.frameGeometry().y();
  EXPECT_EQ(p.size(), QSize(309, 235));
}

struct KeyCase {
  const char* name;
  int kind;
  std::function<void(TPalette&, editor_test::ScriptedPrompts&)> change;
  const char* line;  // the one line the saved file changes
};

TEST(PaletteApply, AChangeAppliedChangesExactlyItsKey) {
  const KeyCase cases[] = {
      {"X then Apply", kImage1, [](TPalette& p, auto&) { p.EditX->setText("123"); p.btApply->click(); },
       "image1_left=123"},
      {"speed then Apply", kImage1, [](TPalette& p, auto&) { p.SpinEditSpeed->setValue(3); p.BtApplyEffect2->click(); },
       "image1_speed=3"},
      {"scroll then Apply", kImage1, [](TPalette& p, auto&) { Choose(p.ComboBoxScroll, 8); p.btApply->click(); },
       "image1_scroll=8"},
      {"angle at once", kImage1, [](TPalette& p, auto&) { p.SpinEditAngle->setValue(90); }, "image1_angle=90"},
      {"blink time at once", kImage1, [](TPalette& p, auto&) { p.SpinEditvisibleblink->setValue(250); },
       "image1_visibleblink=250"},
      {"mirror at once", kImage1, [](TPalette& p, auto&) { p.CheckBoxMirrored->setChecked(true); }, "image1_mirrored=-1"},
      {"display event at once", kImage1, [](TPalette& p, auto&) { Choose(p.ComboBoxDisplayEvent, 3); },
       "image1_displayevent=3"},
      {"contextual delay at once", kImage1,
       [](TPalette& p, auto&) { static_cast<QSpinBox*>(p.Control(Ctl::SpinEditTrajTimeExitItem2))->setValue(40); },
       "image1_trajectorydelayexititem2=40"},
      {"alignment then Apply", kListTxt, [](TPalette& p, auto&) { Choose(p.ComboBoAlign, 1); p.btApply->click(); },
       "listtxt_textalign=RIGHT"},
      {"rows then Apply", kListTxt, [](TPalette& p, auto&) { p.SpinEditNbItems->setValue(5); p.BtApplyeffect->click(); },
       "listtxt_nbitems=5"},
      {"selection offset at once", kListTxt, [](TPalette& p, auto&) { p.SpinEditBselOffset->setValue(-7); },
       "listtxt_listbseloffset=-7"},
      {"action at once", kClickZone1, [](TPalette& p, auto&) { Choose(p.ComboBoxAction, 4); }, "clickzone1_action=RUNGAME"},
      {"empty action clears it", kClickZone1, [](TPalette& p, auto&) { Choose(p.ComboBoxAction, 7); }, "clickzone1_action="},
      {"selection font colour then Apply", kListTxt,
       [](TPalette& p, auto& prompts) {
         prompts.colours = {QColor(255, 0, 0)};
         p.ButtonColorSel->click();
         p.btApply->click();
       },
       "listtxt_sel_font_color=255"},
      {"frame colour at once", kImage1,
       [](TPalette& p, auto& prompts) {
         prompts.colours = {QColor(0, 255, 0)};
         p.ButtonFrameColor->click();
       },
       "image1_frame_color=65280"},
      {"scroll text then its Apply", kScrollText1,
       [](TPalette& p, auto&) {
         p.SpinEditScrollSpeed->setValue(4);
         p.btApplyScrolltext->click();
       },
       "scrolltext1_txtscrollspeed=4"},
      {"source then its Apply", kReflection1,
       [](TPalette& p, auto&) { p.Editsrcx->setText("77"); p.BtReflectionApply->click(); }, "reflection1_srcleft=77"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    PaletteWindow pw;
    (*pw).SelectObject(c.kind);
    const std::vector<std::string> before = SavedLines(*pw);
    ASSERT_EQ(ChangedLines(pw.original, before), std::vector<std::string>{});  // the normal form
    c.change(pw.palette(), pw.w.prompts());
    EXPECT_EQ(ChangedLines(before, SavedLines(*pw)), std::vector<std::string>{c.line});
    EXPECT_TRUE(pw.w.prompts().errors.empty());
  }
}

TEST(PaletteFill, TheFillNormalisesValuesOutsideTheControls) {
  const struct {
    const char* name;
    int kind;
    std::function<void(TLayoutObject&)> stored;
    bool apply;
    const char* line;
  } cases[] = {
      // A box that writes at once writes its bounded value back during the fill.
      {"frame width", kImage1, [](TLayoutObject& o) { o.frame_width = 80; }, false, "image1_frame_width=50"},
      {"angle", kImage1, [](TLayoutObject& o) { o.angle = 400; }, false, "image1_angle=360"},
      {"selection offset", kListTxt, [](TLayoutObject& o) { o.listhseloffset = 2000; }, false,
       "listtxt_listhseloffset=1280"},
      // Boxes written by Apply keep the object as it is until the next Apply.
      {"rows", kListTxt, [](TLayoutObject& o) { o.nbitems = 150; }, true, "listtxt_nbitems=100"},
      {"speed", kImage1, [](TLayoutObject& o) { o.speed = 300; }, true, "image1_speed=255"},
      {"alignment", kListTxt, [](TLayoutObject& o) { o.textalign = "JUSTIFY"; }, true, "listtxt_textalign=LEFT"},
      // Filling a combo runs no handler: an index outside its entries stays in the object.
      {"display event", kImage1, [](TLayoutObject& o) { o.displayevent = 20; }, true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PaletteWindow pw([&](LayoutDocument& layout) { c.stored(layout.Object(c.kind)); });
    (*pw).SelectObject(c.kind);
    if (c.apply) {
      EXPECT_EQ(ChangedLines(pw.original, SavedLines(*pw)), std::vector<std::string>{});
      pw.palette().BitBtn1Click();
    }
    const std::vector<std::string> expected = c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{};
    EXPECT_EQ(ChangedLines(pw.original, SavedLines(*pw)), expected);
  }
}

// A colour the user did not pick comes back from the fill and Apply as the file held it:
// older files hold -16777208 (black with high bits), which a 24-bit colour turns into 8
// (drawn RGB(8,0,0) by the front end).
TEST(PaletteApply, ColoursTheUserDidNotTouchStayAsStored) {
  for (const int32_t colour : {int32_t(-16777208), int32_t(0x7F00FF10), int32_t(0x00FF00)}) {
    SCOPED_TRACE(colour);
    PaletteWindow pw([&](LayoutDocument& layout) {
      for (int kind : {int(kListTxt), int(kImage1)}) {
        TLayoutObject& o = layout.Object(kind);
        o.sel_font_color = colour;
        o.frame_color = colour;
        o.font_color = colour;
      }
      TLayoutObject& list = layout.Object(kListTxt);
      list.listfontdef = true;
      list.listfontdefinitions.clear();
      for (int row = 0; row <= list.nbitems; ++row) list.listfontdefinitions += "24,24," + std::to_string(colour) + ",Arial;";
    });
    TPalette& p = pw.palette();
    for (int kind : {int(kListTxt), int(kImage1)}) {
      (*pw).SelectObject(kind);
      p.PageControl->setCurrentIndex(kPageFont);
      p.btApply->click();
      p.btChangeFont->click();   // left with Cancel
      p.btChangeColor->click();  // the same
    }
    EXPECT_EQ(ChangedLines(pw.original, SavedLines(*pw)), std::vector<std::string>{});
    EXPECT_EQ(pw.object(kListTxt).sel_font_color, colour);
    EXPECT_TRUE(pw.w.prompts().errors.empty());
  }
}

// Texts through the palette's Apply buttons and the font dialog, as saved bytes: a value the
// user did not edit keeps its bytes (UTF-8 or Windows-1252), an edit takes the stored value's
// encoding, and a face picked from the system's list is named in UTF-8, as fontconfig (and
// so the front end) finds it.
TEST(PaletteApply, TextsKeepTheirBytesAndEditsTheirEncoding) {
  const std::string utf8Name = "fond_\xC3\xA9" "cran.png", name1252 = "fond_\xE9" "cran.png";
  const struct {
    const char* name;
    int kind;
    std::string TLayoutObject::*key;
    const char* line;   // the saved line's key
    std::string stored;
    std::optional<QString> typed;  // nothing: Apply without an edit
    std::string saved;
  } cases[] = {
      {"UTF-8 untouched", kCustom1, &TLayoutObject::text, "custom1_text", utf8Name, {}, utf8Name},
      {"Windows-1252 untouched", kCustom1, &TLayoutObject::text, "custom1_text", name1252, {}, name1252},
      {"a byte without a character", kCustom1, &TLayoutObject::text, "custom1_text", "caf\xE9\x81", {}, "caf\xE9\x81"},
      {"UTF-8 edited", kCustom1, &TLayoutObject::text, "custom1_text", utf8Name, QStringLiteral(u"fond_\u00E9t\u00E9.png"),
       "fond_\xC3\xA9t\xC3\xA9.png"},
      {"Windows-1252 edited", kCustom1, &TLayoutObject::text, "custom1_text", name1252, QStringLiteral(u"\u00E9t\u00E9"),
       "\xE9t\xE9"},
      {"ASCII edited", kCustom1, &TLayoutObject::text, "custom1_text", "plain", QStringLiteral(u"\u00E9t\u00E9"), "\xE9t\xE9"},
      {"scroll text UTF-8 untouched", kScrollText1, &TLayoutObject::defaultext, "scrolltext1_defaultext",
       "\xC3\xA9t\xC3\xA9", {}, "\xC3\xA9t\xC3\xA9"},
      {"scroll text UTF-8 edited", kScrollText1, &TLayoutObject::defaultext, "scrolltext1_defaultext",
       "\xC3\xA9t\xC3\xA9", QStringLiteral(u"\u00E7a"), "\xC3\xA7" "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PaletteWindow pw([&](LayoutDocument& layout) {
      TLayoutObject& o = layout.Object(c.kind);
      o.visible = true;
      o.*c.key = c.stored;
    });
    ASSERT_EQ(pw.object(c.kind).*c.key, c.stored);  // the load keeps these lower-case values
    TPalette& p = pw.palette();
    (*pw).SelectObject(c.kind);
    QLineEdit* edit = c.kind == kScrollText1 ? p.EditScrollText : p.EditText;
    if (c.typed) edit->setText(*c.typed);
    p.btApply->click();
    if (c.kind == kScrollText1) p.btApplyScrolltext->click();
    const std::vector<std::string> changed = ChangedLines(pw.original, SavedLines(*pw));
    EXPECT_EQ(changed, c.typed ? std::vector<std::string>{std::string(c.line) + "=" + c.saved}
                               : std::vector<std::string>{});
  }

  const struct {
    const char* name;
    std::string stored;
    QString picked;
    std::string saved;
  } faces[] = {
      {"a face picked", "arial", QStringLiteral(u"Caf\u00E9 Sans"), "Caf\xC3\xA9 Sans"},
      {"the same face again (Windows-1252)", "caf\xE9", QStringLiteral(u"caf\u00E9"), "caf\xE9"},
      {"the same face again (UTF-8)", "caf\xC3\xA9", QStringLiteral(u"caf\u00E9"), "caf\xC3\xA9"},
  };
  for (const auto& c : faces) {
    SCOPED_TRACE(c.name);
    PaletteWindow pw([&](LayoutDocument& layout) { layout.Object(kInfo).fontname = c.stored; });
    TPalette& p = pw.palette();
    (*pw).SelectObject(kInfo);
    p.PageControl->setCurrentIndex(kPageFont);
    QFont picked(c.picked);
    picked.setPointSize(12);
    pw.w.prompts().fonts = {picked};
    p.btChangeFont->click();
    EXPECT_EQ(pw.object(kInfo).fontname, c.saved);
  }
}

TEST(PaletteEditing, BoxesThatWriteOnlyAboveZero) {
  PaletteWindow pw([](LayoutDocument& layout) {
    layout.Object(kImage1).angle = 90;
    layout.Object(kImage1).frame_width = 7;
  });
  TPalette& p = pw.palette();
  TLayoutObject& image = (*pw).Layout().Object(kImage1);
  (*pw).SelectObject(kImage1);
  p.SpinEditAngle->setValue(0);
  EXPECT_EQ(image.angle, 90);  // not at once
  p.SpinEditFrameWidth->setValue(0);
  EXPECT_EQ(image.frame_width, 7);
  p.BitBtn1Click();
  EXPECT_EQ(image.angle, 0);  // Apply writes it
  EXPECT_EQ(image.frame_width, 7);  // Apply does not write the frame
}

TEST(PaletteEditing, PerRowOpacityOfThePictureList) {
  PaletteWindow pw;
  TPalette& p = pw.palette();
  TLayoutObject& list = (*pw).Layout().Object(kList);
  (*pw).SelectObject(kList);
  p.PageControl->setCurrentIndex(kPageEffect);
  ASSERT_EQ(p.ComboBoxAlphaItemList->count(), 4);  // rows 0 to nbitems
  EXPECT_EQ(p.ComboBoxAlphaItemList->itemText(3).toStdString(), "Game Name 3");
  EXPECT_EQ(p.ComboBoxAlphaItemList->currentIndex(), -1);
  p.CheckBoxUseSpecificAlpha->setChecked(true);
  EXPECT_TRUE(list.listalphadef);
  Choose(p.ComboBoxAlphaItemList, 2);
  p.SpinEditAlpha->setValue(128);
  p.BtApplyEffect2->click();
  EXPECT_EQ(list.listalphadefinitions, "255,0;255,0;128,0;255,0;");
  // The row's opacity shows again when its row is chosen.
  Choose(p.ComboBoxAlphaItemList, 1);
  EXPECT_EQ(p.SpinEditAlpha->value(), 255);
  Choose(p.ComboBoxAlphaItemList, 2);
  EXPECT_EQ(p.SpinEditAlpha->value(), 128);
}

TEST(PaletteEditing, ApplyFromAnotherPageKeepsTheRowOpacities) {
  // The row combo is refilled only when "Effects" shows; an Apply from "General" before it
  // ever showed keeps every row of the object.
  PaletteWindow pw([](LayoutDocument& layout) {
    TLayoutObject& list = layout.Object(kList);
    list.listalphadef = true;
    list.listalphadefinitions = "200,0;100,0;50,0;25,0;";
  });
  (*pw).SelectObject(kList);
  ASSERT_EQ(pw.palette().PageControl->currentIndex(), kPageGeneral);
  pw.palette().btApply->click();
  EXPECT_EQ((*pw).Layout().Object(kList).listalphadefinitions, "200,0;100,0;50,0;25,0;");
}

TEST(PaletteEditing, PerRowFontsAndTheObjectsFont) {
  PaletteWindow pw;
  TPalette& p = pw.palette();
  TLayoutObject& list = (*pw).Layout().Object(kListTxt);
  (*pw).SelectObject(kListTxt);
  p.PageControl->setCurrentIndex(kPageFont);
  ASSERT_EQ(p.ComboBoxItemNumber->count(), 4);
  p.CheckBoxFontdef->setChecked(true);
  EXPECT_TRUE(list.listfontdef);
  Choose(p.ComboBoxItemNumber, 1);
  QFont serif(QStringLiteral("DejaVu Serif"));
  serif.setPointSize(14);
  pw.w.prompts().fonts = {serif};
  p.btChangeFont->click();
  // 14 points are 19 pixels on the canvas.
  EXPECT_EQ(list.listfontdefinitions,
            "24,24,16777215,Arial;14,19,16777215,DejaVu Serif;24,24,16777215,Arial;24,24,16777215,Arial;");
  pw.w.prompts().colours = {QColor(255, 0, 0)};
  p.btChangeColor->click();
  EXPECT_EQ(list.itemFontColors[1], 0x0000FF);
  EXPECT_EQ(list.listfontdefinitions.substr(21, 15), "14,19,255,DejaV");
  EXPECT_EQ(list.fontname, "arial");  // the object's own font is untouched (as loaded)

  p.CheckBoxFontdef->setChecked(false);
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setPointSize(9);
  mono.setBold(true);
  pw.w.prompts().fonts = {mono};
  p.btChangeFont->click();
  EXPECT_EQ(list.fontname, "DejaVu Sans Mono");
  EXPECT_EQ(list.font_sizex, 9);
  EXPECT_EQ(list.font_sizey, 12);
  EXPECT_EQ(list.fontStyle, kBold);
  EXPECT_EQ(p.LabelFont->font().family().toStdString(), "DejaVu Sans Mono");
}

// A face the desktop has from two foundries is listed as "Nimbus Sans [urw]": the layout
// keeps the face's own name, the one the front end finds it by.
TEST(PaletteEditing, AFontChosenWithItsFoundryKeepsTheFaceName) {
  PaletteWindow pw;
  TPalette& p = pw.palette();
  TLayoutObject& list = (*pw).Layout().Object(kListTxt);
  (*pw).SelectObject(kListTxt);
  p.PageControl->setCurrentIndex(kPageFont);
  QFont urw(QStringLiteral("Nimbus Sans [urw]"));
  urw.setPointSize(12);
  pw.w.prompts().fonts = {urw};
  p.btChangeFont->click();
  EXPECT_EQ(list.fontname, "Nimbus Sans");

  p.CheckBoxFontdef->setChecked(true);
  Choose(p.ComboBoxItemNumber, 0);
  QFont narrow(QStringLiteral("Nimbus Sans Narrow [UKWN]"));
  narrow.setPointSize(12);
  pw.w.prompts().fonts = {narrow};
  p.btChangeFont->click();
  EXPECT_EQ(list.itemFontNames[0], "Nimbus Sans Narrow");
  EXPECT_EQ(list.listfontdefinitions.substr(0, 28), "12,16,16777215,Nimbus Sans N");
}

// A layout object without a face name: the front end draws it in "Arial" (the font mapper's
// choice for no name), and so do the sample, the font dialog and the canvas, whatever family
// the desktop happens to list first.
TEST(PaletteEditing, AnObjectWithoutAFaceNameShowsArial) {
  PaletteWindow pw([](LayoutDocument& layout) { layout.Object(kInfo).fontname.clear(); });
  TPalette& p = pw.palette();
  (*pw).SelectObject(kInfo);
  const QString arial = QFontInfo(QFont(QStringLiteral("Arial"))).family();
  EXPECT_EQ(QFontInfo(p.LabelFont->font()).family().toStdString(), arial.toStdString());
  p.btChangeFont->click();  // and left with Cancel
  ASSERT_EQ(pw.w.prompts().fontsOffered.size(), 1u);
  EXPECT_EQ(QFontInfo(pw.w.prompts().fontsOffered[0]).family().toStdString(), arial.toStdString());
}

// "impact" where it is missing: the front end draws its stand-in DejaVu Sans, and so do the
// canvas and the palette's sample, never the desktop's "fantasy" substitute (a dingbats face
// on many desktops).
TEST(PaletteEditing, AMissingImpactShowsTheFrontEndsStandIn) {
  const std::string impact = QFontDatabase::hasFamily(QStringLiteral("Impact")) ? "Impact" : "DejaVu Sans";
  PaletteWindow pw([](LayoutDocument& layout) { layout.Object(kInfo).fontname = "impact"; });
  TPalette& p = pw.palette();
  (*pw).SelectObject(kInfo);
  EXPECT_EQ(QFontInfo(p.LabelFont->font()).family().toStdString(), impact);
  EXPECT_EQ(QFontInfo(LayoutFont(QStringLiteral("Impact"), kBold)).family().toStdString(), impact);
  EXPECT_EQ(LayoutFont(QStringLiteral("DejaVu Serif"), 0).families(), QStringList{QStringLiteral("DejaVu Serif")});
}

TEST(PaletteEditing, MasksAndScrollingExcludeEachOther) {
  PaletteWindow pw([](LayoutDocument& layout) { layout.Object(kImage1).speed = 2; });
  TPalette& p = pw.palette();
  (*pw).SelectObject(kImage1);
  p.CheckBoxUseImageMask->setChecked(true);
  EXPECT_FALSE(p.CheckBoxUseImageMask->isChecked());
  ASSERT_EQ(pw.w.prompts().messages.size(), 1u);
  EXPECT_EQ(pw.w.prompts().messages[0],
            "Mask usage is not compatible with Scrolling animation. Check the \"Effects\" tab.");
  p.SpinEditSpeed->setValue(0);
  p.CheckBoxUseImageMask->setChecked(true);
  EXPECT_TRUE(p.CheckBoxUseImageMask->isChecked());
  p.SpinEditSpeed->setValue(1);
  EXPECT_FALSE(p.CheckBoxUseImageMask->isChecked());
  EXPECT_EQ(pw.w.prompts().messages.back(),
            "Scrolling usage is not compatible with Mask. Image Mask usage on the \"Mask\" tab has been unchecked.");
  // Neither writes a key: the next Apply writes both.
  EXPECT_FALSE((*pw).Layout().Object(kImage1).useimagemask);
  EXPECT_EQ((*pw).Layout().Object(kImage1).speed, 2);
}

TEST(PaletteFiles, MasksAndTrajectoriesAreCopiedUnderTheirOwnNames) {
  PaletteWindow pw;
  TPalette& p = pw.palette();
  TLayoutObject& image = (*pw).Layout().Object(kImage1);
  (*pw).SelectObject(kImage1);
  ScratchFolder elsewhere("masks");
  editor_test::WriteSolidPng(elsewhere.File("dark.png"), 4, 4, 0x000000);
  pw.w.prompts().files = {elsewhere.File("dark.png")};
  p.btChangeMask->click();
  EXPECT_EQ(pw.w.prompts().fileFilters.back(), "Png Image (*.png)");
  EXPECT_EQ(image.imagemaskfilename, "dark.png");
  EXPECT_EQ(pw.folder.Read("dark.png"), elsewhere.Read("dark.png"));
  EXPECT_EQ(p.PageControl->currentIndex(), kPageMask);
  EXPECT_FALSE(p.ImageMask->pixmap().isNull());

  // A file chosen from the layout folder itself stays whole.
  const std::string trajectory = "10,10,0,0,-1;\r\n20,20,0,0,-1;\r\n";
  pw.folder.Write("ship.traj", trajectory);
  pw.w.prompts().files = {pw.folder.File("ship.traj"), pw.folder.File("dark.png")};
  p.ContextBrowseButtons[1]->click();  // "when enter item" of "when go next"
  EXPECT_EQ(pw.w.prompts().fileFilters.back(), "Trajectory (*.traj)");
  EXPECT_EQ(image.trajectoryFileexititem, "ship.traj");
  EXPECT_EQ(static_cast<QLineEdit*>(p.Control(Ctl::EditTrajectoryFileExitItem))->text().toStdString(), "ship.traj");
  EXPECT_EQ(pw.folder.Read("ship.traj"), trajectory);
  p.btChangeMask->click();
  EXPECT_EQ(pw.folder.Read("dark.png"), elsewhere.Read("dark.png"));
  EXPECT_EQ(ombrix::fs::GetCurrentFolder(), pw.folder.path());
}

TEST(PaletteFiles, VideosAreImportedUnderTheObjectsNameAndDeletedAfterAsking) {
  PaletteWindow pw;
  TPalette& p = pw.palette();
  auto& prompts = pw.w.prompts();
  (*pw).SelectObject(kImage1 + 2);  // image3, hidden: its buttons still work on it
  p.btDelVideo->click();  // no image3.avi: nothing asked
  EXPECT_TRUE(prompts.questions.empty());

  ScratchFolder elsewhere("videos");
  elsewhere.Write("clip.avi", "RIFF1");
  prompts.files = {elsewhere.File("clip.avi"), elsewhere.File("clip.avi")};
  p.btImportVideo->click();
  EXPECT_EQ(prompts.fileFilters.back(), "AVI Video (*.avi)");
  EXPECT_EQ(pw.folder.Read("image3.avi"), "RIFF1");
  p.btImportSelectionVideo->click();
  EXPECT_EQ(pw.folder.Read("selection.avi"), "RIFF1");

  prompts.confirmAnswers = {false, true};
  p.btDelVideo->click();  // Cancel keeps it
  ASSERT_EQ(prompts.questions.size(), 1u);
  EXPECT_EQ(prompts.questions[0], "The  file " + pw.folder.File("image3.avi") + " will be deleted .");
  EXPECT_TRUE(std::filesystem::exists(pw.folder.File("image3.avi")));
  p.btDelVideo->click();
  EXPECT_FALSE(std::filesystem::exists(pw.folder.File("image3.avi")));

  p.btDelSelectionVideo->click();
  EXPECT_FALSE(std::filesystem::exists(pw.folder.File("selection.avi")));
  EXPECT_TRUE(prompts.errors.empty());
}

TEST(PaletteEditing, HelpButtonsOpenTheirPage) {
  PaletteWindow pw;
  TPalette& p = pw.palette();
  (*pw).SelectObject(kListTxt);
  const std::pair<QPushButton*, THelpBox::Page> buttons[] = {
      {p.BtHelpVideo, THelpBox::kVideoPage},          {p.bthelpvideo2, THelpBox::kVideoPage},
      {p.btHelpAlpha, THelpBox::kAlphaPage},          {p.btHelpListEditor, THelpBox::kListEditorPage},
      {p.btHelpMask, THelpBox::kMaskPage},
  };
  for (const auto& [button, page] : buttons) {
    QDialog* shown = nullptr;
    pw.w.prompts().dialogAction = [&](QDialog& dialog) { shown = &dialog; };
    button->click();
    EXPECT_EQ(shown, (*pw).HelpBox);
    EXPECT_EQ((*pw).HelpBox->ShownPage(), page);
  }
}

TEST(PaletteFiles, ADeleteThatFailsIsReported) {
  // A file that exists and that no user may delete.
  editor_test::ScriptedPrompts prompts;
  ASSERT_TRUE(ombrix::fs::FileExists("/proc/version"));
  EXPECT_FALSE(DeleteFileConfirmed(prompts, "/proc/version"));
  ASSERT_EQ(prompts.questions.size(), 1u);
  ASSERT_EQ(prompts.errors.size(), 1u);
  EXPECT_EQ(prompts.errors[0].rfind("Cannot delete file \"/proc/version\". ", 0), 0u) << prompts.errors[0];
}

}  // namespace

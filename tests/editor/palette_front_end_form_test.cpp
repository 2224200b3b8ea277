// Fonts and texts of the tools palette, saved by the editor and drawn by the real front end
// (headless): a row added before Apply keeps its font, the canvas draws a text object in the
// face the front end draws, never in a style the layout does not hold, a face named with an
// accent is found by both, and a UTF-8 text left untouched is drawn as before.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/forms/design_canvas.h"
#include "editor/forms/palette.h"
#include "platform/video/picture.h"
#include "tests/e2e/e2e_support.h"
#include "tests/editor/front_end_installation.h"
#include "tests/editor/palette_form_fixture.h"

namespace {

using namespace ombrix::editor;
using editor_test::EditorWindow;

constexpr uint16_t kGreen565 = 0x07E0;

void Choose(QComboBox* combo, int entry) {
  combo->setCurrentIndex(entry);
  emit combo->activated(entry);
}

// The line of `key` ("listtxt_listfontdefinitions") in the saved layout's lines.
std::string ValueOf(const std::vector<std::string>& lines, const std::string& key) {
  for (const std::string& line : lines) {
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return "<missing>";
}

// An installation whose list screen shows the layout Layouts/NAME, made by `build` from a
// new layout (every object hidden).
struct ListScreenInstallation {
  ListScreenInstallation(const std::string& name, const std::function<void(LayoutDocument&)>& build)
      : home(e2e::MakeInstallation(name)), folder(home + "/Layouts/" + name) {
    std::filesystem::create_directories(folder);
    Write(build);
    editor_test::WriteListScreen(home, name, 12, "MARQUEEDIR=nomarquees\\\r\nENABLEMISSINGMARQUEETEXT=NO\r\n");
  }
  // (Re)writes the layout file, as the editor saves it.
  void Write(const std::function<void(LayoutDocument&)>& build) const {
    LayoutDocument layout;
    layout.CreateDefaultObjects();
    build(layout);
    layout.SaveLayout(folder + "/layout.cfg");
  }
  std::string LayoutPath() const { return folder + "/layout.cfg"; }
  // The front end's frame of this installation 1.5 s into its run, `env` added.
  std::optional<ombrix::video::Picture> Frame(std::map<std::string, std::string> env = {}) const {
    e2e::WriteFile(home, "input.txt", "1500 snap frame\n1600 key 27\n");
    const std::string frames = home + "/frames";
    std::filesystem::create_directories(frames);
    std::filesystem::remove(frames + "/frame.png");
    env.insert({{"OMBRIX_INPUT_SCRIPT", home + "/input.txt"}, {"OMBRIX_FRAME_DUMP", frames},
                {"OMBRIX_MAX_SECONDS", "20"}});
    const auto run = e2e::RunOmbrix(home, "", env);
    if (!run.ended) return std::nullopt;
    return ombrix::video::LoadPicture(frames + "/frame.png");
  }
  std::string home, folder;
};

// The text list alone at 20,20, 400 x 440, 24 pixels a row, in white `face`.
TLayoutObject& ShowTextList(LayoutDocument& layout, const std::string& face) {
  TLayoutObject& list = layout.Object(kListTxt);
  list.visible = true;
  list.left = 20;
  list.top = 20;
  list.width = 400;
  list.height = 440;
  list.nbitems = 5;
  list.fontname = face;
  list.font_sizex = 18;
  list.font_sizey = 24;
  list.font_color = 0xFFFFFF;
  return list;
}

// The text list with per-row fonts on, white Arial in its six rows.
struct FontsInstallation : ListScreenInstallation {
  FontsInstallation()
      : ListScreenInstallation("row_fonts", [](LayoutDocument& layout) {
          TLayoutObject& list = ShowTextList(layout, "Arial");
          list.listfontdef = true;
          list.listfontdefinitions.clear();
          for (int row = 0; row <= 5; ++row) list.listfontdefinitions += "24,24,16777215,Arial;";
        }) {}
};

// Rows raised from 5 to 8 and a font given to a new row before Apply: the row list the user
// picked from holds nine rows ("Game Name 0" to "Game Name 8"), and so does the saved text;
// the front end, which shows eight rows, draws the eighth ("Game Name 7") in that font and
// colour.
TEST(PaletteFrontEnd, AFontOnARowAddedBeforeApplyIsSavedAndDrawn) {
  const FontsInstallation install;
  EditorWindow w(QStringList{QString::fromStdString(install.LayoutPath())});
  TPalette& p = *w->Palette;
  w->SelectObject(kListTxt);
  p.SpinEditNbItems->setValue(8);
  p.PageControl->setCurrentIndex(kPageFont);
  ASSERT_EQ(p.ComboBoxItemNumber->count(), 9);
  ASSERT_TRUE(p.CheckBoxFontdef->isChecked());
  Choose(p.ComboBoxItemNumber, 7);
  QFont serif(QStringLiteral("DejaVu Serif"));
  serif.setPointSize(20);
  w.prompts().fonts = {serif};
  p.btChangeFont->click();
  w.prompts().colours = {QColor(0, 255, 0)};
  p.btChangeColor->click();
  p.PageControl->setCurrentIndex(kPageGeneral);
  p.btApply->click();
  const std::vector<std::string> lines = editor_test::SavedLines(*w);
  ASSERT_TRUE(w.prompts().errors.empty());
  EXPECT_EQ(ValueOf(lines, "listtxt_nbitems"), "8");
  const std::string fonts = ValueOf(lines, "listtxt_listfontdefinitions");
  EXPECT_EQ(std::count(fonts.begin(), fonts.end(), ';'), 9) << fonts;
  EXPECT_TRUE(fonts.ends_with(";20,27,65280,DejaVu Serif;24,24,16777215,Arial;")) << fonts;

  const std::optional<ombrix::video::Picture> frame = install.Frame();
  ASSERT_TRUE(frame.has_value());
  int green = 0, top = frame->height, bottom = -1;
  for (int y = 0; y < frame->height; ++y) {
    for (int x = 0; x < frame->width; ++x) {
      if (frame->At(x, y) != kGreen565) continue;
      ++green;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  EXPECT_GT(green, 50);
  // Only the eighth row's text (24 pixels a row from 20) is green.
  EXPECT_GE(top, 20 + 7 * 24 - 2);
  EXPECT_LE(bottom, 20 + 8 * 24 + 4);
}

// A text object set bold in the font dialog: the layout holds no style, the front end draws
// the plain face, and so does the canvas.
TEST(PaletteFrontEnd, TheCanvasDrawsABoldFontInThePlainWeight) {
  const FontsInstallation install;
  EditorWindow w(QStringList{QString::fromStdString(install.LayoutPath())});
  TPalette& p = *w->Palette;
  w->SelectObject(kListTxt);
  p.PageControl->setCurrentIndex(kPageFont);
  p.CheckBoxFontdef->setChecked(false);
  const QRect list(20, 20, 400, 440);
  auto drawnWith = [&](bool bold, bool italic) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(18);
    font.setBold(bold);
    font.setItalic(italic);
    w.prompts().fonts = {font};
    p.btChangeFont->click();
    return std::make_pair(w->base->Picture().copy(list), editor_test::SavedLines(*w));
  };
  const auto plain = drawnWith(false, false);
  for (const auto& [bold, italic] : {std::pair{true, false}, std::pair{false, true}}) {
    SCOPED_TRACE(bold ? "bold" : "italic");
    const auto styled = drawnWith(bold, italic);
    EXPECT_EQ(w->Layout().Object(kListTxt).fontStyle, bold ? kBold : kItalic);  // kept for the dialog
    EXPECT_EQ(styled.second, plain.second);  // the same bytes for the front end
    EXPECT_TRUE(styled.first == plain.first);
  }
  // The canvas drew text at all: white pixels in the first row.
  const QImage rows = plain.first;
  int white = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < rows.width(); ++x) white += (rows.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
  EXPECT_GT(white, 20);
}

// A scroll text whose text is UTF-8 ("été" three times), through both Apply buttons with no
// edit and a save: the front end, whose bitmap font draws a cell for each byte, draws it as
// before (six cells for "é"s, three had the text become Windows-1252).
TEST(PaletteFrontEnd, AnUntouchedUtf8ScrollTextIsDrawnAsBefore) {
  const ListScreenInstallation install("utf8_scroll_text", [](LayoutDocument& layout) {
    TLayoutObject& scroll = layout.Object(kScrollText1);
    scroll.visible = true;
    scroll.left = 20;
    scroll.top = 20;
    scroll.width = 400;
    scroll.height = 8;
    scroll.imagefilename = "font.png";
    scroll.bitmapfontwitdth = 8;
    scroll.bitmapfontheight = 8;
    scroll.nbcharbyrow = 16;
    scroll.txtscrollspeed = 0;
    scroll.defaultext = "\xC3\xA9t\xC3\xA9\xC3\xA9t\xC3\xA9\xC3\xA9t\xC3\xA9";
  });
  // Every cell of the font (16 a row, 8 x 8, codes up to 0xFF) is white.
  editor_test::WriteSolidPng(install.folder + "/font.png", 128, 160, 0xFFFFFF);
  const auto whiteColumns = [](const ombrix::video::Picture& frame) {
    int columns = 0;
    for (int x = 0; x < frame.width; ++x) columns += frame.At(x, 22) == 0xFFFF;
    return columns;
  };
  const std::optional<ombrix::video::Picture> before = install.Frame();
  ASSERT_TRUE(before.has_value());
  ASSERT_GE(whiteColumns(*before), 15 * 7);  // 15 bytes, a cell of 7 lit columns each

  EditorWindow w(QStringList{QString::fromStdString(install.LayoutPath())});
  TPalette& p = *w->Palette;
  w->SelectObject(kScrollText1);
  p.btApply->click();
  p.btApplyScrolltext->click();
  w->Save1Click();
  ASSERT_TRUE(w.prompts().errors.empty());
  const std::optional<ombrix::video::Picture> after = install.Frame();
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(whiteColumns(*after), whiteColumns(*before));
  EXPECT_TRUE(after->pixels == before->pixels);
}

// A face whose name holds an accent ("Café Sans", here a name of DejaVu Serif for both
// programs): the canvas finds it when the layout names it in UTF-8, and a face picked by that
// name in the font dialog is saved so that the front end finds it too; both draw the list as
// they draw it in DejaVu Serif.
TEST(PaletteFrontEnd, AFaceNamedWithAnAccentIsFoundByTheCanvasAndTheFrontEnd) {
  const std::string cafe = "caf\xC3\xA9 sans";
  struct Substitution {
    explicit Substitution(const QString& face) : face(face) { QFont::insertSubstitution(face, QStringLiteral("DejaVu Serif")); }
    ~Substitution() { QFont::removeSubstitutions(face); }
    QString face;
  } substitution(QString::fromUtf8(cafe));
  ListScreenInstallation install("accented_face", [](LayoutDocument& layout) { ShowTextList(layout, "DejaVu Serif"); });
  e2e::WriteFile(install.home, "fonts.conf",
                 "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
                 "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                 "<alias binding=\"strong\"><family>" + cafe +
                     "</family><prefer><family>DejaVu Serif</family></prefer></alias>\n</fontconfig>\n");
  const std::map<std::string, std::string> fonts{{"FONTCONFIG_FILE", install.home + "/fonts.conf"}};
  const QRect list(20, 20, 400, 440);
  const auto canvasOfList = [&] {
    EditorWindow w(QStringList{QString::fromStdString(install.LayoutPath())});
    return w->base->Picture().copy(list);
  };
  const QImage serifCanvas = canvasOfList();
  install.Write([&](LayoutDocument& layout) { ShowTextList(layout, cafe); });
  EXPECT_TRUE(canvasOfList() == serifCanvas);

  // A face picked in the dialog: the canvas, and the front end's frame once saved.
  const auto picked = [&](const QString& face) {
    install.Write([](LayoutDocument& layout) { ShowTextList(layout, "Arial"); });
    EditorWindow w(QStringList{QString::fromStdString(install.LayoutPath())});
    w->SelectObject(kListTxt);
    w->Palette->PageControl->setCurrentIndex(kPageFont);
    QFont font(face);
    font.setPointSize(18);
    w.prompts().fonts = {font};
    w->Palette->btChangeFont->click();
    const QImage canvas = w->base->Picture().copy(list);
    w->Save1Click();
    return std::make_pair(canvas, install.Frame(fonts));
  };
  const auto serif = picked(QStringLiteral("DejaVu Serif"));
  const auto accented = picked(QStringLiteral(u"Caf\u00E9 Sans"));
  ASSERT_TRUE(serif.second.has_value() && accented.second.has_value());
  EXPECT_TRUE(accented.first == serif.first);
  EXPECT_TRUE(accented.second->pixels == serif.second->pixels);
}

}  // namespace

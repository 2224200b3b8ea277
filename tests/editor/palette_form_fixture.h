// A layout for the palette's form tests, already in the palette's normal form (every value
// within its control's range, list texts complete), and the lines the editor saves.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "editor/forms/editor_main.h"
#include "editor/forms/palette.h"
#include "editor/model/folder_files.h"
#include "editor/model/layout_document.h"
#include "tests/editor/editor_form_fixture.h"

namespace editor_test {

// image1 (a red picture), the text list and the picture list (3 rows each, with a selection
// picture), clickzone1, reflection1 and info are shown; `change` may alter the objects
// before the file is written. Returns the file's path.
inline std::string SavePaletteLayout(const ScratchFolder& folder,
                                     const std::function<void(ombrix::editor::LayoutDocument&)>& change = {}) {
  using namespace ombrix::editor;
  LayoutDocument layout;
  layout.CreateDefaultObjects();
  auto place = [&](int kind, int x, int y, int w, int h) -> TLayoutObject& {
    TLayoutObject& o = layout.Object(kind);
    o.visible = true;
    o.left = x;
    o.top = y;
    o.width = w;
    o.height = h;
    return o;
  };
  place(kImage1, 100, 100, 80, 60).imagefilename = "image1.png";
  for (int kind : {int(kListTxt), int(kList)}) {
    TLayoutObject& list = place(kind, kind == kListTxt ? 20 : 300, 200, 200, 100);
    list.nbitems = 3;
    list.selectionfilename = "sel.png";
    list.fontname = "Arial";
    list.font_sizex = 12;
    list.font_sizey = 16;
  }
  layout.Object(kList).imagefilename = "image1.png";
  place(kClickZone1, 10, 10, 50, 20).action = "NEXTGAME";
  place(kReflection1, 400, 20, 100, 40);
  place(kInfo, 300, 330, 200, 30);
  if (change) change(layout);
  WriteSolidPng(folder.File("image1.png"), 8, 6, 0xFF0000);
  WriteSolidPng(folder.File("sel.png"), 8, 6, 0x0000FF);
  const std::string path = folder.File("layout.cfg");
  layout.SaveLayout(path);
  return path;
}

// The descrambled lines of a layout file.
inline std::vector<std::string> LinesOf(const std::string& path) {
  ombrix::editor::LayoutDocument layout;
  layout.LoadLayout(path);
  return layout.LayoutLines;
}

// Saves the open layout through the editor's own command and returns its lines.
inline std::vector<std::string> SavedLines(TEditorMain& w) {
  w.Save1Click();
  return LinesOf(ombrix::editor::FolderFilePath(w.LayoutFolder, "layout.cfg"));
}

// The lines of `after` that differ from those of `before`, line for line.
inline std::vector<std::string> ChangedLines(const std::vector<std::string>& before,
                                             const std::vector<std::string>& after) {
  std::vector<std::string> changed;
  for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
    if (i >= before.size() || i >= after.size() || before[i] != after[i]) {
      changed.push_back(i < after.size() ? after[i] : std::string("<gone>"));
    }
  }
  return changed;
}

// The palette test layout open in the editor's window; `original` is the layout as the
// editor saves it before anything is selected (a load lower-cases text values).
struct PaletteWindow {
  explicit PaletteWindow(const std::function<void(ombrix::editor::LayoutDocument&)>& change = {})
      : folder("palette"), path(SavePaletteLayout(folder, change)),
        w(QStringList{QString::fromStdString(path)}), original(SavedLines(*w)) {
    w.prompts().messages.clear();  // the save's question and "Done!"
    w.prompts().questions.clear();
  }
  TEditorMain& operator*() { return *w; }
  TPalette& palette() { return *w->Palette; }
  ombrix::editor::TLayoutObject& object(int kind) { return w->Layout().Object(kind); }
  ScratchFolder folder;
  std::string path;
  EditorWindow w;
  std::vector<std::string> original;
};

}  // namespace editor_test

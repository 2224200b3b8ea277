// The editor's main window on a sample layout, for the form tests.
#pragma once

#include <QApplication>
#include <memory>
#include <string>

#include "editor/forms/editor_main.h"
#include "editor/model/layout_document.h"
#include "platform/fs/fs.h"
#include "tests/editor/editor_test_support.h"
#include "tests/editor/scripted_prompts.h"

namespace editor_test {

// A layout of 640 x 480 whose image1 (a red picture at 100,100, 80 x 60), custom3 (at
// 200,50, 60 x 40) and text list are shown, the rest hidden; LOOPMP3 YES. Written as
// `fileName` in `folder`; returns its path.
inline std::string SaveSampleLayout(const ScratchFolder& folder, const std::string& fileName = "Layout.cfg") {
  using namespace ombrix::editor;
  LayoutDocument layout;
  layout.CreateDefaultObjects();
  TLayoutObject& image = layout.Object(kImage1);
  image.visible = true;
  image.left = 100;
  image.top = 100;
  image.width = 80;
  image.height = 60;
  image.imagefilename = "image1.png";
  TLayoutObject& custom = layout.Object(kCustom3);
  custom.visible = true;
  custom.left = 200;
  custom.top = 50;
  custom.width = 60;
  custom.height = 40;
  layout.Object(kListTxt).visible = true;
  WriteSolidPng(folder.File("image1.png"), 8, 6, 0xFF0000);
  const std::string path = folder.File(fileName);
  layout.SaveLayout(path);
  return path;
}

// The window, shown offscreen with `arguments`, its prompts scripted; the current folder
// is put back afterwards.
class EditorWindow {
 public:
  explicit EditorWindow(const QStringList& arguments = {}) : previous_(ombrix::fs::GetCurrentFolder()) {
    auto prompts = std::make_unique<ScriptedPrompts>();
    prompts_ = prompts.get();
    window_ = std::make_unique<TEditorMain>(arguments, std::move(prompts));
    window_->show();
    QApplication::processEvents();
  }
  ~EditorWindow() {
    window_.reset();
    ombrix::fs::SetCurrentFolder(previous_);
  }
  TEditorMain& operator*() { return *window_; }
  TEditorMain* operator->() { return window_.get(); }
  ScriptedPrompts& prompts() { return *prompts_; }

 private:
  std::string previous_;
  ScriptedPrompts* prompts_;
  std::unique_ptr<TEditorMain> window_;
};

}  // namespace editor_test

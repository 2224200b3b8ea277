// The main window's work on the layout folder: saving with the folder clean and the picture
// optimisation, and the hidden Script page with the main script's sections.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/path_text.h"
#include "editor/forms/editor_main.h"
#include "editor/forms/picture_optimiser.h"
#include "editor/model/editor_error.h"
#include "editor/model/folder_clean.h"
#include "editor/model/folder_files.h"
#include "platform/fs/fs.h"

using namespace ombrix::editor;

// The lines are built before anything in the folder is touched, so an exception while building
// leaves the files as they were. The result is false when the guarded work fails, which Save1Click
// uses to hold back its closing message.
bool TEditorMain::SaveLayout(const std::string& path) {
  return RunGuarded(*prompts_, [&] {
    const std::vector<std::string> lines = layout_->BuildLayoutLines();
    if (CleanFolder) {
      // Listing the folder makes it current, as every other look into the layout folder.
      ombrix::fs::SetCurrentFolder(LayoutFolder);
      // The candidates are worked out once, before the first deletion, from the folder and the
      // names in UsedFiles; a used file missing from that set could be offered for deletion.
      for (const std::string& name : CleanCandidates(LayoutFolder, layout_->UsedFiles)) {
        DeleteFileConfirmed(*prompts_, ombrix::JoinPathText(LayoutFolder, name));
      }
    }
    LayoutDocument::WriteLayoutFile(path, lines);
    // By now the layout file is written, so declining or failing the picture step does not undo
    // the save.
    if (CleanFolder) OptimisePictures();
  });
}

// CleanFolder acts as an extra argument to SaveLayout: it is raised just for this call and lowered
// again, so that a later plain save does not delete files or alter pictures.
void TEditorMain::CleanandSave1Click() {
  const std::string path = ombrix::JoinPathText(LayoutFolder, "layout.cfg");
  if (!prompts_->Confirm(QStringLiteral("Clean layout folder by deleting unused files and Save ") +
                         ShownPath(path) + QStringLiteral("?"))) {
    return;
  }
  CleanFolder = true;
  SaveLayout(path);
  CleanFolder = false;
}

// Asks a second question of its own, because this step rewrites the pictures themselves. A refusal
// skips only the pictures.
void TEditorMain::OptimisePictures() {
  if (!prompts_->Confirm(QStringLiteral("Now Ombrix is going to optimize image for performance, this option "
                                        "alter original images in layout folder."))) {
    return;
  }
  for (const PictureToOptimise& picture : PicturesToOptimise(layout_->Objects(), LayoutFolder)) {
    OptimisePicture(LayoutFolder, picture);
  }
}

void TEditorMain::BuildScriptPage() {
  auto* page = new QWidget(PageControl1);
  auto* column = new QVBoxLayout(page);
  ListBox1 = new QListWidget(page);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  column->addWidget(ListBox1, 1);
  auto* sections = new QTabWidget(page);
  // Object names, captions and ScriptMemos share the index s, so all three must keep the same
  // section order, and kScriptSectionCount may not exceed the seven names here.
  const char* const names[] = {"MemoGlobal", "MemoCommonFunctions", "MemoOnInitConfig", "MemoOnFrameDisplay",
                               "MemoOnInputTest", "MemoOnControlAction", "MemoOnLayerDisplay"};
  for (int s = 0; s < kScriptSectionCount; ++s) {
    auto* memo = new QPlainTextEdit(sections);
    memo->setObjectName(QString::fromLatin1(names[s]));
    // A string_view need not end in a zero byte, so its length is passed along with the pointer.
    const std::string_view caption = kScriptSectionCaptions[s];
    sections->addTab(memo, QString::fromLatin1(caption.data(), qsizetype(caption.size())));
    ScriptMemos[s] = memo;
  }
  column->addWidget(sections, 2);
  PageControl1->addTab(page, QStringLiteral("Script"));
  // Index 1 is this page only because BuildPanels adds the Design tab first; with the calls
  // swapped, the canvas would be hidden instead.
  PageControl1->setTabVisible(1, false);
}

// Reads the lines held by layout_, so OpenLayout must install the new document before calling
// this.
void TEditorMain::ShowScriptPage(const std::string& layoutFolder) {
  QStringList lines;
  lines.reserve(qsizetype(layout_->LayoutLines.size()));
  for (const std::string& line : layout_->LayoutLines) lines.push_back(DisplayText(line));
  ListBox1->clear();
  ListBox1->addItems(lines);
  ScriptSectionLines sections;
  if (!ReadScriptSections(layoutFolder, sections)) return;  // the memos keep what they held
  for (int s = 0; s < kScriptSectionCount; ++s) {
    QStringList text;
    for (const std::string& line : sections[s]) text.push_back(DisplayText(line));
    ScriptMemos[s]->setPlainText(text.join(QLatin1Char('\n')));
  }
}

// The main window's View menu: the layout shown by the real front end.
#include "editor/forms/editor_main.h"

using namespace ombrix::editor;

void TEditorMain::Preview(PreviewKind kind) {
  RunGuarded(*prompts_, [&] { previews_->Run(kind, *layout_, LayoutFolder, FrontEndFolder); });
}

void TEditorMain::PreviewinOmbrixFE1Click() { Preview(PreviewKind::Horizontal); }
void TEditorMain::PreviewVertical1Click() { Preview(PreviewKind::VerticalLeft); }
void TEditorMain::PreviewVertical2Click() { Preview(PreviewKind::VerticalRight); }

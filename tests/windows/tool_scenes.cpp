// Scenes of the two programs' main windows as they open without a file or project (the
// studio's main window with a project open is in studio_main_scenes.cpp).
#include "editor/forms/editor_main.h"
#include "tests/windows/window_scene.h"

OMBRIX_WINDOW_SCENE(editor_main) { return new TEditorMain; }

// Scenes of the two programs' main windows.
#include "editor/forms/editor_main.h"
#include "studio/forms/studio_main.h"
#include "tests/windows/window_scene.h"

OMBRIX_WINDOW_SCENE(editor_main) { return new TEditorMain; }

OMBRIX_WINDOW_SCENE(studio_main) { return new TOmbrixStudioMain; }

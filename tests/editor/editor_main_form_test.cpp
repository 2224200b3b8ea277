// The editor's main window as the user first sees it.
#include "editor/forms/editor_main.h"

#include <gtest/gtest.h>

TEST(EditorMainForm, StartsWithItsCaptionAndSize) {
  TEditorMain window;
  EXPECT_EQ(window.windowTitle().toStdString(), "Ombrix Front End / Layout Editor");
  EXPECT_EQ(window.width(), 933);
  EXPECT_EQ(window.height(), 751);
}

// The studio's main form as the user first sees it.
#include "studio/forms/studio_main.h"

#include <gtest/gtest.h>

TEST(StudioMainForm, StartsWithItsCaption) {
  TOmbrixStudioMain window;
  EXPECT_EQ(window.windowTitle().toStdString(), "Ombrix Studio");
}

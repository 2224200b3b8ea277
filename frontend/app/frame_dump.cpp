// Frame captures of the test aids, from the display's last presented frame.
#include "frontend/app/frame_dump.h"

#include "platform/video/display.h"
#include "platform/win/debug_output.h"

#include <cstdlib>
#include <fstream>

namespace {

void SaveFrame(const std::string& fileName) {
  const char* folder = std::getenv("OMBRIX_FRAME_DUMP");
  if (!folder || !*folder) return;
  const std::string path = std::string(folder) + "/" + fileName;
  if (!ombrix::video::GetDisplay().SaveLastPresentedFrame(path))
    DebugPrint("Frame dump failed: " + path);
}

}  // namespace

void SaveSnapFrame(const std::string& name) { SaveFrame(name + ".png"); }

void SaveLastFrame() {
  SaveFrame("last.png");
  const char* folder = std::getenv("OMBRIX_FRAME_DUMP");
  if (!folder || !*folder) return;
  // How many frames reached the screen over the whole run (the idle-cost benchmark).
  std::ofstream(std::string(folder) + "/presented.txt") << ombrix::video::GetDisplay().PresentedFrameCount() << "\n";
}

// Display work of the list widgets and the frame drawing, until those take it: the frame is
// the cleared back surface and the selection list is only logged.
#include "frontend/app/display_calls.h"

#include "frontend/display/display_engine.h"
#include "platform/win/debug_output.h"

void DisplayConfigureConfigSelectionList(int32_t, int32_t, int32_t, int32_t,
                                         const std::vector<std::string>& entries, int kind) {
  DebugPrint("ConfigSelectionList " + std::to_string(kind) + " " + std::to_string(entries.size()));
}

void DisplayDrawFrame() { DisplayEngine.ClearBackSurface(0); }

void DisplayRedrawBackdrop() {}

void DisplayHighlightPlayQueue() {}

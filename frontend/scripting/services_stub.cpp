// Placeholder bodies of the scripting, plug-in and LED services: each does the least its
// callers rely on and names itself in the debug output.
#include "frontend/config/front_end_config.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/win/debug_output.h"

std::atomic<uint8_t> LedThreadBusy{0};



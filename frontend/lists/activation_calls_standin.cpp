// Stand-in bodies of the application, widget and scripting calls of configuration
// activation: each does the least its callers rely on and names itself in the debug output.
#include "frontend/lists/activation_calls.h"

#include <string>

#include "frontend/scripting/scripting_services.h"
#include "platform/win/debug_output.h"

uint8_t GoBackInProgress = 0;




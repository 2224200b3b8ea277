// The run log until the run log itself takes the lines: they go to the debug output.
#include "frontend/app/list_calls.h"

#include "platform/win/debug_output.h"


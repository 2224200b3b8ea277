// Placeholder bodies of the configuration activation, list and launch services: each does
// the least its callers rely on and names itself in the debug output.
#include "frontend/app/app_actions.h"
#include "frontend/app/program_start.h"
#include "frontend/app/run_state.h"
#include "frontend/app/screen_state.h"
#include "frontend/app/window_messages.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/layout_file.h"
#include "frontend/lists/list_state.h"
#include "frontend/lists/lists_services.h"
#include "frontend/scripting/scripting_services.h"
#include "common/text_lines.h"
#include "platform/fs/fs.h"
#include "platform/win/clock.h"
#include "platform/win/debug_output.h"

#include <atomic>
#include <memory>
#include <thread>

uint8_t CloneListLoaded = 0;
uint8_t NoGamesFound = 0;
int32_t ActivationCount = 0;



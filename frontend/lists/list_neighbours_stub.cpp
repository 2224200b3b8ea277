// Placeholder bodies of the application and widget operations that the list code calls,
// until their own subsystems provide them: each does the least the list code relies on.
#include "frontend/lists/list_neighbours.h"

#include "frontend/app/app_actions.h"
#include "frontend/app/screen_state.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/list_position_file.h"
#include "frontend/lists/list_state.h"
#include "platform/win/debug_output.h"

void LoadListPos() { LoadListPosition(); }


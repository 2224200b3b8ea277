// Front-end state shared by the start-up, the message loop and the per-frame routine.
#pragma once

#include <cstdint>
#include <string>

// Front-end state strings.
extern std::string LastGameName;       // the game last run
extern std::string CurrentScreenFile;  // the screen file now active (music, caches)
extern std::string FilterText;         // the text typed in the filter dialog
extern std::string ActiveScreenFile;   // the screen file last given to ActivateConfiguration

// Per-frame routine.
extern uint32_t LastPollTick;           // tick of the last input poll
extern uint8_t ConfigRoutingActive;     // keys go to OpenSelectedEntry
extern uint8_t SubListRoutingActive;    // keys go to NavigateList
extern int32_t FrameCount;              // frames since the last frame-rate display
extern uint32_t FrameCountTick;         // tick of the last frame-rate display

// The configuration- and ".dat"-selection list shown over the list screen.
class GameListView;
extern GameListView ConfigSelectionList;

// Tick of the last screen-saver step.
extern uint32_t SaverStepTick;

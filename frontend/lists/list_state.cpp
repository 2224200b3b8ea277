// State of configuration activation and list building that the list builders read and set.
#include "frontend/lists/list_state.h"

#include "common/win_text.h"

std::string CurrentConfigName;
std::string ActiveConfigName;
uint8_t PnpSelectorActive = 0;
uint8_t ListEmpty = 0;
uint8_t BuildNoticeShown = 0;
int32_t ListSelectionPos = 0;

bool PnpSelectorConfigActive() {
  return PnpSelectorActive &&
         ombrix::ToLower1252(CurrentConfigName).find("plugnplay.cfg") != std::string::npos;
}

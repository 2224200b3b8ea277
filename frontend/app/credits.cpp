// The coin slots.
#include "frontend/app/credits.h"

#include "frontend/app/key_input.h"
#include "frontend/config/front_end_config.h"
#include "frontend/display/compositor_services.h"
#include "platform/win/clock.h"

// Turns a coin in either slot into credits; both entry points pass their configured amount to one
// routine that checks the settings first.
int32_t CreditCount = 0;

namespace {

void InsertCoin(int32_t credits) {
  const auto& c = FrontEndConfig;
  // The comparison is exact, so any other spelling refuses the coin and leaves count and tick
  // untouched.
  if (c.CREDITS != "YES" || c.FREEPLAY != "NO") return;
  CreditCount += credits;
  LastCoinTick = ombrix::win::GetTickCount();
}

}  // namespace

void InsertCoinSlot1() { InsertCoin(FrontEndConfig.CREDITCOINCOUNTER1); }
void InsertCoinSlot2() { InsertCoin(FrontEndConfig.CREDITCOINCOUNTER2); }

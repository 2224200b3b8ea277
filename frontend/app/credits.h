// Coins: each accepted coin adds its slot's credits to CreditCount (declared with the
// compositor services) when CREDITS is "YES" and FREEPLAY is "NO".
#pragma once

// InsertCoinSlot1 and InsertCoinSlot2 are declared in app_actions.h: CreditCount +=
// CREDITCOINCOUNTER1 / 2 and LastCoinTick := now, or nothing at all. Main thread.
void InsertCoinSlot1();
void InsertCoinSlot2();

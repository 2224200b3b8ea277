// The C runtime's random generator as the front end relies on it: one seed per thread,
// seed = seed * 214013 + 2531011 (mod 2^32), each value bits 16 to 30 of the new seed.
#pragma once

#include <cstdint>

// srand: the calling thread's seed.
void SeedRandomGenerator(uint32_t seed);
// rand: 0 to 32767.
int32_t NextRandomValue();

// The one-sentence descriptions of the DirectDraw result codes, for the debug output.
#pragma once

#include <cstdint>

// The description of a DirectDraw result code (each ends with one blank), or null for a code
// outside the table.
const char* DirectDrawErrorDescription(int32_t code);

// Writes DirectDrawErrorDescription(code) as a debug line; a code outside the table writes
// nothing.
void DirectDrawErrorText(int32_t code);

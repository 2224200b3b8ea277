// Debug output to the file named by OMBRIX_DEBUG_LOG.
#include "platform/win/debug_output.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

// Appends debug text to one file, opened at the first write, under a lock shared by the process.
// The helpers format a value and pass it to DebugPrint, which adds the line end before its single
// write, so lines from different threads do not mix.
std::mutex gDebugMutex;

FILE* DebugFile() {
  // Runs once: a missing variable or failed open leaves null for good, and later calls do not
  // retry.
  static FILE* file = [] {
    const char* path = std::getenv("OMBRIX_DEBUG_LOG");
    if (!path || !*path) return static_cast<FILE*>(nullptr);
    FILE* f = std::fopen(path, "ab");
    if (f) std::setvbuf(f, nullptr, _IONBF, 0);
    return f;
  }();
  return file;
}

}  // namespace

void OutputDebugString(std::string_view text) {
  std::lock_guard<std::mutex> lock(gDebugMutex);
  if (FILE* f = DebugFile()) std::fwrite(text.data(), 1, text.size(), f);
}

void DebugPrint(std::string_view text) {
  std::string line(text);
  line += "\r\n";
  OutputDebugString(line);
}

void DebugPrintInt(int32_t value) {
  DebugPrint(std::to_string(static_cast<uint32_t>(value)));
}

void DebugPrintFloat(float value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(value));
  DebugPrint(buffer);
}

// The run log and the device log, and the run-log file written at the Escape exit.
#include "frontend/lists/run_log.h"

#include "common/text_lines.h"
#include "frontend/app/list_calls.h"
#include "frontend/lists/activation_calls.h"
#include "platform/fs/fs.h"

StringArray RunLog;
StringArray DeviceLog;

void AddRunLogLine(const std::string& line) { RunLog.Add(line); }

void AddDeviceLogLine(const std::string& line) { DeviceLog.Add(line); }

bool WriteRunLogFile(const std::string& path) {
  std::string bytes;
  for (const std::string& line : RunLog) {
    bytes += line;
    bytes += "\r\n";
  }
  return ombrix::WriteFileAtomically(ombrix::fs::ResolvePath(path), bytes);
}

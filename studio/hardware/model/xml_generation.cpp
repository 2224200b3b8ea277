// Running LedWizMakeXML.sh and watching it.
#include "studio/hardware/model/xml_generation.h"

#include <filesystem>
#include <system_error>

#include "common/path_text.h"
#include "platform/fs/fs.h"
#include "platform/win/command_line_split.h"
#include "platform/win/program_lookup.h"

namespace ombrix::hardware {
namespace {

// The folder part of a program path (without its last separator); empty for a bare name.
std::string_view FolderOfProgram(std::string_view path) {
  // Both separators count. "/opt/emu/run" gives "/opt/emu"; "/run" gives "/", because an empty
  // result would mean a bare name.
  const size_t slash = path.find_last_of("\\/");
  if (slash == std::string_view::npos) return {};
  return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

}  // namespace

// The installation folder comes first, then the emulator's. When neither has the file, the
// installation path is returned all the same, so a result does not mean that the file exists.
std::string XmlPathFor(std::string_view emulatorPath, std::string_view installationFolder) {
  const std::string own = JoinPathText(installationFolder, kXmlFileName);
  if (fs::FileExists(own)) return own;
  const std::string_view emulatorFolder = FolderOfProgram(emulatorPath);
  if (!emulatorFolder.empty()) {
    const std::string beside = JoinPathText(emulatorFolder, kXmlFileName);
    if (fs::FileExists(beside)) return beside;
  }
  return own;
}

std::string FindXmlScript() {
  const std::string script = win::ProgramsFolder() + "/" + kXmlScriptName;
  // The empty result for a missing script is what Start reports as a failure.
  return fs::FileExists(script) ? script : std::string();
}

bool XmlGeneration::Start(const std::string& script, std::string_view emulatorPath,
                          const std::string& folder, std::chrono::milliseconds timeout) {
  failure_.clear();
  folder_ = fs::ResolvePath(folder);
  // The script runs in folder_, where a relative emulator path would mean another file, so the
  // path is made absolute first. With ec given, absolute reports an error there and does not throw
  // a filesystem error.
  std::error_code ec;
  const std::string emulator =
      std::filesystem::absolute(fs::ResolvePath(emulatorPath), ec).lexically_normal().string();
  win::StartOptions options;
  options.workingFolder = folder_;
  options.hidden = true;
  // An empty script is tested first, so no process is started for it and the message below does
  // not ask for the process's error text.
  if (script.empty() || !process_.Start(win::JoinCommandLine({script, emulator}), options)) {
    Fail(std::string(kXmlScriptName) + " could not be started: " +
         (script.empty() ? "it is not beside the programs." : process_.ErrorText()));
    return false;
  }
  timeout_ = timeout;
  // The steady clock keeps the time limit independent of changes to the system time.
  deadline_ = std::chrono::steady_clock::now() + timeout;
  state_ = State::Running;
  return true;
}

XmlGeneration::State XmlGeneration::Poll() {
  if (state_ != State::Running) return state_;
  // Tested before the deadline: a script that ended late, but before this call, is judged by its
  // marker and not as timed out.
  if (process_.HasEnded()) {
    const std::string marker = folder_ + "/" + kXmlMarkerName;
    if (fs::FileExists(marker)) {
      // The marker, not the exit code, decides success. It is removed so that it cannot make the
      // next run look completed.
      std::remove(marker.c_str());
      state_ = State::Completed;
    } else {
      // The exit code is read before Close gives up the process.
      Fail(std::string(kXmlScriptName) + " ended without making " + kXmlFileName + " (exit code " +
           std::to_string(process_.ExitCode()) + ").");
    }
    process_.Close();
    return state_;
  }
  if (std::chrono::steady_clock::now() >= deadline_) {
    // Cancel sets the failure text to "Cancelled.", so the time-out text has to be assigned after
    // it. This call may block in Cancel's waits.
    Cancel();
    // Rounded up to whole seconds: 1500 ms is reported as 2 s.
    failure_ = std::string(kXmlScriptName) + " did not end within " +
               std::to_string(std::chrono::ceil<std::chrono::seconds>(timeout_).count()) +
               " s and was stopped.";
  }
  return state_;
}

void XmlGeneration::Cancel() {
  // Without a running script nothing changes, so a completed run stays completed.
  if (state_ != State::Running) return;
  // Asked first, so that the script ends the emulator it runs; killed when it does not.
  process_.RequestEnd();
  if (!process_.Wait(3000)) {
    process_.Terminate(1);
    process_.Wait(3000);
  }
  process_.Close();
  // Removed after the waits, when the script should no longer be writing it. The result is ignored
  // because the file may not exist.
  std::remove((folder_ + "/" + kXmlPartName).c_str());
  Fail("Cancelled.");
}

void XmlGeneration::Fail(std::string text) {
  state_ = State::Failed;
  failure_ = std::move(text);
}

}  // namespace ombrix::hardware

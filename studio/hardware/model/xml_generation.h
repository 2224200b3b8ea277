// Making the emulator's XML game list: LedWizMakeXML.sh EMULATOR, run in the installation
// folder (an emulator's own folder, such as /usr/games, is not writable by its users),
// writes "OmbrixMame.Xml" there (under a temporary name until it is whole) and then the
// marker "completed.ledwiz".
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/win/process.h"

namespace ombrix::hardware {

inline constexpr char kXmlFileName[] = "OmbrixMame.Xml";
inline constexpr char kXmlPartName[] = "OmbrixMame.Xml.part";
inline constexpr char kXmlMarkerName[] = "completed.ledwiz";
inline constexpr char kXmlScriptName[] = "LedWizMakeXML.sh";

// The list read for an emulator program: "OmbrixMame.Xml" of the installation folder when
// it exists, else one already in the program's own folder, else (none exists) the
// installation folder's, where it is made. Joined with the folder's own separator.
std::string XmlPathFor(std::string_view emulatorPath, std::string_view installationFolder);

// The script beside the programs (the folder of the running program); empty when missing.
std::string FindXmlScript();

class XmlGeneration {
 public:
  enum class State { Idle, Running, Completed, Failed };

  // Starts `script` with the emulator program as its one argument (made absolute and
  // native) in `folder`, without a shell. False (Failed) when it cannot be started.
  bool Start(const std::string& script, std::string_view emulatorPath, const std::string& folder,
             std::chrono::milliseconds timeout);

  // Never blocks. Running while the script runs within its time; once it has ended,
  // Completed when the marker exists (the marker is then deleted), else Failed. Past the
  // time-out the script is ended as by Cancel and the state is Failed.
  State Poll();

  // Ends a running script: it is asked to end (it then ends the emulator) and killed when
  // it does not; the partial list is removed and the state is Failed.
  void Cancel();

  State GetState() const { return state_; }
  // Why the list was not made (a text for the user).
  const std::string& FailureText() const { return failure_; }

 private:
  void Fail(std::string text);

  win::Process process_;
  std::string folder_;
  std::chrono::steady_clock::time_point deadline_;
  std::chrono::milliseconds timeout_{0};
  State state_ = State::Idle;
  std::string failure_;
};

}  // namespace ombrix::hardware

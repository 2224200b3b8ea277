// Script methods for messages, the debugger log, time, random numbers, sounds and music,
// text-file extracts, program starts and direct LED-Wiz control.
#include <string>

#include "common/text_lines.h"
#include "common/win_text.h"
#include "frontend/app/music_and_sounds.h"
#include "frontend/display/display_engine.h"
#include "frontend/scripting/script_object.h"
#include "frontend/scripting/script_object_methods.h"
#include "platform/devices/ledwiz.h"
#include "platform/fs/fs.h"
#include "platform/win/clock.h"
#include "platform/win/debug_output.h"
#include "platform/win/process.h"

using ombrix::script::HostArgs;
using ombrix::script::ParamKind;
using ombrix::script::ResultKind;
using ombrix::script::Variant;
namespace led = ombrix::devices;

namespace {

Variant ShowMessage(CScriptObject&, const HostArgs& a) {
  ShowScriptMethodMessage(a.String(0));
  return {};
}
Variant LogToConsole(CScriptObject&, const HostArgs& a) {
  OutputDebugString(a.String(0) + "\r\n");
  return {};
}
Variant GetMilliSecondCount(CScriptObject&, const HostArgs&) {
  // The count is narrowed to a signed 32-bit number, so a value of 2147483648 reaches the script
  // as -2147483648.
  return Variant::Long(static_cast<int32_t>(ombrix::win::GetTickCount()));
}
Variant GetRandomNumber(CScriptObject& self, const HostArgs& a) {
  // Without a display there is no generator to ask, so the first bound itself is returned.
  return Variant::Long(self.Display ? self.Display->RandomInRange(a.Long(0), a.Long(1)) : a.Long(0));
}

Variant PlaySound(CScriptObject&, const HostArgs& a) {
  PlayWavSound(a.String(0));
  return {};
}
Variant Play_MP3(CScriptObject&, const HostArgs& a) {
  // A request made while music is playing is dropped, not queued, and the script gets no sign of
  // it. Is_MP3Playing tells beforehand whether that would happen.
  if (!IsMusicPlaying()) PlayMusicFile(a.String(0));
  return {};
}
Variant Stop_MP3(CScriptObject&, const HostArgs&) {
  CloseMusicWindow();
  return {};
}
Variant Is_MP3Playing(CScriptObject&, const HostArgs&) {
  // Neither answer is 0, so a script has to compare with 1; a plain non-zero test would take -1
  // for playing as well.
  return Variant::Long(IsMusicPlaying() ? 1 : -1);
}

// The lines from the first one holding the start marker up to (not including) the next one
// holding the end marker, upper-cased and joined without separators.
Variant FileExtract(CScriptObject&, const HostArgs& a) {
  const std::string& file = a.String(0);
  std::string bytes;
  // A file that is missing or cannot be read gives an empty string, the same answer as a file
  // without the start marker.
  if (!ombrix::fs::FileExists(file) || !ombrix::ReadFileBytes(ombrix::fs::ResolvePath(file), bytes))
    return Variant::String("");
  const std::string start = ombrix::ToUpper1252(a.String(1));
  const std::string end = ombrix::ToUpper1252(a.String(2));
  std::string block;
  bool started = false;
  for (const std::string& line : ombrix::SplitTextLines(bytes)) {
    const std::string upper = ombrix::ToUpper1252(line);
    // The three tests run in this order so that the start line is part of the block and an end
    // marker counts only once the block is open. Lines "x", "[a]one", "two", "[b]" with markers
    // "[a]" and "[b]" give "[A]ONETWO". If the first start line also holds the end marker, the
    // result is empty; without an end marker the block runs to the end of the file.
    if (upper.find(start) != std::string::npos) started = true;
    if (started && upper.find(end) != std::string::npos) break;
    if (started) block += upper;
  }
  return Variant::String(block);
}

// The command line is split by the Windows rules and started without a shell.
Variant RunProcess(CScriptObject&, const HostArgs& a) {
  ombrix::win::Process process;
  ombrix::win::StartOptions options;
  options.hidden = a.Bool(1);
  if (!process.Start(a.String(0), options)) {
    DebugPrint(process.ErrorText());
    return Variant::Bool(false);
  }
  // Waits without a time limit, so the calling script stands still until the program ends. The
  // true answer below says only that the start succeeded, not how the program finished.
  if (a.Bool(2)) process.Wait(ombrix::win::kInfinite);
  return Variant::Bool(true);
}

Variant LedWizInit(CScriptObject&, const HostArgs& a) {
  return Variant::Bool(led::Init(led::LedWizDevice(a.Long(0))));
}
Variant LedWizClearStates(CScriptObject&, const HostArgs&) {
  led::SBCLEAR();
  return {};
}
Variant LedWizClearProfiles(CScriptObject&, const HostArgs&) {
  led::PBCLEAR();
  return {};
}
Variant LedWizSetState(CScriptObject&, const HostArgs& a) {
  const uint8_t device = led::LedWizDevice(a.Long(0));
  // The cast keeps the low 8 bits, so 257 would address output 1; LedWizSetIntensity narrows its
  // two values the same way.
  const auto output = static_cast<uint8_t>(a.Long(1));
  if (a.Bool(2))
    led::SB(device, output);
  else
    led::SBOFF(device, output);
  return {};
}
Variant LedWizSetIntensity(CScriptObject&, const HostArgs& a) {
  led::PB(led::LedWizDevice(a.Long(0)), static_cast<uint8_t>(a.Long(1)), static_cast<uint8_t>(a.Long(2)));
  return {};
}
Variant LedWizSend(CScriptObject&, const HostArgs&) {
  // A script ends its state and intensity calls with this one: the handlers that set them do not
  // call APPLY themselves.
  led::APPLY();
  return {};
}

}  // namespace

void AddScriptSystemMethods(ScriptMethodMap& m) {
  using P = ParamKind;
  using R = ResultKind;
  const P L = P::Long;
  const P S = P::String;
  m["ShowMessage"] = {{S}, R::None, ShowMessage};
  m["LogToConsole"] = {{S}, R::None, LogToConsole};
  m["GetMilliSecondCount"] = {{}, R::Long, GetMilliSecondCount};
  m["GetRandomNumber"] = {{L, L}, R::Long, GetRandomNumber};
  m["PlaySound"] = {{S}, R::None, PlaySound};
  m["Play_MP3"] = {{S}, R::None, Play_MP3};
  m["Stop_MP3"] = {{}, R::None, Stop_MP3};
  m["Is_MP3Playing"] = {{}, R::Long, Is_MP3Playing};
  m["FileExtract"] = {{S, S, S}, R::String, FileExtract};
  m["RunProcess"] = {{S, P::Bool, P::Bool}, R::Bool, RunProcess};
  m["LEDWIZ_Init"] = {{L}, R::Bool, LedWizInit};
  m["LEDWIZ_ClearStates"] = {{}, R::None, LedWizClearStates};
  m["LEDWIZ_ClearProfiles"] = {{}, R::None, LedWizClearProfiles};
  m["LEDWIZ_SetState"] = {{L, L, P::Bool}, R::None, LedWizSetState};
  m["LEDWIZ_SetIntensity"] = {{L, L, L}, R::None, LedWizSetIntensity};
  m["LEDWIZ_Send"] = {{}, R::None, LedWizSend};
}

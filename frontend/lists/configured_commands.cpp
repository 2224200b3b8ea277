// The six configured side commands, template filling and the run-error screen.
#include "frontend/lists/configured_commands.h"

#include "frontend/app/list_calls.h"
#include "frontend/app/program_start.h"
#include "frontend/config/front_end_config.h"
#include "frontend/config/key_value_table.h"
#include "frontend/display/display_engine.h"
#include "frontend/lists/activation_calls.h"
#include "frontend/lists/game_list_store.h"
#include "frontend/lists/lists_services.h"
#include "frontend/lists/run_log.h"
#include "platform/fs/fs.h"
#include "platform/win/clock.h"
#include "platform/win/command_line_split.h"
#include "platform/win/debug_output.h"

// Starts helper programs from command templates in the configuration and shows a screen when one
// fails to start. Each runner names its template, hide, wait and tag entries and its process
// record, builds the placeholders for a game or a configuration, and passes both to
// RunConfiguredCommand. There the template is filled twice: once as configured, for the log and
// the error screen, and once with native folder paths for the process itself. Filling splits the
// template before replacing, so ReplaceAll and the quoting functions work on one word at a time.
// The process records are globals and outlast the call that started them.
ProcessRecord PreRunProcess;

namespace {

// The custom and load-configuration commands keep their own records.
ProcessRecord PostRunProcess, LoadConfigProcess, Custom1Process, Custom2Process, Custom3Process;

// The three keys are pointers to members, so their values are read from FrontEndConfig when the
// command runs, not when the runner builds this struct. The tag is joined to the command without a
// separator and therefore brings its own colon.
struct CommandKeys {
  const std::string FrontEndConfigRecord::*templateKey;
  const std::string FrontEndConfigRecord::*hideKey;
  const std::string FrontEndConfigRecord::*waitKey;
  const char* tag;
  ProcessRecord* record;
};

void RunConfiguredCommand(const CommandKeys& keys, const std::vector<Placeholder>& placeholders) {
  const auto& c = FrontEndConfig;
  const std::string& commandTemplate = c.*keys.templateKey;
  DebugPrint(commandTemplate);
  // This copy keeps "[ROMDIR]" as the configuration writes it and is never started; it goes to the
  // log and the error screen.
  const std::string command = FillCommandTemplate(commandTemplate, placeholders);
  AddRunLogLine(std::string(keys.tag) + command);
  // The command runs in the current folder and gets "[ROMDIR]" in a form it can open.
  std::vector<Placeholder> native = placeholders;
  // The path is converted before filling, so the result is quoted with the rest of its word. The
  // current folder is the base because the options below set no working folder.
  for (auto& [placeholder, value] : native)
    if (placeholder == "[ROMDIR]") value = ombrix::fs::NativePathListForChild(value, ombrix::fs::GetCurrentFolder());
  ombrix::win::StartOptions options;
  // The comparison is exact: "yes" or an empty value leaves the command visible.
  options.hidden = c.*keys.hideKey == "YES";
  ombrix::win::Process& process = keys.record->Process;
  if (!process.Start(FillCommandTemplate(commandTemplate, native), options)) {
    DebugPrint(process.ErrorText());
    // Besides drawing, this blocks for two seconds, clears GameRunning and changes the current
    // folder, so callers that need the old GameRunning must save it, as RunGame does.
    ShowRunErrorScreen(command);
    return;
  }
  // Waiting holds up the calling thread until the command ends. Without it the command runs on
  // beside the front end, still reachable through its record.
  if (c.*keys.waitKey == "YES" && process.HasProcess()) process.Wait();
}

}  // namespace

std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value) {
  // An empty placeholder would be found at every position, and the loop below would never end.
  if (placeholder.empty()) return text;
  size_t pos = 0;
  while ((pos = text.find(placeholder, pos)) != std::string::npos) {
    text.replace(pos, placeholder.size(), value);
    // Stepping over the inserted text ends the loop even when the value contains the placeholder,
    // such as "[ROMNAME]" replaced by "a[ROMNAME]".
    pos += value.size();
  }
  return text;
}

std::string QuoteCommandArgument(std::string_view word, bool force) {
  if (!force && !word.empty() && word.find_first_of(" \t\"") == std::string_view::npos)
    return std::string(word);
  std::string out = "\"";
  // Backslashes are held back until the next character shows whether they need escaping. One
  // backslash before an inner quote gives 1 * 2 + 1 = 3 backslashes and then the quote, which
  // reads back as one backslash and a quote.
  size_t backslashes = 0;
  for (const char ch : word) {
    if (ch == '\\') {
      ++backslashes;
      continue;
    }
    if (ch == '"') {
      out.append(backslashes * 2 + 1, '\\');
    } else {
      // Before an ordinary character backslashes are literal, so they are written out as counted.
      out.append(backslashes, '\\');
    }
    backslashes = 0;
    out += ch;
  }
  // Backslashes before the closing quote are doubled so that they stay backslashes.
  out.append(backslashes * 2, '\\');
  return out + "\"";
}

// Unlike in an argument, backslashes are not doubled here, because Windows reads them literally in
// the program word. An empty name gives a pair of quotes, which keeps the program position filled.
std::string QuoteProgramName(std::string_view program, bool force) {
  std::string name;
  for (const char ch : program)
    if (ch != '"') name += ch;
  if (force || name.empty() || name.find_first_of(" \t") != std::string::npos) return "\"" + name + "\"";
  return name;
}

std::string FillCommandTemplate(std::string_view commandTemplate,
                                const std::vector<Placeholder>& placeholders) {
  // Splitting must come before replacing: "emu [ROMNAME]" with the value "pac man" gives two words
  // and the line emu "pac man", not three words.
  std::vector<std::string> words = ombrix::win::SplitCommandLine(commandTemplate);
  std::string line;
  for (size_t i = 0; i < words.size(); ++i) {
    std::string word = std::move(words[i]);
    // Replacements run one after the other on the same word, so a later placeholder inside an
    // earlier value is replaced too.
    for (const auto& [placeholder, value] : placeholders) word = ReplaceAll(std::move(word), placeholder, value);
    if (i > 0) line += ' ';
    line += i == 0 ? QuoteProgramName(word) : QuoteCommandArgument(word);
  }
  return line;
}

std::vector<Placeholder> GamePlaceholders(const std::string& game) {
  const auto& c = FrontEndConfig;
  std::string extension = c.ROMEXTENSION;
  // GameNames and GameExtensions are parallel lists. A game that is not found, or whose index lies
  // past the end of the extensions, gets an empty extension instead of ROMEXTENSION.
  if (c.MULTIEXTENSION == "YES") {
    const int32_t index = GameListStore.GameNames.Find(game);
    extension = (index >= 0 && index < GameListStore.GameExtensions.Count())
                    ? GameListStore.GameExtensions.Get(index)
                    : std::string();
  }
  std::string parent;
  if (CloneListLoaded) {
    parent = CloneMap.Lookup(game);
    // "NOT_FOUND" is the lookup's answer for a missing entry; it is cleared so that "[CLONEOF]"
    // fills as empty text.
    if (parent == "NOT_FOUND") parent.clear();
  }
  return {{"[ROMNAME]", game}, {"[ROMDIR]", c.ROMDIR}, {"[ROMEXT]", extension}, {"[CLONEOF]", parent}};
}

std::vector<Placeholder> ConfigPlaceholders(const std::string& configuration) {
  const auto& c = FrontEndConfig;
  return {{"[CONFIG]", configuration}, {"[ROMEXT]", c.ROMEXTENSION}, {"[ROMDIR]", c.ROMDIR}};
}

void ShowRunErrorScreen(const std::string& commandLine, const std::vector<RunErrorLine>& extraLines) {
  auto& d = DisplayEngine;
  d.DrawTextOnSurface(0, 0, "Run Error:", 8, 8, 0xFFFFFF);
  d.DrawTextOnSurface(0, 20, commandLine, 8, 8, 0xFFFFFF);
  for (const RunErrorLine& line : extraLines)
    d.DrawTextOnSurface(0, line.y, line.text, line.fontSize, line.fontSize, 0xFFFFFF);
  // The texts are only drawn on the surface so far; presenting must come before the sleep for them
  // to be visible during it.
  d.PresentFrame();
  ombrix::win::Sleep(2000);
  GameRunning = 0;
  ombrix::fs::SetCurrentFolder(FrontEndDirectory);
}

void RunPreCommand(std::string game) {
  RunConfiguredCommand({&FrontEndConfigRecord::PRERUNCOMMAND, &FrontEndConfigRecord::HIDEPRERUNCOMMAND,
                        &FrontEndConfigRecord::WAITFORENDPRECOMMAND, "PRERUN:", &PreRunProcess},
                       GamePlaceholders(game));
}

void RunPostCommand(std::string game) {
  RunConfiguredCommand({&FrontEndConfigRecord::POSTRUNCOMMAND, &FrontEndConfigRecord::HIDEPOSTRUNCOMMAND,
                        &FrontEndConfigRecord::WAITFORENDPOSTCOMMAND, "POSTRUN:", &PostRunProcess},
                       GamePlaceholders(game));
}

// Only the configuration set is passed, so "[ROMNAME]" or "[CLONEOF]" in this template stays as
// written.
void RunLoadConfigCommand(const std::string& name) {
  RunConfiguredCommand({&FrontEndConfigRecord::LOADCONFIGCOMMAND, &FrontEndConfigRecord::HIDELOADCONFIGCOMMAND,
                        &FrontEndConfigRecord::WAITFORENDLOADCONFIGCOMMAND, "LOADCONFRUN:", &LoadConfigProcess},
                       ConfigPlaceholders(name));
}

void RunCustom1Command(std::string game) {
  RunConfiguredCommand({&FrontEndConfigRecord::CUSTOM1COMMAND, &FrontEndConfigRecord::HIDECUSTOM1COMMAND,
                        &FrontEndConfigRecord::WAITFORENDCUSTOM1COMMAND, "CUSTOM1RUN:", &Custom1Process},
                       GamePlaceholders(game));
}

void RunCustom2Command(std::string game) {
  RunConfiguredCommand({&FrontEndConfigRecord::CUSTOM2COMMAND, &FrontEndConfigRecord::HIDECUSTOM2COMMAND,
                        &FrontEndConfigRecord::WAITFORENDCUSTOM2COMMAND, "CUSTOM2RUN:", &Custom2Process},
                       GamePlaceholders(game));
}

void RunCustom3Command(std::string game) {
  RunConfiguredCommand({&FrontEndConfigRecord::CUSTOM3COMMAND, &FrontEndConfigRecord::HIDECUSTOM3COMMAND,
                        &FrontEndConfigRecord::WAITFORENDCUSTOM3COMMAND, "CUSTOM3RUN:", &Custom3Process},
                       GamePlaceholders(game));
}

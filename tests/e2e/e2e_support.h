// Runs the real front end headless on a small installation folder made by the test.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ombrix::win {
class Process;
}

namespace e2e {

// A fresh installation folder in the test's temporary folder: "config.ombrix" naming
// Demo.LIST.CFG, "Ombrixfe.key", the screen file and an older-syntax layout.
std::string MakeInstallation(const std::string& name);

// Writes `text` to `folder`/`file`.
void WriteFile(const std::string& folder, const std::string& file, const std::string& text);
std::string ReadFile(const std::string& path);

// Writes `home`/"Layouts/Games/Layout.cfg": a 320x240 current-syntax layout that shows only
// the text list, with `listProperties` set on the list after that.
void WriteTextListLayout(const std::string& home,
                         const std::vector<std::pair<std::string, int>>& listProperties = {});

struct RunResult {
  bool started = false;
  bool ended = false;  // within the time limit
  uint32_t exitCode = 0;
};

// Runs ombrix with `arguments` (one command line), OMBRIX_HOME = `home`, headless video and
// no audio, the virtual clock, and the extra environment `env` (an empty value unsets).
RunResult RunOmbrix(const std::string& home, const std::string& arguments,
                    const std::map<std::string, std::string>& env, uint32_t timeoutMs = 20000);

// Starts ombrix as RunOmbrix does, without waiting for it; false when it did not start.
bool StartOmbrix(ombrix::win::Process& process, const std::string& home, const std::string& arguments,
                 const std::map<std::string, std::string>& env);

// Waits up to `timeoutMs` for `process` to end (killing it after that), as RunOmbrix does.
RunResult WaitForOmbrix(ombrix::win::Process& process, uint32_t timeoutMs = 20000);

// Position of each needle in `text`, in order; -1 when all are there, else the index of
// the first one missing.
int FindInOrder(const std::string& text, const std::vector<std::string>& needles);

}  // namespace e2e

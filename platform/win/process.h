// Child processes started from one Windows command line, without a shell.
//
// What CreateProcess, pipes, WaitForSingleObject, GetExitCodeProcess and TerminateProcess
// give the front end: a command line is split by the Windows rules (command_line_split.h),
// its program mapped through the program table (program_table.h) and found
// (program_lookup.h), and started directly with posix_spawn; no shell ever sees it, so
// no word of it can start another program.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ombrix::win {

// What GetExitCodeProcess reports while the process runs.
inline constexpr uint32_t kStillActive = 259;
// Wait without a time limit.
inline constexpr uint32_t kInfinite = 0xFFFFFFFF;

struct StartOptions {
  // The child's working folder (Windows-style or native); empty: the parent's current
  // folder. The parent's own current folder is never changed.
  std::string workingFolder;
  // The window of the child is to be hidden. Accepted; Linux programs have no such flag.
  bool hidden = false;
  // The child's standard output goes to a pipe read with ReadOutput and its standard input
  // is an empty pipe; its standard error stays the parent's. Otherwise the child shares the
  // parent's three standard streams. No other descriptor of the parent reaches the child.
  bool captureOutput = false;
  // Folders searched for a bare program name before PATH (the game launch passes the
  // emulator's folder). The current folder is searched only when listed here.
  std::vector<std::string> searchFolders;
  // Called once, on a worker thread, right after the child has ended and been reaped
  // (for instance to post the activation message), also when the Process was closed or
  // destroyed meanwhile. Must be quick and thread-safe.
  std::function<void()> onEnded;
  // Variables set in the child's environment (name, value), replacing the parent's value
  // of that name; the rest of the parent's environment is passed on as it is.
  std::vector<std::pair<std::string, std::string>> environment;
};

// One started child. A process that is still running when its Process is closed or
// destroyed goes on running (as a Windows handle being closed); it is reaped in the
// background when it ends, so no zombie is left. HasProcess, HasEnded, Wait, ExitCode,
// Terminate, Close and Pid may be called from any thread, also while another thread waits
// or reads the output (a watchdog may terminate and close while the owner waits); Start,
// ReadOutput, Argv and the error accessors belong to the thread that owns the object.
// True while a child started by any Process of this program has not ended (any thread).
bool AnyChildRunning();

class Process {
 public:
  Process();
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Starts `commandLine`. A process this object still held is closed first. False when
  // the line is empty, the program has no counterpart or is not found (ENOENT), cannot be
  // run (EACCES, ENOEXEC...), the working folder does not exist (ENOTDIR), or a pipe or
  // the start fails; Error and ErrorText then tell why and nothing was started.
  bool Start(std::string_view commandLine, const StartOptions& options = {});

  // Starts the program at the absolute path `program` with `args` after it, each one
  // argument exactly as given: no command line is split, the program table does not apply
  // and no folder is searched (a path that exists only without a trailing ".exe" is taken
  // without it). False with EINVAL for a path that is not absolute, otherwise as Start.
  bool StartProgram(std::string_view program, const std::vector<std::string>& args,
                    const StartOptions& options = {});

  // True while this object holds a started child (until Close or a failed Start), whether
  // or not it has ended; the front end's "handle is not -1".
  bool HasProcess() const;

  // Never blocks: true when the child has ended (and was reaped), or when there is none.
  bool HasEnded() const;

  // Blocks until the child ends or `timeoutMs` real milliseconds pass (kInfinite: no
  // limit). True when it has ended or there is none.
  bool Wait(uint32_t timeoutMs = kInfinite) const;

  // kStillActive while the child runs; its exit status once it has ended; `exitCode` of
  // Terminate when it was killed by it; 128 + the signal for another fatal signal;
  // 0 when there is none.
  uint32_t ExitCode() const;

  // Kills the child at once (SIGKILL) and returns without waiting for its end; ExitCode
  // then reports `exitCode`. False when there is none or it had already ended. Never
  // reaches another process: the child is not reaped before this decides.
  bool Terminate(uint32_t exitCode);

  // Asks the child to end (SIGTERM, which it may catch to clean up) and returns without
  // waiting. False when there is none or it had already ended.
  bool RequestEnd();

  // Forgets the child (it keeps running, if it does). HasProcess is false afterwards.
  void Close();

  // With captureOutput: reads the child's output until every writer has closed it (the
  // child never blocks on a full pipe), keeps the first `maxBytes` bytes and returns them;
  // then closes the pipes. Empty without captureOutput or once read.
  std::string ReadOutput(size_t maxBytes);

  // The child's process id (0 when there is none).
  int Pid() const;

  // What the last successful Start ran: element 0 is the absolute native path of the
  // program (also the child's argv[0]), then its arguments.
  const std::vector<std::string>& Argv() const { return argv_; }

  // Why the last Start failed: an errno value (0 after a success) and a text for the
  // user ("The system cannot find the file specified." for a missing program).
  int Error() const { return error_; }
  const std::string& ErrorText() const { return errorText_; }

 private:
  struct Child;

  static void WatchChild(std::shared_ptr<Child> child);
  std::shared_ptr<Child> GetChild() const;
  void Reset();
  bool Fail(int error);
  bool Spawn(std::string path, const std::vector<std::string>& args, const StartOptions& options);
  void CloseOutput();

  mutable std::mutex mutex_;
  std::shared_ptr<Child> child_;
  int outputFd_ = -1;       // read end of the child's standard output
  int inputWriteFd_ = -1;   // write end of the child's standard input, never written
  std::vector<std::string> argv_;
  int error_ = 0;
  std::string errorText_;
};

}  // namespace ombrix::win

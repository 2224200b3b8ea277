// Child processes: posix_spawn without a shell, a reaper thread per child, output pipe.
#include "platform/win/process.h"

#include "platform/fs/fs.h"
#include "platform/win/command_line_split.h"
#include "platform/win/program_lookup.h"
#include "platform/win/program_table.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

// Starts a child process, watches it from a detached thread and lets other threads query, signal
// or forget it. Start splits, maps and locates the program, StartProgram takes an absolute path,
// and both end in Spawn, which hands the running child to WatchChild. mutex_ guards which child
// and pipe ends a Process holds; the mutex in Child guards that child's state. GetChild copies the
// pointer under the first lock and releases it, so the two are not held together.
extern char** environ;

namespace ombrix::win {

// Shared by the Process and the watcher thread, so it lives until both have let go. pid and
// onEnded are set before the watcher starts; the fields that change later are accessed under
// mutex.
struct Process::Child {
  pid_t pid = 0;
  std::mutex mutex;
  std::condition_variable ended_cv;
  bool ended = false;
  bool terminated = false;
  uint32_t terminateCode = 0;
  uint32_t exitCode = kStillActive;
  std::function<void()> onEnded;
};

namespace {

// Children started and not yet reaped.
std::atomic<int> gRunningChildren{0};

std::string TextFor(int error) {
  switch (error) {
    case ENOENT: return "The system cannot find the file specified.";
    case EACCES: return "Access is denied.";
    case ENOTDIR: return "The directory name is invalid.";
    default: return std::strerror(error);
  }
}

// Skips ends that are -1, so it may be called on a pair that was never opened.
void ClosePair(int fds[2]) {
  for (int i = 0; i < 2; ++i) {
    if (fds[i] >= 0) ::close(fds[i]);
    fds[i] = -1;
  }
}

// The parent's environment with `overrides` set in it.
std::vector<std::string> ChildEnvironment(
    const std::vector<std::pair<std::string, std::string>>& overrides) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    const std::string_view name = entry.substr(0, entry.find('='));
    const bool replaced = std::any_of(overrides.begin(), overrides.end(),
                                      [&](const auto& o) { return o.first == name; });
    // Replaced names are left out here and appended below, so the child gets one entry per
    // overridden name: LANG=C with an override of LANG to de yields just LANG=de.
    if (!replaced) env.emplace_back(entry);
  }
  for (const auto& [name, value] : overrides) env.push_back(name + "=" + value);
  return env;
}

}  // namespace

// Waits for the child's end without reaping it, then reaps it under the lock, so that a
// Terminate deciding under the same lock never signals a recycled process id.
void Process::WatchChild(std::shared_ptr<Child> child) {
  siginfo_t info;
  // This long wait runs without the lock, so the other methods can still query or signal the child
  // meanwhile.
  while (::waitid(P_PID, static_cast<id_t>(child->pid), &info, WEXITED | WNOWAIT) != 0 &&
         errno == EINTR) {
  }
  std::function<void()> onEnded;
  {
    std::lock_guard lock(child->mutex);
    int status = 0;
    pid_t reaped;
    do {
      reaped = ::waitpid(child->pid, &status, 0);
    } while (reaped < 0 && errno == EINTR);
    if (reaped != child->pid) {
      child->exitCode = 0xFFFFFFFFu;  // reaped by someone else: status unknown
    } else if (WIFEXITED(status)) {
      child->exitCode = static_cast<uint32_t>(WEXITSTATUS(status));
    } else if (WIFSIGNALED(status)) {
      const int sig = WTERMSIG(status);
      // Both conditions are needed: a child that exits by itself just before the kill keeps its
      // own status, and a SIGKILL from elsewhere gives 128 + 9 = 137.
      child->exitCode = (child->terminated && sig == SIGKILL) ? child->terminateCode
                                                              : static_cast<uint32_t>(128 + sig);
    }
    child->ended = true;
    // Moved out so that the callback runs after the lock is released; called under it, a callback
    // asking for HasEnded or ExitCode would deadlock.
    onEnded = std::move(child->onEnded);
  }
  // Comes before the callback, so AnyChildRunning no longer counts this child when onEnded runs.
  gRunningChildren.fetch_sub(1);
  child->ended_cv.notify_all();
  if (onEnded) onEnded();
}

bool AnyChildRunning() { return gRunningChildren.load() > 0; }

Process::Process() = default;

Process::~Process() {
  Close();
  CloseOutput();
}

// The returned copy keeps the Child alive even if another thread calls Close right after.
std::shared_ptr<Process::Child> Process::GetChild() const {
  std::lock_guard lock(mutex_);
  return child_;
}

// Returns false so that callers can record the error and leave in one statement.
bool Process::Fail(int error) {
  error_ = error;
  errorText_ = TextFor(error);
  argv_.clear();
  return false;
}

void Process::CloseOutput() {
  std::lock_guard lock(mutex_);
  if (outputFd_ >= 0) ::close(outputFd_);
  if (inputWriteFd_ >= 0) ::close(inputWriteFd_);
  outputFd_ = inputWriteFd_ = -1;
}

void Process::Reset() {
  Close();
  CloseOutput();
  argv_.clear();
  error_ = 0;
  errorText_.clear();
}

bool Process::Start(std::string_view commandLine, const StartOptions& options) {
  // Done before the line is even parsed, so a failed start also leaves the object without its
  // earlier child.
  Reset();

  std::vector<std::string> words = SplitCommandLine(commandLine);
  if (words.empty()) return Fail(ENOENT);
  std::string program = std::move(words[0]);
  std::vector<std::string> args(std::make_move_iterator(words.begin() + 1),
                                std::make_move_iterator(words.end()));

  std::vector<std::string> folders;
  const ProgramMapping mapping = MapWindowsProgram(program, args);
  if (mapping.kind == ProgramMappingKind::NoCounterpart) return Fail(ENOENT);
  if (mapping.kind == ProgramMappingKind::Mapped) {
    program = mapping.program;
    args = mapping.args;
    // Search order for a bare name: the program's own folders if the mapping asks for them, then
    // the caller's folders, then PATH, which FindProgram adds.
    if (mapping.ownFolderFirst) folders = OwnFolders();
  }
  folders.insert(folders.end(), options.searchFolders.begin(), options.searchFolders.end());

  ProgramLocation location = FindProgram(program, folders);
  if (location.error != 0) return Fail(location.error);
  // The child changes folder before it loads the program: a relative path must not follow.
  if (location.path[0] != '/') location.path = fs::GetCurrentFolder() + "/" + location.path;
  return Spawn(std::move(location.path), args, options);
}

bool Process::StartProgram(std::string_view program, const std::vector<std::string>& args,
                           const StartOptions& options) {
  Reset();
  if (program.empty() || program[0] != '/') return Fail(EINVAL);
  // The leading slash makes FindProgram skip the folder search; it still checks that the file can
  // be run.
  ProgramLocation location = FindProgram(program, {});
  if (location.error != 0) return Fail(location.error);
  return Spawn(std::move(location.path), args, options);
}

bool Process::Spawn(std::string path, const std::vector<std::string>& args,
                    const StartOptions& options) {
  std::string folder;
  if (!options.workingFolder.empty()) {
    folder = fs::ResolvePath(options.workingFolder);
    // Checked before the pipes are made, so this failure has nothing to close.
    if (!fs::IsDirectory(folder)) return Fail(ENOTDIR);
  }

  int out[2] = {-1, -1};
  int in[2] = {-1, -1};
  if (options.captureOutput) {
    // O_CLOEXEC keeps these ends out of a child that another thread starts at the same moment. The
    // copies made by dup2 on 0 and 1 do not carry the flag.
    if (::pipe2(out, O_CLOEXEC) != 0) return Fail(errno);
    if (::pipe2(in, O_CLOEXEC) != 0) {
      // Saved first, since the close calls in ClosePair may overwrite errno.
      const int e = errno;
      ClosePair(out);
      return Fail(e);
    }
  }

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attr);
  if (options.captureOutput) {
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  }
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  // File actions run in the order they were added. This one must follow the dup2 actions, as it
  // closes the original pipe ends along with everything else from 3 up.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);

  // Signals the parent blocks or ignores (SDL, a pipe writer) start normal in the child.
  sigset_t mask;
  sigemptyset(&mask);
  posix_spawnattr_setsigmask(&attr, &mask);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int sig : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGCHLD, SIGALRM, SIGUSR1, SIGUSR2,
                  SIGTSTP, SIGTTIN, SIGTTOU, SIGXFSZ}) {
    sigaddset(&defaults, sig);
  }
  posix_spawnattr_setsigdefault(&attr, &defaults);
  // Without these flags posix_spawn ignores the mask and the default set prepared above.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> argv;
  argv.push_back(path);
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  // These pointers refer into argv, which must not change until posix_spawn has returned; the same
  // holds for env below.
  for (std::string& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);

  pid_t pid = 0;
  std::vector<std::string> env = ChildEnvironment(options.environment);
  std::vector<char*> cenv;
  for (std::string& e : env) cenv.push_back(e.data());
  cenv.push_back(nullptr);
  // posix_spawn returns the error number instead of setting errno, so rc goes to Fail directly.
  const int rc = ::posix_spawn(&pid, path.c_str(), &actions, &attr, cargv.data(), cenv.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) {
    ClosePair(out);
    ClosePair(in);
    return Fail(rc);
  }
  // The child's ends belong to the child only.
  if (options.captureOutput) {
    ::close(out[1]);
    ::close(in[0]);
  }

  auto child = std::make_shared<Child>();
  child->pid = pid;
  child->onEnded = options.onEnded;
  // Counted before the watcher exists; a very short child could otherwise be subtracted before it
  // was added.
  gRunningChildren.fetch_add(1);
  try {
    // The thread works on the Child and never touches the Process, which may therefore be
    // destroyed while it runs.
    std::thread(WatchChild, child).detach();
  } catch (const std::system_error&) {
    // No watcher: end the child now rather than leave it unreaped.
    gRunningChildren.fetch_sub(1);
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (options.captureOutput) {
      ::close(out[0]);
      ::close(in[1]);
    }
    // The child is already killed and reaped here, and onEnded is not called for it.
    return Fail(EAGAIN);
  }

  // Other threads see the child only from here on. A quick child may already have ended, and its
  // onEnded may have run, before child_ is set.
  std::lock_guard lock(mutex_);
  child_ = std::move(child);
  if (options.captureOutput) {
    outputFd_ = out[0];
    inputWriteFd_ = in[1];
  }
  argv_ = std::move(argv);
  return true;
}

bool Process::HasProcess() const { return GetChild() != nullptr; }

bool Process::HasEnded() const {
  const auto child = GetChild();
  if (!child) return true;
  std::lock_guard lock(child->mutex);
  return child->ended;
}

bool Process::Wait(uint32_t timeoutMs) const {
  const auto child = GetChild();
  if (!child) return true;
  std::unique_lock lock(child->mutex);
  if (timeoutMs == kInfinite) {
    // The predicate makes the wait return at once if the child ended earlier, and ignores spurious
    // wakeups.
    child->ended_cv.wait(lock, [&] { return child->ended; });
    return true;
  }
  return child->ended_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [&] { return child->ended; });
}

uint32_t Process::ExitCode() const {
  const auto child = GetChild();
  if (!child) return 0;
  std::lock_guard lock(child->mutex);
  return child->exitCode;
}

bool Process::Terminate(uint32_t exitCode) {
  const auto child = GetChild();
  if (!child) return false;
  std::lock_guard lock(child->mutex);
  if (child->ended) return false;
  // Not yet reaped: the id is still this child's, even when it has just exited.
  if (::kill(child->pid, SIGKILL) != 0) return false;
  // The first successful call decides the code: Terminate(1) followed by Terminate(2) before the
  // child is reaped reports 1.
  if (!child->terminated) {
    child->terminated = true;
    child->terminateCode = exitCode;
  }
  return true;
}

bool Process::RequestEnd() {
  const auto child = GetChild();
  if (!child) return false;
  std::lock_guard lock(child->mutex);
  if (child->ended) return false;
  // terminated stays unset, so a child that dies of this signal reports 128 + 15 = 143.
  return ::kill(child->pid, SIGTERM) == 0;
}

void Process::Close() {
  // Declared before the lock so that it is destroyed after the unlock: if this is the last
  // reference, the Child and its callback are freed outside mutex_.
  std::shared_ptr<Child> released;
  std::lock_guard lock(mutex_);
  released = std::move(child_);  // the watcher thread keeps its own reference
}

std::string Process::ReadOutput(size_t maxBytes) {
  int fd;
  {
    // Only the descriptor is fetched under the lock. Holding it while reading would block Close
    // and Terminate in other threads until the output ends.
    std::lock_guard lock(mutex_);
    fd = outputFd_;
  }
  if (fd < 0) return {};
  std::string kept;
  char buffer[65536];
  bool failed = false;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // End of file needs every write end closed, which is why Spawn closes the parent's copy.
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      failed = true;
      break;
    }
    // With maxBytes 10 and 8 bytes kept, a chunk of 5 adds 2. After that room is 0 and further
    // output is read and dropped, so the child can go on writing.
    const size_t room = maxBytes - kept.size();
    kept.append(buffer, std::min(room, static_cast<size_t>(n)));
  }
  CloseOutput();
  // A read error discards the partial output, so the caller gets an empty string.
  if (failed) kept.clear();
  return kept;
}

int Process::Pid() const {
  const auto child = GetChild();
  return child ? child->pid : 0;
}

}  // namespace ombrix::win

// SIGTERM and SIGHUP handed to a watcher thread through a pipe (the handler only writes).
#include "platform/win/session_end.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace ombrix::win {
namespace {

std::atomic<int> gWriteFd{-1};

void OnSignal(int sig) {
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(sig);
  const int fd = gWriteFd.load();
  if (fd >= 0) {
    const ssize_t written = ::write(fd, &byte, 1);
    (void)written;  // a full pipe already holds an end
  }
  errno = saved;
}

void Watch(int readFd, void (*onEnd)()) {
  for (;;) {
    unsigned char byte = 0;
    const ssize_t n = ::read(readFd, &byte, 1);
    if (n == 1) {
      onEnd();
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return;
    }
  }
}

}  // namespace

bool WatchSessionEnd(void (*onEnd)()) {
  if (gWriteFd.load() >= 0 || onEnd == nullptr) return false;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  // A burst of signals never blocks the handler: what does not fit is one end too many.
  ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
  try {
    std::thread(Watch, fds[0], onEnd).detach();
  } catch (const std::system_error&) {
    ::close(fds[0]);
    ::close(fds[1]);
    return false;
  }
  gWriteFd = fds[1];
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGHUP, &action, nullptr);
  return true;
}

}  // namespace ombrix::win

// Periodic timers on their own threads.
#include "platform/media/media_timer.h"

#include <chrono>

namespace ombrix::media {
namespace {
std::atomic<uint32_t> nextTimerId{1};
// The timer whose tick runs on this thread (a timer's own thread never touches thread_).
thread_local const PeriodicTimer* tickingTimer = nullptr;
}

PeriodicTimer::~PeriodicTimer() { Kill(); Join(); }

uint32_t PeriodicTimer::Start(int32_t periodMs, std::function<void()> tick) {
  Kill();
  Join();
  if (periodMs <= 0) return 0;
  {
    std::lock_guard lock(mutex_);
    stop_ = false;
  }
  const uint32_t id = nextTimerId.fetch_add(1);
  id_ = id;
  running_ = true;
  thread_ = std::thread([this, periodMs, tick = std::move(tick)] {
    tickingTimer = this;
    const auto period = std::chrono::milliseconds(periodMs);
    auto due = std::chrono::steady_clock::now() + period;
    std::unique_lock lock(mutex_);
    for (;;) {
      if (wake_.wait_until(lock, due, [this] { return stop_; })) break;
      lock.unlock();
      tick();
      lock.lock();
      if (stop_) break;
      // Late ticks are not made up for: the next one comes a period after this one.
      due += period;
      const auto now = std::chrono::steady_clock::now();
      if (due < now) due = now + period;
    }
    running_ = false;
  });
  return id;
}

void PeriodicTimer::Kill() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  Join();
}

void PeriodicTimer::Join() {
  if (tickingTimer != this && thread_.joinable()) thread_.join();
}

}  // namespace ombrix::media

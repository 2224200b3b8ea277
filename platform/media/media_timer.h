// Periodic timers in the manner of multimedia timers: a callback every period on a thread
// of the timer's own.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace ombrix::media {

class PeriodicTimer {
 public:
  PeriodicTimer() = default;
  // Kills the timer and waits for its thread.
  ~PeriodicTimer();
  PeriodicTimer(const PeriodicTimer&) = delete;
  PeriodicTimer& operator=(const PeriodicTimer&) = delete;

  // Calls `tick` every `periodMs` milliseconds (the first call one period from now) until
  // Kill. Returns the timer's id (above 0), or 0 when periodMs is not above 0 (nothing
  // runs then). A running timer is killed first. Not to be called from inside a tick.
  uint32_t Start(int32_t periodMs, std::function<void()> tick);

  // Stops the ticks. From any other thread it returns only after the timer's thread has
  // ended (no tick runs afterwards); from inside a tick it only stops further ticks, and the
  // thread is waited for by the next Start, Kill or the destructor.
  void Kill();

  bool Running() const { return running_.load(); }
  uint32_t Id() const { return id_.load(); }

 private:
  void Join();

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::atomic<bool> running_{false};
  std::atomic<uint32_t> id_{0};
};

}  // namespace ombrix::media

// LED runs played on the window's timer.
#include "studio/hardware/forms/led_run_driver.h"

#include <algorithm>

#include "studio/model/file_error.h"

namespace ombrix::hardware {

LedRunDriver::LedRunDriver(QObject* parent) : QObject(parent) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &LedRunDriver::Next);
}

// Stops the run directly rather than through Stop, so Finished is not emitted during destruction.
LedRunDriver::~LedRunDriver() {
  if (run_) run_->Stop();
}

void LedRunDriver::Start(std::unique_ptr<LedRun> run) {
  if (run_) Stop();
  run_ = std::move(run);
  Next();
}

void LedRunDriver::Stop() {
  if (!run_) return;
  timer_.stop();
  run_->Stop();
  End(QString());
}

void LedRunDriver::Next() {
  if (!run_) return;
  try {
    const auto pause = run_->Step();
    if (!pause) return End(QString());
    // The shortest of the three applies: a pause of 500 with a limit of 10 waits 10 ms. INT32_MAX
    // keeps the cast to int in range.
    timer_.start(static_cast<int>(std::min<uint32_t>({*pause, pauseLimit_, INT32_MAX})));
  } catch (const studio::ConversionError& e) {
    End(QString::fromStdString(e.what()));
  }
}

void LedRunDriver::End(const QString& error) {
  // run_ is emptied before the signal, so a slot already sees Running() as false and may start
  // another run.
  last_ = std::move(run_);
  emit Finished(error);
}

}  // namespace ombrix::hardware

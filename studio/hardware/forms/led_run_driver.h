// Plays an LED run (board test, animation script) on a timer of the window's thread: each
// step's calls are made at once and the pause before the next step is waited for by the
// event loop, so the window keeps handling input and can stop the run.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "studio/hardware/model/led_runs.h"

namespace ombrix::hardware {

class LedRunDriver : public QObject {
  Q_OBJECT

 public:
  explicit LedRunDriver(QObject* parent = nullptr);
  ~LedRunDriver() override;

  // Starts the run (a run still playing is stopped first) and makes its first step's calls
  // at once.
  void Start(std::unique_ptr<LedRun> run);
  // Stops the run that plays (its boards are released) and emits Finished.
  void Stop();
  bool Running() const { return run_ != nullptr; }
  // The run last started (also once it has ended), for its results.
  const LedRun* Last() const { return last_.get(); }

  // Pauses longer than this are shortened to it (tests play runs at once).
  void SetPauseLimit(uint32_t milliseconds) { pauseLimit_ = milliseconds; }

 signals:
  // The run has ended, by itself or by Stop; `error` is the text of the conversion error
  // that ended it, empty otherwise.
  void Finished(const QString& error);

 private:
  void Next();
  void End(const QString& error);

  QTimer timer_;
  std::unique_ptr<LedRun> run_;
  std::unique_ptr<LedRun> last_;
  uint32_t pauseLimit_ = UINT32_MAX;
};

}  // namespace ombrix::hardware

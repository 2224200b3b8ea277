// The key tables of the project-wide option frames ("OmbrixGlobal.cfg"): video, global
// options, screen saver and input. Each model starts in its frame's creation state.
#pragma once

#include <array>
#include <string_view>

#include "studio/model/option_rows.h"

namespace ombrix::studio {

// The resolutions of the "ArcadeVGA" list, index 0 first (not sorted).
inline constexpr std::array<std::string_view, 28> kArcadeVgaModes = {
    "240x240", "256x240", "256x256", "256x264", "288x240", "296x240", "304x240",
    "321x200", "321x240", "320x256", "336x240", "352x256", "352x264", "352x288",
    "368x240", "392x240", "384x288", "401x256", "448x240", "512x240", "512x288",
    "512x448", "512x512", "632x264", "640x240", "640x288", "640x480", "800x600"};

// SHUTDOWN, RESOLUTIONX, RESOLUTIONY, AVGAIDX. The two resolution fields are the texts of
// RESOLUTIONX / RESOLUTIONY (read as "640" / "480" when empty or blank).
class GlobalSettingsModel : public OptionFrameModel {
 public:
  GlobalSettingsModel();
  bool arcadeVga = false;  // "ArcadeVGA" selected, else "Other Video Card"
  int mode = -1;           // index into kArcadeVgaModes, -1 for none

 protected:
  void LoadSpecial(const OptionRow& row, const KeyLines& keys) override;
  void SaveSpecial(const OptionRow& row, KeyLines& keys) const override;
};

// PASSWORDENABLED .. TESTFOLDERTIME. PASSWORD holds the exit sequence's bytes as the file
// has them (virtual-key codes).
class Option3Model : public OptionFrameModel {
 public:
  Option3Model();
};

// The screen saver's keys. The four source buttons form one group; loading sets only the
// random-game and video buttons (in that order), the others keep their last state.
class ScreenSaver2Model : public OptionFrameModel {
 public:
  enum class Source { None, Snapshots, Folder, RandomGame, Videos };
  ScreenSaver2Model();
  Source source = Source::None;

 protected:
  void LoadSpecial(const OptionRow& row, const KeyLines& keys) override;
  void SaveSpecial(const OptionRow& row, KeyLines& keys) const override;
};

// MOUSETYPE (the device button 0..3, -1 for none), MOUSESENSITIVITY, SHOWMOUSECURSOR,
// REPEATKEYDELAY (100 until a file sets it), IGNOREJOYSTICK.
class InputOptionModel : public OptionFrameModel {
 public:
  InputOptionModel();
  int mouseType = -1;

 protected:
  void LoadSpecial(const OptionRow& row, const KeyLines& keys) override;
  void SaveSpecial(const OptionRow& row, KeyLines& keys) const override;
};

}  // namespace ombrix::studio

// The key tables of the screen option frames (one screen file): miscellaneous, display,
// smart text, automatic and user commands, HQ videos, emulator options. Each model starts
// in its frame's creation state and reads a key that the file lacks as the front end's value
// for it (studio/model/options_front_end_defaults.h).
#pragma once

#include <string>
#include <vector>

#include "studio/model/option_rows.h"

namespace ombrix::studio {

// The font colour of a field whose colour was never chosen: the system window-text colour
// as the files hold it (the front end draws it black).
inline constexpr int kWindowTextColour = -16777208;

// KEEPRATIO .. SORTED (USERLIST always "FAVORITES", SORTED always "NO").
class Option1Model : public OptionFrameModel {
 public:
  Option1Model();
};

// HIDEEMULATORRUN .. AUTOROTATEORIENTATION. LOADINGSCREEN's text is the field, its check
// the box (checked when the value has 5 or more characters; unchecked writes "NONE");
// AUTOROTATEORIENTATION's number is the list index (0 "To the right" for "2", 1 "To the
// left" for "3", -1 for none; written as the index + 2).
class Option2Model : public OptionFrameModel {
 public:
  Option2Model();

 protected:
  void LoadSpecial(const OptionRow& row, const KeyLines& keys) override;
  void SaveSpecial(const OptionRow& row, KeyLines& keys) const override;
};

// USESMARTTEXT .. SMARTTEXTFONTCOLOR (size in points and colour as numbers).
class Options4Model : public OptionFrameModel {
 public:
  Options4Model();
};

// The pre-run, post-run and load-configuration commands.
class AutomaticCommandModel : public OptionFrameModel {
 public:
  AutomaticCommandModel();
};

// The three custom-key commands, slot by slot.
class UserCommandModel : public OptionFrameModel {
 public:
  UserCommandModel();
};

// The HQ video switches and frame times of the snapshot and the two custom zones.
class HQVideoModel : public OptionFrameModel {
 public:
  HQVideoModel();
};

// QuoteParams .. ROMEXTENSION, MULTIEXTENSION, then the extension lines: reading takes every
// line that begins with "EXT=" (exactly, at the first column) into `extensions`; saving
// removes those lines and appends one "EXT=" line per entry at the end of the list.
class EmulatorOptionModel : public OptionFrameModel {
 public:
  EmulatorOptionModel();
  std::vector<std::string> extensions;

 protected:
  void LoadSpecial(const OptionRow& row, const KeyLines& keys) override;
  void SaveSpecial(const OptionRow& row, KeyLines& keys) const override;
};

}  // namespace ombrix::studio

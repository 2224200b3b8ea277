// The project-wide option frames' key tables.
#include "studio/model/options_global_frames.h"

#include "studio/model/file_error.h"
#include "studio/model/key_value_file.h"

namespace ombrix::studio {
namespace {

// The tables tie each file key to the rule for its value, and each model hands its table to the
// OptionFrameModel constructor, then fills in the values its frame shows before a file is loaded.
// Rows marked Special are those whose value depends on more than their own text, and the
// LoadSpecial and SaveSpecial overrides translate them to and from members such as arcadeVga,
// mode, source and mouseType. The constructors and overrides find rows by key string, so a key
// renamed in a table must be renamed there too.
constexpr OptionRow kGlobalSettingsRows[] = {
    {"SHUTDOWN", Rule::CheckOnYes},
    {"RESOLUTIONX", Rule::Special, "640"},
    {"RESOLUTIONY", Rule::Special, "480"},
    {"AVGAIDX", Rule::Special},
};

constexpr OptionRow kOption3Rows[] = {
    {"PASSWORDENABLED", Rule::CheckOnYes},
    {"PASSWORD", Rule::Text},
    {"SHUTDOWN", Rule::CheckOnYes},
    {"RUNCOMMANDLINEATSTART", Rule::CheckOnYes},
    {"STARTUPCOMMANDLINE", Rule::Text},
    {"USEINTROAVI", Rule::CheckOnYes},
    {"INTROAVIFILE", Rule::Text},
    {"INTROAVISOUND", Rule::CheckOnYes},
    {"SOUNDENABLED", Rule::CheckYesNo},
    {"VIDEOSOUND", Rule::CheckUnlessNo},
    {"VIDEODELAY", Rule::TextIfSet},
    {"RUNLOG", Rule::CheckOnYes},
    {"TESTFOLDERTIME", Rule::CheckUnlessNo},
};

constexpr int kSaverDelayMax = 345600000;

// AUTORUN must stay ahead of SCREENSAVERUSEVIDEO: loading handles them in that order, so a file
// with "YES" for both ends with Videos as the single source.
constexpr OptionRow kScreenSaverRows[] = {
    {"SCREENSAVERMUSIC", Rule::CheckOnYes},
    {"SCREENSAVER", Rule::CheckOnYes},
    {"SCREENSAVERDELAY", Rule::Number, {}, 1000, kSaverDelayMax, "SCREENSAVER"},
    {"SCREENSAVEREXTENSION", Rule::Text, {}, 0, 0, "SCREENSAVER"},
    {"SCREENSAVERDIR", Rule::Text, {}, 0, 0, "SCREENSAVER"},
    {"SCREENSAVERKEEPRATIO", Rule::CheckUnlessYes, {}, 0, 0, "SCREENSAVER"},
    {"AUTORUN", Rule::Special},
    {"GAMEDEMODELAY", Rule::Text},
    {"SCREENSAVERSNAP", Rule::Special},
    {"SCREENSAVERUSEVIDEO", Rule::Special},
    {"SCREENSAVERVIDEODIR", Rule::Text},
    {"SCREENSAVERUSEVIDEOSOUND", Rule::CheckOnYes},
    {"SCREENSAVERVIDEOMODE", Rule::Choice, {}, 0, 2},
    {"SCREENSAVERVIDEOMAX", Rule::Number, {}, 1, 15},
    {"SCREENSAVERVIDEOBORDER", Rule::CheckOnYes},
};

constexpr OptionRow kInputRows[] = {
    {"MOUSETYPE", Rule::Special},
    {"MOUSESENSITIVITY", Rule::Number, {}, 1, 100},
    {"SHOWMOUSECURSOR", Rule::CheckOnYes},
    {"REPEATKEYDELAY", Rule::NumberText},
    {"IGNOREJOYSTICK", Rule::CheckOnYes},
};

}  // namespace

GlobalSettingsModel::GlobalSettingsModel() : OptionFrameModel(kGlobalSettingsRows) {}

// A blank resolution takes the row's default, but any other text is kept untrimmed: "  " for
// RESOLUTIONX gives "640", while " 800" stays " 800".
void GlobalSettingsModel::LoadSpecial(const OptionRow& row, const KeyLines& keys) {
  const std::string value = GetKeyValue(keys, row.key);
  if (row.key != "AVGAIDX") {
    (*this)[row.key].text = TrimBlanks(value).empty() ? std::string(row.text) : value;
    return;
  }
  const int index = value.empty() ? -1 : StudioStrToInt(value);
  // Any index but -1 selects the ArcadeVGA button, even one outside the list: "27" gives mode 27
  // ("800x600"), while "28" gives arcadeVga with mode -1.
  arcadeVga = index != -1;
  mode = index >= 0 && index < static_cast<int>(kArcadeVgaModes.size()) ? index : -1;
}

void GlobalSettingsModel::SaveSpecial(const OptionRow& row, KeyLines& keys) const {
  if (!arcadeVga) {
    // "-1" is what LoadSpecial reads as the other card, so the button survives a save and reload.
    SetKeyValue(keys, row.key, row.key == "AVGAIDX" ? "-1" : (*this)[row.key].text);
    return;
  }
  // The chosen mode split at its first "x"; no mode gives two empty values.
  const std::string_view text = mode >= 0 ? kArcadeVgaModes[static_cast<size_t>(mode)] : "";
  // Mode 25 is "640x288": the "x" is at 3, so RESOLUTIONX gets "640" and RESOLUTIONY "288".
  const size_t x = text.find('x');
  const std::string_view width = x == std::string_view::npos ? "" : text.substr(0, x);
  const std::string_view height = x == std::string_view::npos ? "" : text.substr(x + 1);
  if (row.key == "RESOLUTIONX") SetKeyValue(keys, row.key, width);
  if (row.key == "RESOLUTIONY") SetKeyValue(keys, row.key, height);
  if (row.key == "AVGAIDX") SetKeyValue(keys, row.key, std::to_string(mode));
}

Option3Model::Option3Model() : OptionFrameModel(kOption3Rows) {
  (*this)["SOUNDENABLED"].checked = true;
  (*this)["VIDEODELAY"].text = "0";
}

// The mode's -1 lies outside its 0 to 2 range and stands for no choice. GAMEDEMODELAY is set as
// text because its row is a Text row, unlike SCREENSAVERDELAY.
ScreenSaver2Model::ScreenSaver2Model() : OptionFrameModel(kScreenSaverRows) {
  (*this)["SCREENSAVERDELAY"].number = 180000;
  (*this)["SCREENSAVEREXTENSION"].text = "PNG";
  (*this)["SCREENSAVERDIR"].text = "C:\\MAME\\SNAP";
  (*this)["GAMEDEMODELAY"].text = "180000";
  (*this)["SCREENSAVERVIDEOMODE"].number = -1;
  (*this)["SCREENSAVERVIDEOMAX"].number = 5;
}

void ScreenSaver2Model::LoadSpecial(const OptionRow& row, const KeyLines& keys) {
  // Selecting a button clears the others; clearing one leaves the others as they are.
  const auto set = [this](Source button, bool selected) {
    if (selected)
      source = button;
    else if (source == button)
      source = Source::None;
  };
  // SCREENSAVERSNAP also arrives here but matches neither test below, so loading never changes the
  // Snapshots button.
  const bool yes = GetKeyValue(keys, row.key) == "YES";
  if (row.key == "AUTORUN") set(Source::RandomGame, yes);
  if (row.key == "SCREENSAVERUSEVIDEO") set(Source::Videos, yes);
}

void ScreenSaver2Model::SaveSpecial(const OptionRow& row, KeyLines& keys) const {
  // The last branch takes every remaining Special key, so a new Special row needs its own case
  // here. As source holds one value, at most one of the three keys is written "YES"; Folder and
  // None write "NO" for all three.
  const Source button = row.key == "AUTORUN"           ? Source::RandomGame
                        : row.key == "SCREENSAVERSNAP" ? Source::Snapshots
                                                       : Source::Videos;
  SetKeyValue(keys, row.key, YesNo(source == button));
}

InputOptionModel::InputOptionModel() : OptionFrameModel(kInputRows) {
  (*this)["MOUSESENSITIVITY"].number = 10;
  // The front end's own repeat delay: a file that never held one keeps the cabinet's pace
  // (with 0 a held key acts on every frame, and one key press fills the whole password).
  (*this)["REPEATKEYDELAY"].text = "100";
}

void InputOptionModel::LoadSpecial(const OptionRow& row, const KeyLines& keys) {
  const std::string value = GetKeyValue(keys, row.key);
  // Only a single digit from 0 to 3 counts: "2" gives 2, while "02", "4" and an empty value give
  // -1.
  mouseType = value.size() == 1 && value[0] >= '0' && value[0] <= '3' ? value[0] - '0' : -1;
}

void InputOptionModel::SaveSpecial(const OptionRow& row, KeyLines& keys) const {
  SetKeyValue(keys, row.key, mouseType >= 0 ? std::to_string(mouseType) : std::string());
}

}  // namespace ombrix::studio

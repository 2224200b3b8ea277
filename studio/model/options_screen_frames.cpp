// The screen option frames' key tables.
#include "studio/model/options_screen_frames.h"

#include <algorithm>

#include "studio/model/file_error.h"

namespace ombrix::studio {
namespace {

// The tables and models here translate one screen file's options between its lines and the
// dialogs' values. Each constructor passes its table to OptionFrameModel, asks for missing keys to
// be read as the front end's values, and then sets what the frame shows before any load. Most rows
// need only their rule; the overrides handle the loading screen, the rotation list and the
// extension lines, which need a translation of their own. Values set in a constructor are found by
// key string, so they must match the table's spelling.
constexpr OptionRow kOption1Rows[] = {
    {"KEEPRATIO", Rule::CheckOnYes},
    {"UseUserList", Rule::CheckOnYes},
    {"USERLIST", Rule::Fixed, "FAVORITES"},
    {"STARTONFAVORITE", Rule::CheckOnYes},
    {"PAGEJUMPLETTER", Rule::CheckYesNo},
    {"TURBOBROWSE", Rule::CheckYesNo},
    {"MUSICENABLED", Rule::CheckYesNo},
    {"COCKTAIL", Rule::CheckOnYes},
    {"MIRRORSCREEN", Rule::CheckOnYes},
    {"SORTED2", Rule::CheckOnYes},
    {"SORTED", Rule::Fixed, "NO"},
};

constexpr OptionRow kOption2Rows[] = {
    {"HIDEEMULATORRUN", Rule::CheckYesNo},
    {"LOADINGSCREEN", Rule::Special},
    {"LOADINGSCREENMAXDELAY", Rule::TextOr, "40000"},
    {"LOADINGSCREENDELAY", Rule::TextOr, "0"},
    {"ENABLEMISSINGMARQUEETEXT", Rule::CheckOnYes},
    {"MISSINGMARQUEEFONT", Rule::Text},
    {"MISSINGMARQUEETEXTCOLOR", Rule::Integer},
    {"AUTOROTATE", Rule::CheckOnYes},
    {"AUTOROTATEORIENTATION", Rule::Special},
};

constexpr OptionRow kOptions4Rows[] = {
    {"USESMARTTEXT", Rule::CheckOnYes},
    {"SMARTTEXTFONTOFFSET", Rule::Text},
    {"SMARTTEXTFONTOFFSETX", Rule::Text},
    {"USESMARTTEXTFONTNAME", Rule::CheckOnYes},
    {"SMARTTEXTFONTNAME", Rule::Text},
    {"SMARTTEXTFONTSIZE", Rule::Integer},
    {"SMARTTEXTFONTCOLOR", Rule::Integer},
};

constexpr OptionRow kAutomaticCommandRows[] = {
    {"USEPRERUNCOMMAND", Rule::CheckOnYes},
    {"PRERUNCOMMAND", Rule::Text},
    {"HIDEPRERUNCOMMAND", Rule::CheckOnYes},
    {"WAITFORENDPRECOMMAND", Rule::CheckOnYes},
    {"KILLPRERUNCOMMAND", Rule::CheckOnYes},
    {"USEPOSTRUNCOMMAND", Rule::CheckOnYes},
    {"POSTRUNCOMMAND", Rule::Text},
    {"HIDEPOSTRUNCOMMAND", Rule::CheckOnYes},
    {"WAITFORENDPOSTCOMMAND", Rule::CheckOnYes},
    {"USELOADCONFIGCOMMAND", Rule::CheckOnYes},
    {"LOADCONFIGCOMMAND", Rule::Text},
    {"HIDELOADCONFIGCOMMAND", Rule::CheckOnYes},
    {"WAITFORENDLOADCONFIGCOMMAND", Rule::CheckOnYes},
};

constexpr OptionRow kUserCommandRows[] = {
    {"USECUSTOM1COMMAND", Rule::CheckOnYes},  {"CUSTOM1COMMAND", Rule::Text},
    {"HIDECUSTOM1COMMAND", Rule::CheckOnYes}, {"WAITFORENDCUSTOM1COMMAND", Rule::CheckOnYes},
    {"USECUSTOM2COMMAND", Rule::CheckOnYes},  {"CUSTOM2COMMAND", Rule::Text},
    {"HIDECUSTOM2COMMAND", Rule::CheckOnYes}, {"WAITFORENDCUSTOM2COMMAND", Rule::CheckOnYes},
    {"USECUSTOM3COMMAND", Rule::CheckOnYes},  {"CUSTOM3COMMAND", Rule::Text},
    {"HIDECUSTOM3COMMAND", Rule::CheckOnYes}, {"WAITFORENDCUSTOM3COMMAND", Rule::CheckOnYes},
};

constexpr OptionRow kHQVideoRows[] = {
    {"USEHQVIDEO", Rule::CheckOnYes},  {"HQVIDEOSPEED", Rule::Text},
    {"USEHQVIDEO1", Rule::CheckOnYes}, {"HQVIDEOSPEED1", Rule::Text},
    {"USEHQVIDEO2", Rule::CheckOnYes}, {"HQVIDEOSPEED2", Rule::Text},
};

// MULTIEXTENSION is the only Special row, and the overrides do not test which key they get. A
// second Special row would be saved as if it were this flag unless they learn to tell the two
// apart.
constexpr OptionRow kEmulatorOptionRows[] = {
    {"QuoteParams", Rule::CheckOnYes},
    {"USEROMEXTENSION", Rule::CheckOnYes},
    {"PASSONLYROMNAME", Rule::CheckOnYes},
    {"ESCAPEKILLPROCESS", Rule::CheckOnYes},
    {"UseTransFile", Rule::CheckOnYes},
    {"TRANSFILE", Rule::Text},
    {"ROMEXTENSION", Rule::Text},
    {"MULTIEXTENSION", Rule::Special},
};

// Loading and saving share this prefix and both match its case, so a line such as "ext=zip" is
// neither taken into the list nor removed.
constexpr std::string_view kExtPrefix = "EXT=";

}  // namespace

Option1Model::Option1Model() : OptionFrameModel(kOption1Rows) {
  ReadMissingAsFrontEnd();
  (*this)["TURBOBROWSE"].checked = true;
  (*this)["MUSICENABLED"].checked = true;
}

// The orientation's -1 means no item is selected; saving writes it as "1", which loads as -1
// again.
Option2Model::Option2Model() : OptionFrameModel(kOption2Rows) {
  ReadMissingAsFrontEnd();
  (*this)["HIDEEMULATORRUN"].checked = true;
  (*this)["MISSINGMARQUEETEXTCOLOR"].number = kWindowTextColour;
  (*this)["AUTOROTATEORIENTATION"].number = -1;
}

void Option2Model::LoadSpecial(const OptionRow& row, const KeyLines& keys) {
  const std::string value = ValueOf(keys, row.key);
  RowValue& v = (*this)[row.key];
  if (row.key == "LOADINGSCREEN") {
    v.text = value;
    // The length tells a file name from "NONE": "NONE" has 4 characters and leaves the box clear,
    // while "A.PNG" has 5 and checks it. The text goes into the field in both cases.
    v.checked = value.size() >= 5;
    return;
  }
  // "2" is the first item, "3" the second; anything else (a text included) selects none.
  int orientation = 0;
  // A failed conversion leaves orientation at 0, which selects nothing, and the error stops here
  // instead of ending the load.
  try {
    if (!value.empty()) orientation = StudioStrToInt(value);
  } catch (const ConversionError&) {
  }
  // List positions start at 0, so "2" becomes 0 and "3" becomes 1, while "1" or "4" becomes -1.
  v.number = orientation == 2 || orientation == 3 ? orientation - 2 : -1;
}

void Option2Model::SaveSpecial(const OptionRow& row, KeyLines& keys) const {
  const RowValue& v = (*this)[row.key];
  // An unchecked box writes "NONE" whatever the field holds, so the name typed there is not kept
  // in the file.
  if (row.key == "LOADINGSCREEN")
    SetKeyValue(keys, row.key, v.checked ? v.text : "NONE");
  else
    SetKeyValue(keys, row.key, std::to_string(v.number + 2));
}

Options4Model::Options4Model() : OptionFrameModel(kOptions4Rows) {
  ReadMissingAsFrontEnd();
  (*this)["SMARTTEXTFONTSIZE"].number = 8;
  (*this)["SMARTTEXTFONTCOLOR"].number = kWindowTextColour;
}

// This model and the two after it set no values of their own, so their rows start as
// OptionFrameModel leaves them.
AutomaticCommandModel::AutomaticCommandModel() : OptionFrameModel(kAutomaticCommandRows) {
  ReadMissingAsFrontEnd();
}
UserCommandModel::UserCommandModel() : OptionFrameModel(kUserCommandRows) { ReadMissingAsFrontEnd(); }
HQVideoModel::HQVideoModel() : OptionFrameModel(kHQVideoRows) { ReadMissingAsFrontEnd(); }

EmulatorOptionModel::EmulatorOptionModel() : OptionFrameModel(kEmulatorOptionRows) {
  ReadMissingAsFrontEnd();
  (*this)["ROMEXTENSION"].text = "ZIP";
}

void EmulatorOptionModel::LoadSpecial(const OptionRow&, const KeyLines& keys) {
  // Without this, loading a second file would add its extensions to those of the first.
  extensions.clear();
  // The lines alone decide the list; the MULTIEXTENSION value is not read. File order and
  // duplicates are kept, and a bare "EXT=" adds an empty entry.
  for (const std::string& line : keys)
    if (line.starts_with(kExtPrefix)) extensions.push_back(line.substr(kExtPrefix.size()));
}

void EmulatorOptionModel::SaveSpecial(const OptionRow& row, KeyLines& keys) const {
  // The flag follows from the list, so a file that said "NO" but held an "EXT=zip" line is saved
  // with "YES".
  SetKeyValue(keys, row.key, YesNo(!extensions.empty()));
  // The old lines must go before the new ones are appended, or each save would repeat the list.
  // With an empty list this step alone removes the extensions from the file.
  std::erase_if(keys, [](const std::string& line) { return line.starts_with(kExtPrefix); });
  for (const std::string& ext : extensions) keys.push_back(std::string(kExtPrefix) + ext);
}

}  // namespace ombrix::studio

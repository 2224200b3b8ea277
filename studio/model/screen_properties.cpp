// The properties of selection screens and of list, jukebox and video-jukebox screens.
#include "studio/model/screen_properties.h"

#include <algorithm>

#include "common/path_text.h"
#include "common/win_text.h"
#include "studio/model/file_error.h"
#include "studio/model/key_value_file.h"
#include "studio/model/options_front_end_defaults.h"
#include "studio/model/user_prompts.h"

namespace ombrix::studio {
namespace {

constexpr std::string_view kCloseEmulMessage =
    "The emulator template you choosed, uses Closemul.exe , Ombrix has modified config file for "
    "you.";

// The inverse of ReadOrientation: index 0 is written as "1" and index 2 as "3".
std::string OrientationValue(int index) { return std::to_string(index + 1); }

// The media folders that a new screen names besides its snapshot folder: the project's
// images folder, made with the project, so that every folder the screen names exists.
constexpr std::string_view kNewScreenMediaKeys[] = {"MARQUEEDIR",      "SNAPVIDEODIR",    "CUSTOMDIR1",
                                                    "CUSTOMDIR2",      "PICTURELISTDIR",  "CUSTOM1VIDEODIR",
                                                    "CUSTOM2VIDEODIR"};

// A fresh set of the options that "no template" stands for; MULTIEXTENSION is kept.
void DefaultOptions(EmulatorOptions& o) {
  // useEnhanceList is left alone as well, just as ChooseTemplate carries it over when a template
  // has a file.
  o.quoteParams = "YES";
  o.useRomExtension = "YES";
  o.passOnlyRomName = "NO";
  o.useTransFile = "NO";
  o.transFile.clear();
  o.escapeKillProcess = "NO";
}

}  // namespace

std::string ScreenRef::FullPath() const { return JoinPathText(projectFolder, fileName); }
std::string ScreenRef::GlobalFile() const { return JoinPathText(projectFolder, "OmbrixGlobal.cfg"); }
std::string ScreenRef::ImagesFolder() const { return JoinPathText(projectFolder, "images"); }

std::string DefaultLayoutFolder(std::string_view studioFolder, std::string_view name) {
  const std::string layouts = JoinPathText(JoinPathText(studioFolder, "Projects"), "Layouts");
  // Joining an empty last part ends the folder text with a separator.
  return JoinPathText(JoinPathText(layouts, name), "");
}

void ReadOrientation(std::string_view value, int& index) {
  // Returning early keeps the index the caller already had, which is not the same as the -1 for a
  // number outside the list.
  if (value.empty()) return;
  const int number = StudioStrToInt(value) - 1;
  // With three items, "3" gives index 2, while "0" and "4" give -1. The size is cast to int so
  // that the comparison stays signed.
  index = number >= 0 && number < static_cast<int>(std::size(kOrientationItems)) ? number : -1;
}

void SelectionScreenProperties::Setup(ScreenRef screen) {
  screen_ = std::move(screen);
  // Cleared so that a screen set up without a load has its TEMPLATEDIR written by Save even when
  // the layout is empty.
  layoutMissing_ = false;
  // The studio folder is read from the member because the parameter has been moved from.
  layout = DefaultLayoutFolder(screen_.studioFolder, "default_selection");
}

void SelectionScreenProperties::LoadFromFile() {
  const KeyLines keys = ReadKeyLines(screen_.FullPath());
  layout = GetKeyValue(keys, "TEMPLATEDIR");
  // An empty layout could mean either a TEMPLATEDIR without a value or no such line at all. Save
  // treats the two differently, so the absence of the line is remembered apart from the text.
  layoutMissing_ = !FindKeyLine(keys, "TEMPLATEDIR");
  ReadOrientation(ValueOrFrontEndDefault(keys, "LAYOUTORIENTATION"), orientation);
}

void SelectionScreenProperties::Save() const {
  const std::string path = screen_.FullPath();
  const std::string& project = screen_.projectFolder;
  const std::string images = screen_.ImagesFolder();
  // The values are owned strings because several are built on the spot, and views of those would
  // dangle once the table is made. The table's order is the order in which the keys are set.
  const std::pair<std::string_view, std::string> rows[] = {
      {"GLOBAL", "YES"},
      {"GLOBALFILE", screen_.GlobalFile()},
      {"CONFIGNAME", screen_.screenName},
      {"TEMPLATEDIR", layout},
      {"ROMDIR", project},
      {"SNAPDIR", images},
      {"SNAPVIDEODIR", images},
      {"METADATADIR", project},
      {"GAMELIST", path + ".CONFLIST"},
      {"UseGameList", "YES"},
      {"ROMEXTENSION", "CFG"},
      {"SNAPEXTENSION", "PNG"},
      {"SORTED", "NO"},
      {"SORTED2", "YES"},
      {"AVGAIDX", "-1"},
      {"IsSelectionScreen", "YES"},
      {"DICTIONNARY", JoinPathText(project, "configdisplaynames.txt")},
      {"LAYOUTORIENTATION", OrientationValue(orientation)},
  };
  for (const auto& [key, value] : rows) {
    // A layout the file never named and the user did not choose stays unnamed: the front end
    // keeps the last screen's layout, where an empty one would be a folder "\".
    if (key == "TEMPLATEDIR" && layoutMissing_ && value.empty()) continue;
    SetKeyInFile(path, key, value);
  }
}

void SimpleScreenProperties::Setup(ScreenRef screen) {
  screen_ = std::move(screen);
  layoutMissing_ = false;
  const std::string lower = ToLower1252(screen_.fileName);
  // Any name with neither jukebox marker counts as a list, plug-and-play lists included. The kind
  // must be known before the ROM extension is chosen below.
  kind_ = lower.find(".jukevid.") != std::string::npos ? Kind::VideoJukebox
          : lower.find(".juke.") != std::string::npos  ? Kind::Jukebox
                                                       : Kind::List;
  layout = DefaultLayoutFolder(screen_.studioFolder, "default_list");
  romExtension = kind_ == Kind::Jukebox ? "MP3" : kind_ == Kind::VideoJukebox ? "AVI" : "ZIP";
  snapExtension = "PNG";
  snapDir = screen_.ImagesFolder();
  // Until a template is chosen, the options the front end takes when the file names none.
  options = ReadEmulatorOptions({});
}

void SimpleScreenProperties::ListTemplates() { templates = ListTemplateNames(screen_.studioFolder); }

void SimpleScreenProperties::LoadFromFile() {
  const std::string path = screen_.FullPath();
  const KeyLines keys = ReadKeyLines(path);
  // A key the file lacks shows what the front end takes for it.
  const auto value = [&keys](std::string_view key) { return ValueOrFrontEndDefault(keys, key); };
  // The layout is read without the front end's default, so that an unnamed layout shows as empty
  // and Save can leave it unnamed.
  layout = GetKeyValue(keys, "TEMPLATEDIR");
  layoutMissing_ = !FindKeyLine(keys, "TEMPLATEDIR");
  romDir = value("ROMDIR");
  snapDir = value("SNAPDIR");
  romExtension = value("ROMEXTENSION");
  snapExtension = value("SNAPEXTENSION");
  emulator = value("MAMEEXE");
  commandLine = value("COMMANDLINE");
  // A value that is not a number ends the load here, with the fields above already replaced and
  // the templates, options and extension lines still as they were.
  ReadOrientation(value("LAYOUTORIENTATION"), orientation);
  // The list must be filled before the search below, which picks the template from it.
  ListTemplates();
  const std::string emuType = GetKeyValue(keys, "EMUTYPE");
  templateName.clear();
  // An empty text is found in every name, so without this test a screen with no EMUTYPE would
  // select the first template.
  if (!emuType.empty()) {
    const auto found = std::find_if(templates.begin(), templates.end(), [&](const std::string& t) {
      // A part of the name is enough: "MAME" would select "MAME32" if that came first, and Save
      // would then write the full "MAME32" to EMUTYPE.
      return t.find(emuType) != std::string::npos;
    });
    if (found != templates.end()) templateName = *found;
  }
  options = ReadEmulatorOptions(keys);
  extLines = GetExtLines(path);
  loaded = true;
}

// Changes only the fields in memory; the emulator and the ROM and snapshot folders stay as they
// are in both branches.
void SimpleScreenProperties::ChooseTemplate(std::string_view name) {
  templateName = name;
  if (const auto t = ReadTemplate(screen_.studioFolder, name)) {
    commandLine = t->commandLine;
    romExtension = t->romExtension;
    // Taken aside because the assignment replaces the whole option set. This option belongs to the
    // screen, and Save uses it to choose between a ".MULTILIST" and a ".GAMELIST" file.
    const std::string useEnhanceList = options.useEnhanceList;
    options = t->options;
    options.useEnhanceList = useEnhanceList;
    extLines = t->extLines;
    return;
  }
  commandLine.clear();
  romExtension = "ZIP";
  DefaultOptions(options);
}

void SimpleScreenProperties::Save(UserPrompts& prompts) const {
  const std::string path = screen_.FullPath();
  // Each call goes straight to the screen file, so later steps that read the file see the keys set
  // before them.
  const auto set = [&path](std::string_view key, std::string_view value) {
    SetKeyInFile(path, key, value);
  };
  set("GLOBAL", "YES");
  set("GLOBALFILE", screen_.GlobalFile());
  set("CONFIGNAME", screen_.screenName);
  // See SelectionScreenProperties::Save.
  if (!(layoutMissing_ && layout.empty())) set("TEMPLATEDIR", layout);
  set("ROMDIR", romDir);
  set("SNAPDIR", snapDir);
  // A loaded screen keeps its media folders as they are. For a new one the file is read again for
  // each key, and a folder already named there is kept.
  if (!loaded)
    for (std::string_view key : kNewScreenMediaKeys)
      if (!FindKeyLine(ReadKeyLines(path), key)) set(key, screen_.ImagesFolder());
  set("METADATADIR", screen_.projectFolder);
  set("GAMELIST", path + (options.useEnhanceList == "YES" ? ".MULTILIST" : ".GAMELIST"));
  // A "YES" already in the file survives; any other value, or none, becomes "NO".
  if (GetKeyFromFile(path, "UseGameList") != "YES") set("UseGameList", "NO");
  set("ROMEXTENSION", romExtension);
  set("SNAPEXTENSION", snapExtension);
  set("SORTED", "NO");
  set("SORTED2", "YES");
  set("AVGAIDX", "-1");
  set("MAMEEXE", emulator);
  set("COMMANDLINE", commandLine);
  set("QuoteParams", options.quoteParams);
  set("USEROMEXTENSION", options.useRomExtension);
  set("PASSONLYROMNAME", options.passOnlyRomName);
  set("UseTransFile", options.useTransFile);
  set("TRANSFILE", options.transFile);
  set("LAYOUTORIENTATION", OrientationValue(orientation));
  set("ESCAPEKILLPROCESS", options.escapeKillProcess);
  set("EMUTYPE", templateName);
  // Only the key of the screen's own kind is written; a list screen gets neither.
  if (kind_ == Kind::Jukebox) set("JukeBox", "YES");
  if (kind_ == Kind::VideoJukebox) set("Video", "YES");
  set("MULTIEXTENSION", options.multiExtension);

  // The extension lines move to the end of the file.
  KeyLines lines = ReadKeyLines(path);
  // This must follow the calls above, since the lines read here are written back whole. Removing
  // the old extension lines first keeps them from appearing twice when extLines is appended.
  std::erase_if(lines, [](const std::string& line) { return line.starts_with("EXT="); });
  lines.insert(lines.end(), extLines.begin(), extLines.end());
  WriteKeyLines(path, lines);

  // The wrapper comes last because it replaces the MAMEEXE written above. Without a program from
  // SetUpCloseEmul, that key keeps the chosen emulator and no message is shown. The emulator field
  // itself does not change.
  if (!UsesCloseEmul()) return;
  if (const auto program = SetUpCloseEmul(screen_.studioFolder, templateName, emulator, romDir, prompts)) {
    set("MAMEEXE", *program);
    prompts.ShowMessage(std::string(kCloseEmulMessage));
  }
}

}  // namespace ombrix::studio

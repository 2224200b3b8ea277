// The configuration check of one screen file.
#include "studio/model/configuration_check.h"

#include "common/layout_scramble.h"
#include "common/path_text.h"
#include "common/win_text.h"
#include "platform/fs/fs.h"
#include "platform/win/program_lookup.h"
#include "studio/model/file_utilities.h"
#include "studio/model/front_end_path.h"
#include "studio/model/key_value_file.h"
#include "studio/model/multi_emulator_list.h"

namespace ombrix::studio {
namespace {

// Outer blanks are trimmed first, so only a space inside the text counts; a tab does not.
bool HasBlank(std::string_view text) { return TrimBlanks(text).find(' ') != std::string::npos; }

// The three lines of a media folder check: missing folder, no matching file, files found.
struct FolderLines {
  const char* missing;
  const char* empty;
  const char* found;
};

// LookAtFolder picks the state and FolderLine turns it into one of the three texts, so every
// folder check reports exactly one line.
enum class FolderState { Missing, Empty, Found };

// An empty path counts as a missing folder, so an unset key is reported and not searched. One
// matching file settles the answer; subfolders with a matching name do not count.
FolderState LookAtFolder(std::string_view studioFolder, std::string_view folder, std::string_view extension) {
  const std::string path = FrontEndPath(studioFolder, folder);
  if (path.empty() || !fs::IsDirectory(path)) return FolderState::Missing;
  for (const auto& found : fs::FindFiles(JoinPathText(path, "*." + std::string(extension))))
    if (!found.isDirectory) return FolderState::Found;
  return FolderState::Empty;
}

std::string FolderLine(FolderState state, const FolderLines& lines, std::string_view folder) {
  const char* text = state == FolderState::Missing ? lines.missing
                     : state == FolderState::Empty ? lines.empty
                                                   : lines.found;
  return text + std::string(folder);
}

// The media checks 5 to 12: the layout flag, the folder key, the extension (empty: the
// snapshot extension) and the three lines.
struct MediaCheck {
  bool LayoutFlags::*flag;
  const char* folderKey;
  const char* extension;
  FolderLines lines;
};

// The rows stand in the order of the report. One flag can switch on two rows: snapshot covers both
// SNAPDIR and SNAPVIDEODIR. A null extension means the screen's SNAPEXTENSION. The first letter of
// each text is its severity, which KindOfReportLine reads back, so a new text must begin with E, W
// or S.
const MediaCheck kMediaChecks[] = {
    {&LayoutFlags::snapshot, "SNAPDIR", nullptr,
     {"E: Directory for snaps does not exists : ", "W: No Snap Found in ", "S: Snaps Found in "}},
    {&LayoutFlags::marquee, "MARQUEEDIR", nullptr,
     {"E: Directory for marquees does not exists : ", "W: No Marquee Found in ", "S: Marquees Found in "}},
    {&LayoutFlags::snapshot, "SNAPVIDEODIR", "AVI",
     {"W: Directory for snapvideo does not exists : ", "W: No Video Found for Snap in ",
      "S: Video Found for Snap in "}},
    {&LayoutFlags::custom1, "CUSTOMDIR1", nullptr,
     {"E: Directory for custom 1 does not exists : ", "W: No image for custom1 Found in ",
      "S: Images for Custom1 Found in "}},
    {&LayoutFlags::custom2, "CUSTOMDIR2", nullptr,
     {"E: Directory for custom 2 does not exists : ", "W: No image for custom2 Found in ",
      "S: Images for Custom2 Found in "}},
    {&LayoutFlags::pictureList, "PICTURELISTDIR", nullptr,
     {"E: Directory for pictureList does not exists : ", "E: No image for PictureList Found in ",
      "S: Images for PictureList Found in "}},
    {&LayoutFlags::custom1, "CUSTOM1VIDEODIR", "AVI",
     {"E: Directory for custom1 video does not exists : ", "W: No Video Found for Custom1 in ",
      "S: Video Found for Custom1 in "}},
    {&LayoutFlags::custom2, "CUSTOM2VIDEODIR", "AVI",
     {"E: Directory for custom2video does not exists : ", "W: No Video Found for Custom2 in ",
      "S: Video Found for Custom2 in "}},
};

std::string LayoutFileOf(std::string_view templateDir) { return JoinPathText(templateDir, "layout.cfg"); }

// Check 3. A native folder's layout file is named as it is spelt on disk ("Layout.cfg" as the
// editor writes it), so that the line names a file the user finds.
std::string LayoutLine(std::string_view studioFolder, std::string_view templateDir) {
  std::string layout = LayoutFileOf(templateDir);
  const std::string path = FrontEndPath(studioFolder, layout);
  if (!fs::FileExists(path)) return "E: Layout not found : " + layout;
  const std::string onDisk = fs::ResolvePath(path);
  // Only the last ten characters, the length of "layout.cfg", are exchanged, so the folder stays
  // as the screen file spells it: "x/layout.cfg" becomes "x/Layout.cfg". The size test keeps the
  // subtraction below from wrapping around on a shorter path.
  constexpr size_t kName = std::string_view("layout.cfg").size();
  if (!fs::IsWindowsStylePath(layout) && onDisk.size() >= kName)
    layout.replace(layout.size() - kName, kName, onDisk, onDisk.size() - kName, kName);
  return "S: Layout found :" + layout;
}

}  // namespace

// Handles plain and scrambled layouts in one pass. Lines are plain up to and including the marker
// line, and those after it are decoded before they are compared. A flag is only ever set here, so
// a later line with another value does not clear it.
LayoutFlags ReadLayoutFlags(std::string_view layoutFile) {
  LayoutFlags flags;
  const KeyLines lines = ReadKeyLines(layoutFile);
  bool marked = false;
  int rule = 1;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    if (marked && i > 0) {
      // The line's index, counted from 0, is part of the decoding: the line at index 3 is decoded
      // with 3. Skipping or removing lines before this point would therefore garble the ones that
      // follow.
      line = DeCrypte(line, static_cast<int>(i), rule);
    } else if (const KeyValueView kv = SplitAtEquals(line); ToUpper1252(kv.key) == kLayoutMarkerKey) {
      marked = true;
      // The marker's value picks the rule for all the lines after it.
      rule = IsCurrentSyntaxMarker(TrimBlanks(kv.value)) ? 2 : 1;
    }
    const std::string text = ToLower1252(TrimBlanks(line));
    if (text == "custom1_visible=-1") flags.custom1 = true;
    if (text == "custom2_visible=-1") flags.custom2 = true;
    if (text == "list_visible=-1") flags.pictureList = true;
    if (text == "marquee_visible=-1") flags.marquee = true;
    if (text == "snap_visible=-1") flags.snapshot = true;
  }
  return flags;
}

// Each double quote flips the state, and the placeholder counts only while outside quotes, in
// exactly this case. -p [ROMDIR] gives true and "[ROMDIR]" within quotes gives false.
bool HasUnquotedRomDir(std::string_view commandLine) {
  bool quoted = false;
  for (size_t i = 0; i < commandLine.size(); ++i) {
    if (commandLine[i] == '"') quoted = !quoted;
    if (!quoted && commandLine.substr(i).starts_with("[ROMDIR]")) return true;
  }
  return false;
}

std::vector<std::string> CommandLineQuotingLines(std::string_view commandLine, std::string_view romDir) {
  const std::string c = TrimBlanks(commandLine);
  const size_t n = c.size();
  // Positions count from 1; 0 stands for none.
  const size_t first = c.find('"');
  const size_t q = first == std::string::npos ? 0 : first + 1;
  // The search starts at the second character, so r is the closing quote when the text opens with
  // one. When the first quote comes later, r finds that same quote again and equals q.
  const size_t second = n < 2 ? std::string::npos : c.find('"', 1);
  const size_t r = second == std::string::npos ? 0 : second + 1;
  if (n == 0) return {"S: No Command parameters used. Ok"};
  // A text that opens with a quote passes only if the next quote is its last character: "a b" has
  // q 1, r 5 and n 5 and passes, while "a" b has r 3 and n 5 and fails. An opening quote never
  // closed has r 0 and fails too. The second half catches a lone quote at the end, as in ab" with
  // q, r and n all 3. A text such as -r "x" meets neither test and goes on to the path check.
  if ((q == 1 && r < n) || (q > 1 && r == n)) return {"E: Probleme with Quotation of Command parameters. : " + c};
  if (q == 1 && r == n) return {"S: Command Line Quoted , ok :" + c};
  // Blanks between options are no fault, nor is the program's path (the front end quotes
  // it): only a path the front end puts in for its placeholder, unquoted, would split.
  if (HasBlank(romDir) && HasUnquotedRomDir(c))
    return {"E: Space characters have been found in your Paths ", "E: and your Command Parameters is not quoted. : " + c};
  return {"S: Command Line not Quoted , but no space detected in paths => ok :" + c};
}

// A bare name is left to the program lookup and is not tried in the studio folder. A value with a
// slash or backslash, or an absolute one, is resolved from the studio folder and accepted either
// as an existing file or through the lookup.
bool EmulatorFound(std::string_view studioFolder, std::string_view value) {
  if (value.empty()) return false;
  const bool isPath = value.find_first_of("\\/") != std::string_view::npos || IsAbsolutePathText(value);
  if (!isPath) return !win::FindProgram(value, {}).path.empty();
  const std::string path = FrontEndPath(studioFolder, value);
  return fs::FileExists(path) || !win::FindProgram(path, {}).path.empty();
}

std::vector<std::string> CheckScreenFile(std::string_view screenPath, std::string_view studioFolder) {
  const KeyLines screen = ReadKeyLines(screenPath);
  const auto key = [&screen](std::string_view name) { return GetKeyValue(screen, name); };
  const std::string templateDir = key("TEMPLATEDIR");
  // Read before the branch on the screen's kind, though only the media checks of an ordinary
  // screen use the flags.
  const LayoutFlags flags = ReadLayoutFlags(FrontEndPath(studioFolder, LayoutFileOf(templateDir)));
  std::vector<std::string> report;
  // A multi-emulator screen ends here with three warnings and its layout line, so its own
  // emulator, ROM and media keys are not checked. The comparison is exact: "yes" does not count.
  if (key("UseEnhanceList") == "YES") {
    report = {"W: This screen is a multi-emulateur Screen that uses other screen. ",
              "W: checks are performed only on layout. ", "W: You should perform checks on other screens as well."};
    report.push_back(LayoutLine(studioFolder, templateDir));
    return report;
  }
  const std::string emulator = key("MAMEEXE");
  report.push_back(EmulatorFound(studioFolder, emulator) ? "S: Emulator found :" + emulator
                                                         : "E: Emulator not found : " + emulator);

  const std::string romDir = key("ROMDIR");
  const FolderState roms = LookAtFolder(studioFolder, romDir, key("ROMEXTENSION"));
  report.push_back(FolderLine(roms, {"E: Directory for roms does not exists : ", "E: No Rom Found in ", "S: Roms Found in "},
                              romDir));

  report.push_back(LayoutLine(studioFolder, templateDir));
  for (std::string& line : CommandLineQuotingLines(key("COMMANDLINE"), romDir)) report.push_back(std::move(line));

  const std::string snapExtension = key("SNAPEXTENSION");
  for (const MediaCheck& check : kMediaChecks) {
    // Media the layout does not show is left out of the report altogether, even when its folder is
    // missing.
    if (!(flags.*check.flag)) continue;
    const std::string folder = key(check.folderKey);
    const std::string extension = check.extension ? check.extension : snapExtension;
    report.push_back(FolderLine(LookAtFolder(studioFolder, folder, extension), check.lines, folder));
  }
  if (key("HIDEEMULATORRUN") != "YES") report.push_back("W: Emulator loading is not Hidden. ");
  return report;
}

// Looks at the first character alone, in upper case; an empty line is Other.
ReportLineKind KindOfReportLine(std::string_view line) {
  if (line.starts_with('E')) return ReportLineKind::Error;
  if (line.starts_with('W')) return ReportLineKind::Warning;
  if (line.starts_with('S')) return ReportLineKind::Success;
  return ReportLineKind::Other;
}

void SaveCheckReport(std::string_view path, const std::vector<std::string>& lines) { WriteKeyLines(path, lines); }

}  // namespace ombrix::studio

// Reading and writing layout files: lines to objects, objects to lines, the line scrambling.
#include "editor/model/layout_document.h"

#include <cerrno>

#include "common/text_lines.h"
#include "common/win_text.h"
#include "editor/model/editor_error.h"
#include "editor/model/layout_keys.h"
#include "platform/fs/fs.h"

namespace ombrix::editor {
namespace {

// Default pictures of the older generation, by kind.
constexpr std::string_view kDefaultPictures[kObjectCount] = {
    "MissingSnapshot.png", "Listbkground.png", "MissingMarquee.png", "MissingMarquee.png",
    "Info.png", "Custom0.png", "MissingCustom1.png", "MissingCustom2.png", "Custom3.png",
    "Custom4.png", "Layout.png",
    "feedback1.png", "feedback2.png", "feedback3.png", "feedback4.png", "feedback5.png",
    "feedback6.png", "feedback7.png",
    "image1.png", "image2.png", "image3.png", "image4.png", "image5.png", "image6.png",
    "image7.png",
    "scrolltext1.png", "scrolltext2.png", "scrolltext3.png", "scrolltext4.png",
    "scrolltext5.png", "scrolltext6.png", "scrolltext7.png",
    "reflection.png", "reflection.png", "reflection.png", "reflection.png", "reflection.png",
    "reflection.png", "reflection.png",
};

// Lower-cases `text` into `out`, reusing its storage: byte by byte as Windows-1252, but as
// UTF-8 for a text that is UTF-8 (IsUtf8Text), which stays valid UTF-8.
void AssignLower(std::string& out, std::string_view text) {
  // `text` must not view into `out`, which is resized and overwritten while `text` is read. The
  // UTF-8 test is made only when a byte of 0x80 or more occurs, since both foldings agree on
  // ASCII, and it reads `text` because the table has already altered the bytes in `out`.
  const std::array<char, 256>& lower = LowerTable1252();
  out.resize(text.size());
  bool high = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out[i] = lower[static_cast<uint8_t>(text[i])];
    high |= static_cast<uint8_t>(text[i]) >= 0x80;
  }
  if (high && IsUtf8Text(text)) out = ToLowerUtf8(text);
}

// Trims control characters such as tab and CR along with spaces. The unsigned comparison keeps
// bytes from 0x80 up, which would be negative where char is signed.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

const char* const kOldGenerationMessage =
    "You attempt to load a layout old generation.(OmbrixFE 0.15 or below)\r The result is not "
    "warranty.\rIn the best case you will have to change font for ListText object , in the "
    "worst nothing will appear.\rIf you save the layout it will be saved as a new generation "
    "layout loadable only with OmbrixFE 0.16 or above.";

// The pieces of one descrambled line, in buffers kept from line to line: object name
// (before the first "_", lower-cased), key (from after that "_", or the start, up to the
// first "=", lower-cased) and value (after the first "=", or the whole line when it has
// none; lower-cased but for the key "defaultext", whose text is kept as written). A UTF-8
// value is lower-cased as UTF-8, any other as Windows-1252 (see AssignLower).
struct LayoutDocument::LinePieces {
  std::string object;
  std::string key;
  std::string value;

  void Split(std::string_view line) {
    // "list_font_sizex=12" gives "list", "font_sizex" and "12"; "resolutionx=640" has no object.
    // The underscore is searched for in the whole line, so "loopmp3=a_b" gives the object
    // "loopmp3=a", no key and the value "a_b".
    const std::size_t underscore = line.find('_');
    const std::size_t equals = line.find('=');
    const std::size_t keyStart = underscore == std::string_view::npos ? 0 : underscore + 1;
    AssignLower(object, underscore == std::string_view::npos ? std::string_view() : line.substr(0, underscore));
    AssignLower(key, equals != std::string_view::npos && equals > keyStart
                         ? line.substr(keyStart, equals - keyStart)
                         : std::string_view());
    const std::string_view raw = equals == std::string_view::npos ? line : line.substr(equals + 1);
    // The key has to be filled before this test, which decides how the value is stored.
    if (key == "defaultext") value.assign(raw);
    else AssignLower(value, raw);
  }
};

// `kind` indexes the table unchecked and must lie in 0 .. kObjectCount - 1.
std::string_view DefaultPicture(int kind) { return kDefaultPictures[kind]; }

LayoutDocument::LayoutDocument()
    : objects_(std::make_unique<std::array<TLayoutObject, kObjectCount>>()) {}

std::string LayoutDocument::Crypte(std::string line, uint32_t index) {
  ScrambleLine(line, LayoutShiftB(index));
  return line;
}

// `rule` must be a LayoutScrambleRule value, and `index` the line's position in its file, counted
// from 0.
std::string LayoutDocument::DeCrypte(std::string line, uint32_t index, int rule) {
  UnscrambleLine(line, LayoutShift(static_cast<LayoutScrambleRule>(rule), index));
  return line;
}

void LayoutDocument::LoadLayout(std::string_view path) {
  std::string bytes;
  const std::string native = fs::ResolvePath(path);
  errno = 0;
  if (path.empty() || !ReadFileBytes(native, bytes)) {
    throw EditorError(CannotOpenFileText(path, errno ? errno : ENOENT));
  }
  ReadLayoutBytes(bytes);
}

void LayoutDocument::ReadLayoutBytes(std::string_view bytes) {
  LayoutLines.clear();
  int rule = kRuleOld;
  bool markerSeen = false;
  uint32_t index = 0;
  ForEachTextLine(bytes, [&](std::string_view raw) {
    std::string line(raw);
    // The shift depends on the line's index, so every line counts, those before the marker too.
    // The first line is taken as it stands, and so are the others up to and including the first
    // marker; with the marker at index 0, unscrambling starts at index 1.
    if (index >= 1 && markerSeen) UnscrambleLine(line, LayoutShift(LayoutScrambleRule(rule), index));
    const std::size_t equals = line.find('=');
    const std::string_view key = std::string_view(line).substr(0, equals);
    if (equals != std::string::npos && EqualsNoCase(key, kLayoutMarkerKey)) {
      // A later marker line sets the rule again for the lines after it.
      markerSeen = true;
      rule = IsCurrentSyntaxMarker(TrimBlanks(std::string_view(line).substr(equals + 1)))
                 ? kRuleCurrent
                 : kRuleOld;
    }
    LayoutLines.push_back(std::move(line));
    ++index;
  });
  ScrambleRule = rule;
}

void LayoutDocument::SetObjectProperty(TLayoutObject& object, std::string_view objectName,
                                       std::string_view defaultPicture, std::string_view value,
                                       std::string_view key) {
  // Below kRuleCurrent every line of an object puts the default picture back before its own key is
  // stored, so swapping the two steps would overwrite a picture name the line itself carries.
  if (ScrambleRule < kRuleCurrent) object.imagefilename = std::string(defaultPicture);
  object.name = std::string(objectName);
  if (const LayoutKey* found = FindLayoutKey(key)) StoreKeyValue(object, *found, value);
}

void LayoutDocument::ApplyLine(LinePieces& pieces, std::string_view line) {
  pieces.Split(line);
  const std::string& value = pieces.value;
  const int kind = KindOfName(pieces.object);
  // The layout object is left to the block below, which renames some of its keys first.
  if (kind >= 0 && kind != kLayout) {
    SetObjectProperty(Object(kind), pieces.object, kDefaultPictures[kind], value, pieces.key);
  }
  // Resolution lines reach the layout object whatever object they name. Under kRuleOld
  // "resolutionx=800" is stored there under "width", while Header.resolutionX below still takes
  // the 800.
  const bool header = pieces.key == "resolutionx" || pieces.key == "resolutiony";
  if (pieces.object == "layout" || pieces.object == "background" || header) {
    std::string key = pieces.key;
    std::string layoutValue = value;
    if (key == "foreground") {
      key = "layer";
      layoutValue = value == "yes" ? "10" : "0";
    }
    if (ScrambleRule == kRuleOld && key == "resolutionx") key = "width";
    if (ScrambleRule == kRuleOld && key == "resolutiony") key = "height";
    SetObjectProperty(Object(kLayout), "layout", kDefaultPictures[kLayout], layoutValue, key);
  }
  // Except for "control", header values are matched by key alone. A value StrToInt refuses throws
  // out of BuildObjectsFromLines, with the lines before it applied and the list not rebuilt.
  if (pieces.key == "resolutionx") Header.resolutionX = StrToInt(value);
  if (pieces.key == "resolutiony") Header.resolutionY = StrToInt(value);
  if (pieces.key == "loopmp3") Header.loopMp3 = value;
  if (pieces.key == "color") Header.transparentColor = StrToInt(value);
  if (pieces.object == "control") Header.controlType = StrToInt(value);
}

void LayoutDocument::ResetObjects() {
  static const TLayoutObject fresh;
  // Assigns in place, so references to the objects stay valid.
  for (TLayoutObject& object : Objects()) object = fresh;
}

void LayoutDocument::BuildObjectsFromLines() {
  ResetObjects();
  // Starting values go in before the lines, which may overwrite them.
  for (int kind = 0; kind < kObjectCount; ++kind) {
    TLayoutObject& object = Object(kind);
    object.name = std::string(KindName(kind));
    object.layoutTransparentColor = 0;
    if (kind == kSnap || kind == kMarquee || kind == kCustom1 || kind == kCustom2) object.dynamik = true;
    if (kind == kListTxt || kind == kList) object.hasSelection = true;
    if (kind >= kClickZone1) object.layer = kind;
  }
  LinePieces pieces;
  for (const std::string& line : LayoutLines) ApplyLine(pieces, line);
  // Waits for the last line, because the colour line can stand anywhere in the file; the list is
  // then rebuilt from finished objects.
  ApplyTransparentColor();
  List.Rebuild(Objects());
}

void LayoutDocument::CreateDefaultObjects() {
  ResetObjects();
  for (int kind = 0; kind < kObjectCount; ++kind) {
    TLayoutObject& object = Object(kind);
    // Staggers the objects: kind 3 starts at 60, 60. The layout object gets the same treatment and
    // is put back to 0, 0 after the loop.
    object.top = object.left = 20 * kind;
    object.width = object.height = 100;
    object.nbitems = 5;
    object.layer = kind;
    object.fontname = "courrier";
    object.font_sizex = 10;
    object.font_sizey = 40;
    object.name = std::string(KindName(kind));
    object.layoutTransparentColor = 0;
    if (kind == kListTxt || kind == kList) object.hasSelection = true;
    if (kind == kMarquee || kind == kCustom1 || kind == kCustom2) object.dynamik = true;
  }
  TLayoutObject& layout = Object(kLayout);
  layout.top = layout.left = 0;
  layout.width = 640;
  layout.height = 480;
  List.Rebuild(Objects());
}

void LayoutDocument::ApplyTransparentColor() {
  for (TLayoutObject& object : Objects()) object.layoutTransparentColor = Header.transparentColor;
}

// Also collects the file names the objects use. UsedFiles is not cleared here, so each
// LayoutFileBytes or SaveLayout call appends the names again.
std::vector<std::string> LayoutDocument::BuildLayoutLines() {
  ombrix::LayoutWriter writer(Header);
  std::vector<std::string> lines = writer.Lines();
  lines.reserve(lines.size() + kObjectCount * ombrix::kLayoutPropertyCount);
  for (const TLayoutObject& object : Objects()) {
    object.WriteToStrings(lines);
    for (const std::string* file :
         {&object.imagefilename, &object.selectionfilename, &object.imagemaskfilename,
          &object.selectionmaskfilename, &object.trajectoryFile, &object.trajectoryFileenteritem,
          &object.trajectoryFileexititem, &object.trajectoryFileenteritem2,
          &object.trajectoryFileexititem2}) {
      if (!file->empty()) UsedFiles.push_back(ToLowerText(*file));
    }
  }
  UsedFiles.push_back("Layout.cfg");
  return lines;
}

std::string LayoutDocument::LayoutFileBytes() { return ScrambleLayoutLines(BuildLayoutLines()); }

void LayoutDocument::SaveLayout(std::string_view path) { WriteLayoutFile(path, BuildLayoutLines()); }

// Takes plain lines and scrambles them itself; lines already scrambled would be scrambled twice.
// An empty path fails before anything is written, with EACCES as its reason.
void LayoutDocument::WriteLayoutFile(std::string_view path, const std::vector<std::string>& lines) {
  const std::string bytes = ScrambleLayoutLines(lines);
  errno = 0;
  if (path.empty() || !WriteFileAtomically(fs::ResolvePath(path), bytes)) {
    throw EditorError(CannotCreateFileText(path, errno ? errno : EACCES));
  }
}

// Keeps the final separator of either kind: "a\b/c.cfg" gives "a\b/", and a bare "c.cfg" gives an
// empty text.
std::string FolderOfPath(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string AbsoluteLayoutPath(std::string_view path) {
  // A ':' as the second character counts as a drive, so "C:x.cfg" is returned unchanged, while
  // "\x.cfg" is joined to the current folder. An empty path stays empty, which LoadLayout then
  // refuses.
  const bool drive = path.size() >= 2 && path[1] == ':';
  if (path.empty() || path[0] == '/' || drive) return std::string(path);
  return fs::GetCurrentFolder() + "/" + std::string(path);
}

}  // namespace ombrix::editor

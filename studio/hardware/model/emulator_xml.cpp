// The emulator's XML game list, read as text lines by a scanner that looks only at the
// tags of the lines it needs.
#include "studio/hardware/model/emulator_xml.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>

#include "common/win_text.h"
#include "platform/fs/fs.h"
#include "studio/model/file_error.h"
#include "studio/model/key_value_file.h"

namespace ombrix::hardware {
namespace {

// Turns the emulator's game list into game names and input records, without parsing XML as such.
// The readers below pass text to ScanBlock, which finds lines holding a wanted tag and hands each
// of them once to a Scanner. The Scanner carries the current game and input from line to line,
// also across block borders, so lines must reach it in file order. ResolveGameControls then turns
// one finished record into numbers and a control type; it needs the whole list read first, because
// a single control line anywhere decides which form applies.
constexpr unsigned kGame = 1, kInput = 2, kControl = 4, kGameEnd = 8;

// True when the bytes at `p` (before `end`) begin with the lower-case `word`, any case.
bool BeginsWith(const char* p, const char* end, std::string_view word) {
  if (static_cast<size_t>(end - p) < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    char c = p[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c != word[i]) return false;
  }
  return true;
}

// The tag that begins right after a "<" at `p`.
unsigned TagAt(const char* p, const char* end) {
  if (p >= end) return 0;
  // Setting bit 0x20 lowers an ASCII letter and leaves "/" as it is, so one switch serves both
  // cases.
  switch (p[0] | 0x20) {
    case 'g': return BeginsWith(p, end, "game") ? kGame : 0;
    case 'm': return BeginsWith(p, end, "machine") ? kGame : 0;
    case 'i': return BeginsWith(p, end, "input") ? kInput : 0;
    case 'c': return BeginsWith(p, end, "control") ? kControl : 0;
    case '/':
      return BeginsWith(p, end, "/game") || BeginsWith(p, end, "/machine") ? kGameEnd : 0;
    default: return 0;
  }
}

// The tags of a line are joined into one mask, because a line may hold several; Scanner::Line then
// acts on the strongest, game before input before control before game end.
unsigned TagsOfLine(const char* begin, const char* end) {
  unsigned tags = 0;
  for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '<', end - p)));)
    tags |= TagAt(++p, end);
  return tags;
}

// The value of NAME="..." when the line holds it; empty otherwise.
std::string_view ExactAttribute(std::string_view line, std::string_view name) {
  std::string key(name);
  key += "=\"";
  const size_t at = line.find(key);
  if (at == std::string_view::npos) return {};
  const size_t start = at + key.size();
  const size_t close = line.find('"', start);
  if (close == std::string_view::npos) return {};
  return line.substr(start, close - start);
}

// Type "joy" with ways "8" gives "joy8way", and "doublejoy" with "vertical2" gives
// "vdoublejoy2way". A joystick with other ways keeps its bare type, which ControlTypeHasDirections
// does not accept.
std::string TypeWithWays(std::string_view type, std::string_view ways) {
  std::string out(type);
  if (!type.ends_with("joy")) return out;
  if (ways == "2" || ways == "4" || ways == "8") return out + std::string(ways) + "way";
  if (ways == "vertical2") return "v" + out + "2way";
  return out;
}

class Scanner {
 public:
  explicit Scanner(EmulatorXmlList& list) : list_(list) {}

  void Line(std::string_view raw, unsigned tags) {
    const std::string line = ToLower1252(raw);
    if (tags & kGame) {
      const size_t at = line.find("name=");
      std::string name;
      // The 6 skips "name=" and its quote, and the size test keeps substr within the line. In
      // <game name="pacman"> `at` is 6, the name starts at 12 and the closing quote is at 18, so
      // 18 - 6 - 6 = 6 characters are taken. Without a closing quote the rest of the line is the
      // name.
      if (at != std::string::npos && at + 6 <= line.size()) {
        const size_t close = line.find('"', at + 6);
        name = line.substr(at + 6, close == std::string::npos ? std::string::npos : close - at - 6);
      }
      list_.games.push_back(name);
      game_ = std::move(name);
      // Control lines before this game's own input line must not be added to the previous game's
      // input.
      input_ = -1;
    } else if (tags & kInput) {
      const std::string trimmed = studio::TrimBlanks(line);
      XmlGameInput input;
      input.game = game_;
      input.players = XmlAttribute(trimmed, "players");
      input.coins = XmlAttribute(trimmed, "coins");
      input.buttons = XmlAttribute(trimmed, "buttons");
      // Has to be tested apart from the value: on a line with players="2" and no buttons,
      // XmlAttribute gives "2" for the buttons too.
      input.lineHasButtons = trimmed.find("buttons=\"") != std::string::npos;
      input.control = XmlAttribute(trimmed, "control");
      list_.inputs.push_back(std::move(input));
      // An index and not a pointer, since a later push_back may move the records.
      input_ = static_cast<long>(list_.inputs.size()) - 1;
    } else if (tags & kControl) {
      list_.hasControlLines = true;
      if (input_ < 0) return;
      XmlGameInput& input = list_.inputs[static_cast<size_t>(input_)];
      // The first control, until one that lights directions follows it.
      const bool first = input.controlLines++ == 0;
      // With controls "lightgun", "joy" ways 8 and "paddle", the first sets "lightgun", the second
      // replaces it by "joy8way" and the third is passed over. A later control without directions
      // never replaces the first.
      if (first || !ControlTypeHasDirections(input.controlType)) {
        std::string type = TypeWithWays(ExactAttribute(line, "type"), ExactAttribute(line, "ways"));
        if (first || ControlTypeHasDirections(type)) input.controlType = std::move(type);
      }
      const std::string_view buttons = ExactAttribute(line, "buttons");
      if (buttons.empty()) return;
      int value = 0;
      const auto [end, ec] = std::from_chars(buttons.data(), buttons.data() + buttons.size(), value);
      // The whole text must be a number that fits an int. The first text that fails is kept
      // instead of raising here, so the error comes only if this input is resolved and its buttons
      // are needed.
      if (ec != std::errc() || end != buttons.data() + buttons.size()) {
        if (input.badButtons.empty()) input.badButtons = buttons;
      } else if (value > input.maxButtons) {
        input.maxButtons = value;
      }
    } else if (tags & kGameEnd) {
      input_ = -1;
    }
  }

 private:
  EmulatorXmlList& list_;
  std::string game_;
  long input_ = -1;  // the current game's input line, -1 before it
};

// Scans the complete lines of [data, data + size): the whole of it when `final`, else up to
// its last line end. Returns the bytes consumed.
size_t ScanBlock(const char* data, size_t size, bool final, Scanner& scanner) {
  const char* end = data + size;
  // Without a line end nothing is consumed and the caller must bring more bytes. Stopping after
  // the last line end also means that no tag is cut in two at a block border.
  if (!final) {
    const void* lastLf = ::memrchr(data, '\n', size);
    if (!lastLf) return 0;
    end = static_cast<const char*>(lastLf) + 1;
  }
  const char* lineStart = data;
  for (const char* p = data; p < end;) {
    const char* lt = static_cast<const char*>(std::memchr(p, '<', end - p));
    if (!lt) break;
    if (TagAt(lt + 1, end) == 0) {
      p = lt + 1;
      continue;
    }
    // Tags of no interest do not move lineStart, so the start of this line is searched backwards
    // from the tag, no further than the end of the last line handed over.
    const void* before = ::memrchr(lineStart, '\n', lt - lineStart);
    const char* begin = before ? static_cast<const char*>(before) + 1 : lineStart;
    const char* lineEnd = static_cast<const char*>(std::memchr(lt, '\n', end - lt));
    if (!lineEnd) lineEnd = end;
    const char* textEnd = lineEnd;
    if (textEnd > begin && textEnd[-1] == '\r') --textEnd;
    scanner.Line(std::string_view(begin, static_cast<size_t>(textEnd - begin)), TagsOfLine(begin, textEnd));
    // The scan goes on after the whole line, since TagsOfLine has already gathered its other tags.
    p = lineStart = lineEnd + 1;
  }
  return static_cast<size_t>(end - data);
}

}  // namespace

bool ControlTypeHasDirections(std::string_view type) {
  for (std::string_view t : {"joy2way", "joy4way", "joy8way", "vjoy2way", "doublejoy2way", "doublejoy4way",
                             "doublejoy8way", "vdoublejoy2way", "stick", "trackball", "paddle", "wheel"})
    if (type == t) return true;
  return false;
}

std::string XmlAttribute(std::string_view line, std::string_view name) {
  std::string key(name);
  key += "=\"";
  size_t start, close;
  if (const size_t at = line.find(key); at != std::string_view::npos) {
    start = at + key.size();
  } else {
    const size_t first = line.find('"');
    if (first == std::string_view::npos) return {};
    start = first + 1;
  }
  close = line.find('"', start);
  if (close == std::string_view::npos) return {};
  return std::string(line.substr(start, close - start));
}

void ReadEmulatorXmlText(std::string_view text, EmulatorXmlList& list) {
  list = {};
  Scanner scanner(list);
  ScanBlock(text.data(), text.size(), true, scanner);
}

void ReadEmulatorXmlFrom(const std::function<size_t(char*, size_t)>& read, EmulatorXmlList& list,
                         size_t blockSize) {
  list = {};
  Scanner scanner(list);
  std::vector<char> buffer(std::max<size_t>(blockSize, 1));
  size_t held = 0;
  for (;;) {
    // The buffer is full here only when the last scan found no complete line. Growing it also
    // keeps the read size above 0; a read of 0 bytes would be taken for the end of the source.
    if (held == buffer.size()) buffer.resize(buffer.size() * 2);  // a line longer than the buffer
    const size_t got = read(buffer.data() + held, buffer.size() - held);
    const bool final = got == 0;
    held += got;
    // The last call has no new bytes, but scans what is held as final, so a last line without a
    // line end still counts.
    const size_t used = ScanBlock(buffer.data(), held, final, scanner);
    if (final) break;
    // The unfinished line moves to the front, where the next block continues it; memmove because
    // the two ranges can overlap.
    std::memmove(buffer.data(), buffer.data() + used, held - used);
    held -= used;
  }
}

bool ReadEmulatorXml(std::string_view path, EmulatorXmlList& list) {
  list = {};
  std::unique_ptr<FILE, int (*)(FILE*)> file(fs::OpenFile(path, "rb"), &std::fclose);
  if (!file) return false;
  ReadEmulatorXmlFrom([&](char* to, size_t size) { return std::fread(to, 1, size, file.get()); }, list);
  return true;
}

GameControls ResolveGameControls(const XmlGameInput& input, bool listHasControlLines) {
  GameControls controls;
  controls.coins = studio::StudioStrToInt(input.coins);
  controls.players = studio::StudioStrToInt(input.players);
  if (listHasControlLines) {
    if (input.lineHasButtons) {
      controls.buttons = studio::StudioStrToInt(input.buttons);
    } else {
      // Converted only for the ConversionError it can raise; the value is not used.
      if (!input.badButtons.empty()) studio::StudioStrToInt(input.badButtons);
      controls.buttons = input.maxButtons;
    }
    controls.type = input.controlType;
  } else {
    controls.buttons = studio::StudioStrToInt(input.buttons);
    controls.type = input.control;
  }
  return controls;
}

}  // namespace ombrix::hardware

// Game information (".info" files, "$INFO" sections of ".dat" files) and whole text files.
#include "common/win_text.h"
#include "frontend/config/config_text.h"
#include "frontend/config/front_end_config.h"
#include "platform/fs/fs.h"

namespace {

// Turns game information and text files into strings or display lines. Each reader loads the whole
// file through ReadIfReadable, then walks it line by line, and an unreadable file gives an empty
// result without a message box. ReadGameInfo also keeps state between lines, to collect just the
// section that names the wanted game.
bool ReadIfReadable(std::string_view path, std::string& bytes) {
  return ombrix::fs::IsFileReadable(path) && config_text::ReadWholeFile(path, bytes);
}

constexpr size_t kInfoPieceLength = 60;

// True when the upper-case line names the upper-case game as a whole name: one of the
// line's pieces between "=" and "," (blanks and tabs around it dropped) equals it. So
// "$INFO=PACMAN,MSPACMAN," names PACMAN and MSPACMAN but not PAC; no line names "".
bool NamesGame(std::string_view upperLine, std::string_view upperGame) {
  if (upperGame.empty()) return false;
  size_t start = 0;
  // The bound is inclusive so that an empty last piece, as after a closing comma, is still
  // visited; start then becomes size + 1 and the loop ends.
  while (start <= upperLine.size()) {
    size_t end = upperLine.find_first_of("=,", start);
    if (end == std::string_view::npos) end = upperLine.size();
    std::string_view piece = upperLine.substr(start, end - start);
    const size_t first = piece.find_first_not_of(" \t");
    if (first != std::string_view::npos) {
      piece = piece.substr(first, piece.find_last_not_of(" \t") - first + 1);
      if (piece == upperGame) return true;
    }
    start = end + 1;
  }
  return false;
}

}  // namespace

std::string FrontEndConfig::ReadKeyValueFile(std::string_view path) {
  std::string bytes, summary;
  if (!ReadIfReadable(path, bytes)) return summary;
  config_text::ForEachLine(bytes, [&](std::string_view line) {
    if (config_text::IsComment(line)) return;
    // "a=b=c" becomes " a:b=c", and a line "abc" without "=" becomes " abc:abc".
    const config_text::KeyValue kv = config_text::SplitAtEquals(line);
    summary += ' ';
    summary += kv.key;
    summary += ':';
    summary += kv.value;
  });
  return summary;
}

bool FrontEndConfig::ReadGameInfo(std::string_view path, std::string_view game) {
  GameInfoLines.clear();
  std::string bytes;
  if (!ReadIfReadable(path, bytes)) return false;
  const std::string upperGame = ombrix::ToUpper1252(game);
  std::string upper;
  bool inSection = false, done = false;
  config_text::ForEachLine(bytes, [&](std::string_view line) {
    // The callback cannot stop the walk, so once the section is over the remaining lines are
    // passed over here.
    if (done) return;
    config_text::UpperInto(upper, line);
    const bool marker = upper.find("$INFO") != std::string::npos;
    if (!inSection) {
      inSection = marker && NamesGame(upper, upperGame);
      return;
    }
    // Any further $INFO line ends the section, even one naming the same game, so the first
    // matching section alone is used.
    if (marker) {
      done = true;
      return;
    }
    // Other "$" lines are dropped but do not end the section.
    if (line.starts_with('$')) return;
    // The cutting loop adds nothing for an empty line, so blank lines are stored here to keep the
    // paragraphs apart.
    if (line.empty()) {
      GameInfoLines.emplace_back();
      return;
    }
    // A line of 130 bytes gives entries of 60, 60 and 10.
    for (size_t at = 0; at < line.size(); at += kInfoPieceLength)
      GameInfoLines.emplace_back(line.substr(at, kInfoPieceLength));
  });
  if (GameInfoLines.empty())
    GameInfoLines.push_back("No information found for this game :" + upperGame);
  return true;
}

std::string FrontEndConfig::ReadTextFile(std::string_view path) {
  std::string bytes, text;
  if (!ReadIfReadable(path, bytes)) return text;
  // An estimate only: 1600 bytes reserve 102 more for the added carriage returns, and the string
  // still grows if the lines are very short.
  text.reserve(bytes.size() + bytes.size() / 16 + 2);
  config_text::ForEachLine(bytes, [&](std::string_view line) {
    text += line;
    text += "\r\n";
  });
  return text;
}

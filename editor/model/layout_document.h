// A layout as the editor holds it: the 39 objects, the layout-wide values, the lines of the
// file last read, and the reading and writing of layout files of both generations.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/layout_scramble.h"
#include "common/layout_writer.h"
#include "editor/model/layout_object.h"
#include "editor/model/object_list.h"

namespace ombrix::editor {

// Scrambling rules by the numbers the editor keeps in ScrambleRule.
inline constexpr int kRuleOld = 1;      // the older scrambled or plain generation
inline constexpr int kRuleCurrent = 2;  // what the editor writes

// The message shown after reading a file of the older generation ("\r" line breaks).
extern const char* const kOldGenerationMessage;

// The default picture that the load step gives the objects of a kind in an older layout.
std::string_view DefaultPicture(int kind);

class LayoutDocument {
 public:
  LayoutDocument();

  // The objects by kind. Each of BuildObjectsFromLines and CreateDefaultObjects starts
  // them all again from the constructor's values.
  std::array<TLayoutObject, kObjectCount>& Objects() { return *objects_; }
  const std::array<TLayoutObject, kObjectCount>& Objects() const { return *objects_; }
  TLayoutObject& Object(int kind) { return (*objects_)[kind]; }
  const TLayoutObject& Object(int kind) const { return (*objects_)[kind]; }

  ObjectList List;                      // the object list by layer
  std::vector<std::string> LayoutLines;  // the lines of the last file read, descrambled
  ombrix::LayoutHeader Header;          // ResolutionX, ResolutionY, LoopMp3, TransparentColor, ControlType
  int ScrambleRule = kRuleCurrent;
  std::vector<std::string> UsedFiles;   // grows with each save (lower-cased file names)

  // Reads `path` (found without regard to case) into LayoutLines and sets ScrambleRule.
  // Throws EditorError with the system's text when the file cannot be read. Objects are
  // not touched.
  void LoadLayout(std::string_view path);

  // LoadLayout on the bytes of a file.
  void ReadLayoutBytes(std::string_view bytes);

  // True after LoadLayout read a file of the older generation (ScrambleRule 1).
  bool IsOldGeneration() const { return ScrambleRule < kRuleCurrent; }

  // Makes 39 new objects and applies LayoutLines to them and to the header values, then
  // rebuilds the object list. Throws EditorError at the first value that does not convert
  // (the objects then keep what was applied so far).
  void BuildObjectsFromLines();

  // Applies one key/value pair (key lower-cased) to one object.
  void SetObjectProperty(TLayoutObject& object, std::string_view objectName,
                         std::string_view defaultPicture, std::string_view value,
                         std::string_view key);

  // The 39 objects of a new layout on the diagonal, all hidden; rebuilds the object list.
  // The header values are kept.
  void CreateDefaultObjects();

  // The plain lines of the file SaveLayout writes: the marker, the five header lines and
  // 39 x 98 object lines (3,828 in all). Adds the object's file names to UsedFiles.
  std::vector<std::string> BuildLayoutLines();

  // The bytes SaveLayout writes: line 0 plain, every later line scrambled, CR LF after each.
  std::string LayoutFileBytes();

  // Writes the layout to `path` (scrambled, CR LF after every line, replacing any file
  // there, through a temporary file). Throws EditorError when it cannot be written.
  void SaveLayout(std::string_view path);
  // The writing step of SaveLayout for lines BuildLayoutLines made.
  static void WriteLayoutFile(std::string_view path, const std::vector<std::string>& lines);

  // Every object's layoutTransparentColor becomes the layout's transparent colour.
  void ApplyTransparentColor();

  // The line scrambling: Crypte always applies the current rule; DeCrypte undoes `rule`.
  static std::string Crypte(std::string line, uint32_t index);
  static std::string DeCrypte(std::string line, uint32_t index, int rule);

 private:
  struct LinePieces;
  void ApplyLine(LinePieces& pieces, std::string_view line);
  void ResetObjects();

  std::unique_ptr<std::array<TLayoutObject, kObjectCount>> objects_;
};

// The folder part of a layout file's path, with the separator that ends it.
std::string FolderOfPath(std::string_view path);

// `path` as it stays valid once another folder is made current: a relative path (neither
// "/" first nor a drive letter) joined to the current folder; any other path as it is.
std::string AbsoluteLayoutPath(std::string_view path);

}  // namespace ombrix::editor

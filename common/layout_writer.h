// Writer of current-syntax layout files: marker line, header lines, object lines scrambled
// by rule B. Also the object names and the 98 property keys in the order the editor writes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

inline constexpr int kLayoutObjectCount = 39;
inline constexpr int kLayoutPropertyCount = 98;

// Object names by kind (0 snap ... 38 reflection7), lower case.
extern const std::string_view kLayoutObjectNames[kLayoutObjectCount];

// The 98 property keys of an object, in writing order, spelled as the editor writes them
// ("hasSelection", "trajectoryreplicationIndex", "trajectoryFile"...); readers compare
// them after lower-casing.
extern const std::string_view kLayoutPropertyKeys[kLayoutPropertyCount];

// The five header values of a layout.
struct LayoutHeader {
  int32_t resolutionX = 640;
  int32_t resolutionY = 480;
  std::string loopMp3 = "YES";
  int32_t transparentColor = 0;  // 0xBBGGRR
  int32_t controlType = 1;       // 1 Up/Down, 2 Left/Right
};

// Collects the plain lines of a layout: the marker line and the five header lines first,
// then the lines added, in order.
class LayoutWriter {
 public:
  explicit LayoutWriter(const LayoutHeader& header);

  // Appends "object_key=value".
  void AddProperty(std::string_view object, std::string_view key, std::string_view value);
  void AddProperty(std::string_view object, std::string_view key, int32_t value);
  // Appends the lines that make `object` a visible zone: "visible" -1, then "layer",
  // "left", "top", "width" and "height" with these values.
  void AddZone(std::string_view object, int32_t layer, int32_t left, int32_t top, int32_t width,
               int32_t height);
  // Appends a whole line as it is.
  void AddLine(std::string_view line);

  // The plain lines, marker line first.
  const std::vector<std::string>& Lines() const { return lines_; }

  // The file's bytes: line 0 plain, every later line scrambled by rule B, each line
  // followed by CR LF. A byte that the scrambled line could not hold (see
  // IsUnstorableInLineB: only control bytes) is written as a blank.
  std::string FileBytes() const;

  // Writes FileBytes whole to `nativePath` (temporary file, then rename). False on failure.
  bool WriteFile(const std::string& nativePath) const;

 private:
  std::vector<std::string> lines_;
};

// FileBytes for any list of plain lines whose line 0 is the marker line.
std::string ScrambleLayoutLines(const std::vector<std::string>& lines);

}  // namespace ombrix

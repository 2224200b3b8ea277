// Fixtures for layout tests.
#include "tests/layout/layout_test_files.h"

#include <fstream>
#include <functional>
#include <map>
#include <unistd.h>

namespace layout_test {

// Gives layout tests a private folder on disk and turns a layout item into the property lines of a
// layout. The folder object creates a unique directory, writes files into it and deletes it when
// it goes out of scope, so files must be used while it lives. For layouts, AddItemLines walks the
// shared key list, asks PropertyValue for the text of each key and hands the pair to the writer.
TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ombrix-layout-XXXXXX").string();
  // mkdtemp replaces the six X characters inside the string itself, so the pattern holds the real
  // folder name once the call succeeds. On failure the path stays empty, which the destructor
  // tests for.
  path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload reports failure through ec and not by throwing a filesystem error,
  // which matters in a destructor. An empty path means that no folder was made, so there is
  // nothing to remove.
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const {
  const std::string full = File(name);
  // Binary mode keeps \r\n and other bytes exactly as given. The stream is a temporary, so it is
  // flushed and closed at the end of this statement, before the caller gets the path. An existing
  // file of that name is replaced.
  std::ofstream(full, std::ios::binary) << bytes;
  return full;
}

// Looks the key up in a table of small functions that each read one field, and turns numbers into
// decimal text. A key that is not in the table gives "?".
std::string PropertyValue(const LayoutItem& item, std::string_view key) {
  using Getter = std::function<std::string(const LayoutItem&)>;
// The macro argument serves both as the key text and as the field name, so it fits only where the
// two are spelled alike. Keys such as trajectoryFile, whose field is trajectoryfile, have their
// own entries, while hasSelection and videosound read no field and give "0".
#define INT_KEY(name) {#name, [](const LayoutItem& i) { return std::to_string(i.name); }}
#define TEXT_KEY(name) {#name, [](const LayoutItem& i) { return i.name; }}
  // Built once, on the first call. The keys are views of string literals, which last as long as
  // the program, so the views stay valid.
  static const std::map<std::string_view, Getter> getters = {
      TEXT_KEY(imagefilename), TEXT_KEY(selectionfilename), INT_KEY(top), INT_KEY(left),
      INT_KEY(width), INT_KEY(height), INT_KEY(srctop), INT_KEY(srcleft), INT_KEY(srcwidth),
      INT_KEY(srcheight), TEXT_KEY(text), INT_KEY(nbitems), INT_KEY(font_sizex),
      INT_KEY(font_sizey), INT_KEY(alpha), INT_KEY(alphaselection), INT_KEY(font_color),
      INT_KEY(visible), INT_KEY(speed), INT_KEY(scroll), INT_KEY(layer), INT_KEY(dynamik),
      {"hasSelection", [](const LayoutItem&) { return std::string("0"); }},
      INT_KEY(selectionpos), INT_KEY(fixselection), INT_KEY(selectionforeground),
      INT_KEY(offset), INT_KEY(includeoffset), INT_KEY(includehorizontaloffset),
      TEXT_KEY(dynamicoffset), TEXT_KEY(imagemaskfilename), TEXT_KEY(selectionmaskfilename),
      INT_KEY(useselectionmask), INT_KEY(useimagemask), TEXT_KEY(fontname),
      INT_KEY(listfreemode), TEXT_KEY(listitemspositions), TEXT_KEY(textalign),
      INT_KEY(listfontdef), TEXT_KEY(listfontdefinitions), TEXT_KEY(action),
      INT_KEY(listalphadef), TEXT_KEY(listalphadefinitions), INT_KEY(displayevent),
      INT_KEY(nbcharbyrow), INT_KEY(bitmapfontwitdth), INT_KEY(bitmapfontheight),
      TEXT_KEY(defaultext), TEXT_KEY(datfile), INT_KEY(txtscrollspeed), INT_KEY(blink),
      INT_KEY(visibleblink), INT_KEY(hiddenblink), INT_KEY(usetrajectory),
      INT_KEY(trajectoryonepass), INT_KEY(trajectoryignoreresize),
      INT_KEY(trajectorystartindex), INT_KEY(trajectoryreplication),
      {"trajectoryreplicationIndex",
       [](const LayoutItem& i) { return std::to_string(i.trajectoryreplicationindex); }},
      {"trajectoryFile", [](const LayoutItem& i) { return i.trajectoryfile; }},
      INT_KEY(trajectorydelay), INT_KEY(trajectoryxtoadd), INT_KEY(trajectoryytoadd),
      INT_KEY(usetrajectoryenteritem), INT_KEY(trajectoryignoreresizeenteritem),
      {"trajectoryFileenteritem", [](const LayoutItem& i) { return i.trajectoryfileenteritem; }},
      INT_KEY(trajectorydelayenteritem), INT_KEY(usetrajectoryexititem),
      INT_KEY(trajectoryignoreresizeexititem),
      {"trajectoryFileexititem", [](const LayoutItem& i) { return i.trajectoryfileexititem; }},
      INT_KEY(trajectorydelayexititem), INT_KEY(usetrajectoryenteritem2),
      INT_KEY(trajectoryignoreresizeenteritem2),
      {"trajectoryFileenteritem2",
       [](const LayoutItem& i) { return i.trajectoryfileenteritem2; }},
      INT_KEY(trajectorydelayenteritem2), INT_KEY(usetrajectoryexititem2),
      INT_KEY(trajectoryignoreresizeexititem2),
      {"trajectoryFileexititem2", [](const LayoutItem& i) { return i.trajectoryfileexititem2; }},
      INT_KEY(trajectorydelayexititem2), INT_KEY(txtscrolldelay), INT_KEY(scrolldelay),
      {"videosound", [](const LayoutItem&) { return std::string("0"); }},
      INT_KEY(usetransparentcolor), INT_KEY(listhseloffset), INT_KEY(listvseloffset),
      INT_KEY(listrseloffset), INT_KEY(listbseloffset), INT_KEY(mirrored), INT_KEY(flipped),
      INT_KEY(gradualmask), INT_KEY(angle), INT_KEY(videorunonce), INT_KEY(frame_around),
      INT_KEY(frame_width), INT_KEY(frame_color), INT_KEY(usedifffontsizeforsel),
      INT_KEY(sel_font_color), INT_KEY(sel_font_size_diff),
  };
#undef INT_KEY
#undef TEXT_KEY
  const auto it = getters.find(key);
  return it == getters.end() ? std::string("?") : it->second(item);
}

// Lines are added in the order of kLayoutPropertyKeys, not in the order of the getter table. The
// kind indexes the object names directly, so it must lie between 0 and kLayoutObjectCount - 1.
void AddItemLines(ombrix::LayoutWriter& writer, int kind, const LayoutItem& item) {
  for (std::string_view key : ombrix::kLayoutPropertyKeys) {
    writer.AddProperty(ombrix::kLayoutObjectNames[kind], key, PropertyValue(item, key));
  }
}

}  // namespace layout_test

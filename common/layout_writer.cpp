// Writer of current-syntax layout files.
#include "common/layout_writer.h"

#include "common/layout_scramble.h"
#include "common/text_lines.h"

namespace ombrix {

// The position is the object's kind number, so the order is part of the contract. The array size
// is fixed by the count: a name too many does not compile, but a missing one leaves an empty view
// at the end without any message.
const std::string_view kLayoutObjectNames[kLayoutObjectCount] = {
    "snap",        "listtxt",     "list",        "marquee",     "info",
    "custom0",     "custom1",     "custom2",     "custom3",     "custom4",
    "layout",      "clickzone1",  "clickzone2",  "clickzone3",  "clickzone4",
    "clickzone5",  "clickzone6",  "clickzone7",  "image1",      "image2",
    "image3",      "image4",      "image5",      "image6",      "image7",
    "scrolltext1", "scrolltext2", "scrolltext3", "scrolltext4", "scrolltext5",
    "scrolltext6", "scrolltext7", "reflection1", "reflection2", "reflection3",
    "reflection4", "reflection5", "reflection6", "reflection7",
};

// The position gives the writing order. AddProperty copies the key it is given letter for letter,
// so a change of spelling or case here changes the files made from this table. As with the object
// names, a key left out would show only as an empty last entry.
const std::string_view kLayoutPropertyKeys[kLayoutPropertyCount] = {
    "imagefilename", "selectionfilename", "top", "left", "width", "height", "srctop",
    "srcleft", "srcwidth", "srcheight", "text", "nbitems", "font_sizex", "font_sizey",
    "alpha", "alphaselection", "font_color", "visible", "speed", "scroll", "layer",
    "dynamik", "hasSelection", "selectionpos", "fixselection", "selectionforeground",
    "offset", "includeoffset", "includehorizontaloffset", "dynamicoffset",
    "imagemaskfilename", "selectionmaskfilename", "useselectionmask", "useimagemask",
    "fontname", "listfreemode", "listitemspositions", "textalign", "listfontdef",
    "listfontdefinitions", "action", "listalphadef", "listalphadefinitions",
    "displayevent", "nbcharbyrow", "bitmapfontwitdth", "bitmapfontheight", "defaultext",
    "datfile", "txtscrollspeed", "blink", "visibleblink", "hiddenblink", "usetrajectory",
    "trajectoryonepass", "trajectoryignoreresize", "trajectorystartindex",
    "trajectoryreplication", "trajectoryreplicationIndex", "trajectoryFile",
    "trajectorydelay", "trajectoryxtoadd", "trajectoryytoadd", "usetrajectoryenteritem",
    "trajectoryignoreresizeenteritem", "trajectoryFileenteritem",
    "trajectorydelayenteritem", "usetrajectoryexititem", "trajectoryignoreresizeexititem",
    "trajectoryFileexititem", "trajectorydelayexititem", "usetrajectoryenteritem2",
    "trajectoryignoreresizeenteritem2", "trajectoryFileenteritem2",
    "trajectorydelayenteritem2", "usetrajectoryexititem2",
    "trajectoryignoreresizeexititem2", "trajectoryFileexititem2",
    "trajectorydelayexititem2", "txtscrolldelay", "scrolldelay", "videosound",
    "usetransparentcolor", "listhseloffset", "listvseloffset", "listrseloffset",
    "listbseloffset", "mirrored", "flipped", "gradualmask", "angle", "videorunonce",
    "frame_around", "frame_width", "frame_color", "usedifffontsizeforsel",
    "sel_font_color", "sel_font_size_diff",
};

LayoutWriter::LayoutWriter(const LayoutHeader& header) {
  // Room for a full layout: 1 + 5 + 39 * 98 = 3828 lines. It is only a reservation; a longer list
  // still grows.
  lines_.reserve(1 + 5 + kLayoutObjectCount * kLayoutPropertyCount);
  // This has to be the first line pushed. ScrambleLayoutLines leaves index 0 plain and takes the
  // shift of the others from their index, so a line put before it would move the marker into the
  // scrambled part.
  lines_.push_back(std::string(kLayoutMarkerKey) + "=" + std::string(kLayoutMarkerValue));
  lines_.push_back("RESOLUTIONX=" + std::to_string(header.resolutionX));
  lines_.push_back("RESOLUTIONY=" + std::to_string(header.resolutionY));
  lines_.push_back("LOOPMP3=" + header.loopMp3);
  // The colour goes out in decimal: 0x0000FF is written as 255.
  lines_.push_back("Transparent_color=" + std::to_string(header.transparentColor));
  lines_.push_back("Control_type=" + std::to_string(header.controlType));
}

void LayoutWriter::AddProperty(std::string_view object, std::string_view key,
                               std::string_view value) {
  std::string line;
  // The 2 stands for "_" and "=": "image1", "top" and "5" make "image1_top=5", 6 + 3 + 1 + 2 = 12
  // bytes.
  line.reserve(object.size() + key.size() + value.size() + 2);
  line.append(object).append("_").append(key).append("=").append(value);
  lines_.push_back(std::move(line));
}

void LayoutWriter::AddProperty(std::string_view object, std::string_view key, int32_t value) {
  // The std::string converts to a string_view, which selects the text overload above; the
  // temporary lives until that call has copied it.
  AddProperty(object, key, std::to_string(value));
}

void LayoutWriter::AddZone(std::string_view object, int32_t layer, int32_t left, int32_t top,
                           int32_t width, int32_t height) {
  AddProperty(object, "visible", -1);
  AddProperty(object, "layer", layer);
  AddProperty(object, "left", left);
  AddProperty(object, "top", top);
  AddProperty(object, "width", width);
  AddProperty(object, "height", height);
}

void LayoutWriter::AddLine(std::string_view line) { lines_.emplace_back(line); }

// The scrambled bytes are built anew on each call and the stored lines stay plain, so more lines
// can be added afterwards and the file written again.
std::string LayoutWriter::FileBytes() const { return ScrambleLayoutLines(lines_); }

bool LayoutWriter::WriteFile(const std::string& nativePath) const {
  return WriteFileAtomically(nativePath, FileBytes());
}

std::string ScrambleLayoutLines(const std::vector<std::string>& lines) {
  std::size_t total = 0;
  // Scrambling turns one byte into one byte, so the line sizes plus 2 for CR LF give the exact
  // output size.
  for (const std::string& line : lines) total += line.size() + 2;
  std::string out;
  out.reserve(total);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    if (n == 0) {
      out.append(lines[0]);
    } else {
      // IsUnstorableInLineB, with the line's shift taken once.
      const uint8_t shift = LayoutShiftB(static_cast<uint32_t>(n));
      const uint8_t blank = static_cast<uint8_t>(' ' + shift);
      const std::size_t start = out.size();
      out.resize(start + lines[n].size());
      // Taken after the resize, because growing the string may move its buffer.
      char* to = out.data() + start;
      for (char c : lines[n]) {
        const uint8_t stored = static_cast<uint8_t>(static_cast<uint8_t>(c) + shift);
        const bool unstorable = stored == 0 || stored == '\n' || stored == '\r' || stored == 0x1A;
        *to++ = static_cast<char>(unstorable ? blank : stored);
      }
    }
    // The line end stays unscrambled, after the last line too, so a reader can split the file into
    // lines before it knows their shifts.
    out.append("\r\n");
  }
  return out;
}

}  // namespace ombrix

// The layout map behind TLayoutMapDlg: the screen's ".layoutmap" (lines `game "sub-layout"`,
// in the quoted key/value form the front end reads), which gives games a sub-folder of the
// screen's layout folder as their layout. The rows are the file's lines as text, or, when
// there is no map yet, one row per ROM file mapping each game to the sub-layout of its own
// name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "studio/model/user_prompts.h"

namespace ombrix::studio {

// A row's game: its text before the first double quote, trimmed. Its sub-layout: the text
// between the first double quote and the row's last character, trimmed.
std::string LayoutMapRowGame(std::string_view row);
std::string LayoutMapRowSubLayout(std::string_view row);

class LayoutMapEditor {
 public:
  void Setup(std::string_view screenFile, std::string_view screenName, std::string_view projectFolder,
             std::string_view studioFolder);

  // Fills the dialog. False, after "The Layout(skin) associated to this screen does not
  // contain "sub layout". Mapping is not possible for that kind of layout.", when the
  // screen's layout folder (TEMPLATEDIR) holds no sub-folder: the dialog closes. Raises
  // FileError when the screen file is missing. TEMPLATEDIR and ROMDIR are taken as the
  // front end takes them (FrontEndPath: a relative one under the studio folder).
  bool Show(UserPrompts& prompts);

  const std::vector<std::string>& Rows() const { return rows_; }
  // "[_Default_]", then "[" + name + "]" for each sub-folder, in name order.
  const std::vector<std::string>& SubLayoutChoices() const { return subLayouts_; }
  // The filter names and "[UNSELECT ALL]", in list-box order.
  const std::vector<std::string>& FilterChoices() const { return filterChoices_; }

  // "Apply": each row given becomes its game, a blank and the choice with its first "[" and
  // first "]" turned into double quotes (an empty choice: the game and a blank).
  void Apply(const std::vector<size_t>& rows, std::string_view subLayoutChoice);

  // "Add to selection": with "[UNSELECT ALL]", `unselectAll`; with a filter, the rows whose
  // text holds one of its lines (case counts) in `select`; with no choice, nothing. Raises
  // FileError when the filter cannot be read.
  struct SelectionChange {
    bool unselectAll = false;
    std::vector<size_t> select;
  };
  SelectionChange AddToSelection(std::string_view filterChoice) const;

  // "Ok": the rows, in order, to the map file. Raises FileError.
  void Write();
  // "Reset": after "Do you confirm you want reset the layout mapping?" answered OK, the map
  // file is deleted and the dialog filled again (`shown`: Show's result). False when the
  // question was cancelled: nothing changed.
  bool Reset(UserPrompts& prompts, bool& shown);

  std::string MapPath() const { return screenPath_ + ".layoutmap"; }

 private:
  std::string screenPath_;
  std::string studioFolder_;
  std::vector<std::string> rows_;
  std::vector<std::string> subLayouts_;
  std::vector<std::string> filterChoices_;
};

}  // namespace ombrix::studio

// The screen properties of the two properties dialogs: a selection screen's layout and
// orientation, and a game-list, jukebox or video-jukebox screen's folders, extensions,
// emulator and template. Both write the screen file key by key (SetKeyInFile) on OK only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "studio/model/emulator_templates.h"

namespace ombrix::studio {

class UserPrompts;

// The screen, as the main form names it.
struct ScreenRef {
  std::string fileName;       // relative to the project folder
  std::string screenName;     // CONFIGNAME
  std::string projectFolder;
  std::string studioFolder;

  // The project folder joined with the file name.
  std::string FullPath() const;
  // The project folder joined with "OmbrixGlobal.cfg".
  std::string GlobalFile() const;
  // The project folder joined with "images" (made with the project).
  std::string ImagesFolder() const;
};

// The studio folder followed by "Projects/Layouts/NAME/" (the folder text's separator).
std::string DefaultLayoutFolder(std::string_view studioFolder, std::string_view name);

// The orientation list: "Horizontal", "Vertical -->", "Vertical <--"; index + 1 is
// LAYOUTORIENTATION.
inline constexpr std::string_view kOrientationItems[] = {"Horizontal", "Vertical -->",
                                                          "Vertical <--"};

// A non-empty LAYOUTORIENTATION as the list index it selects (its value - 1; -1 when out of
// the list); an empty one leaves `index`. Raises ConversionError for a value that is not a
// number.
void ReadOrientation(std::string_view value, int& index);

class SelectionScreenProperties {
 public:
  // Remembers the screen; the layout becomes the default selection layout.
  void Setup(ScreenRef screen);
  // Layout from TEMPLATEDIR, orientation from LAYOUTORIENTATION (ConversionError); a
  // missing orientation shows the front end's, "Horizontal".
  void LoadFromFile();
  // Writes the selection screen's keys in their order; a TEMPLATEDIR the loaded file lacked
  // is left out while the layout is empty.
  void Save() const;

  const ScreenRef& Screen() const { return screen_; }
  std::string layout;
  int orientation = 0;

 private:
  ScreenRef screen_;
  bool layoutMissing_ = false;
};

class SimpleScreenProperties {
 public:
  enum class Kind { List, Jukebox, VideoJukebox };

  // Remembers the screen, takes its kind from the file name (".juke." jukebox, ".jukevid."
  // video jukebox, in lower case) and sets the creation fields: the default list layout,
  // "ZIP" / "PNG" extensions ("MP3" / "AVI" for the two jukeboxes), the project's images
  // folder for snapshots and the options the front end takes for a file without them
  // (MULTIEXTENSION "NO").
  void Setup(ScreenRef screen);
  // The fields and the remembered options and extension lines from the file (a key the file
  // lacks as the front end takes it), the template list, the template that EMUTYPE names
  // (the first name in list order that holds it, case counting). Writes nothing. Raises
  // ConversionError for a LAYOUTORIENTATION that is not a number.
  void LoadFromFile();
  // The template list (ListTemplateNames).
  void ListTemplates();
  // A template chosen in the list: its command line, ROM extension, options and extension
  // lines; for a name without a file (kNoTemplateName), an empty command line, "ZIP" and
  // the default options, MULTIEXTENSION and the extension lines kept.
  void ChooseTemplate(std::string_view name);
  // The wrapper box: the chosen template's name holds "CLOSEMUL".
  bool UsesCloseEmul() const { return IsCloseEmulTemplate(templateName); }
  // OK: every key in its order, the extension lines moved to the end of the file, then the
  // CloseEmul set-up when the box is set (MAMEEXE then names the wrapper) and its message.
  // A new screen (not loaded) also names the images folder for each media folder its file
  // lacks (after SNAPDIR); a TEMPLATEDIR the loaded file lacked is left out while the layout
  // is empty. Raises FileError when the file cannot be written.
  void Save(UserPrompts& prompts) const;

  Kind ScreenKind() const { return kind_; }
  const ScreenRef& Screen() const { return screen_; }

  // The dialog's fields.
  std::string emulator, romDir, snapDir, layout, romExtension, snapExtension, commandLine;
  int orientation = 0;
  std::vector<std::string> templates;
  std::string templateName;  // empty: none selected
  // What the screen keeps from its file or from a template.
  EmulatorOptions options;
  std::vector<std::string> extLines;
  bool loaded = false;

 private:
  ScreenRef screen_;
  Kind kind_ = Kind::List;
  bool layoutMissing_ = false;
};

}  // namespace ombrix::studio

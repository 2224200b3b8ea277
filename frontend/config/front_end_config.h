// The front end's one configuration record and the readers of the configuration files.
//
// The one instance is the global `FrontEndConfig` (built with "Ombrix.cfg" before main).
// The variable has the class's name, so at namespace scope `FrontEndConfig` alone means the
// instance and `FrontEndConfig::Member` the class; to name the type (for a parameter or a
// local instance in a test) write `FrontEndConfigRecord`.
//
// Field types: text and flag fields are std::string ("YES"/"NO" flags are compared exactly),
// int and colour fields are int32_t (a colour is 0xBBGGRR). Everything runs on the main
// thread; the game watchdog and LED threads only read a few fields, without a lock.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/config/layout_item.h"

// An ordered sequence of (key, value) pairs that admits equal keys: Add appends, Find
// returns the first pair whose key is equal.
struct StringTable {
  std::vector<std::pair<std::string, std::string>> Pairs;

  void Add(std::string key, std::string value) {
    Pairs.emplace_back(std::move(key), std::move(value));
  }
  // The value of the first pair whose key equals `key` exactly, or nullptr.
  const std::string* Find(std::string_view key) const {
    for (const auto& pair : Pairs)
      if (pair.first == key) return &pair.second;
    return nullptr;
  }
  size_t size() const { return Pairs.size(); }
  bool empty() const { return Pairs.empty(); }
  void clear() { Pairs.clear(); }
};

class FrontEndConfig {
 public:
  // Every member built empty (ints 0), FileName := fileName, then ResetDefaults.
  explicit FrontEndConfig(std::string fileName);
  FrontEndConfig(const FrontEndConfig&) = default;
  FrontEndConfig& operator=(const FrontEndConfig&) = default;

  // Assigns the default of every field that has one, the 19 key codes and the seven credit
  // settings; empties GameInfoLines; LayoutLoaded := 0. Run before each screen file is read.
  void ResetDefaults();
  // As ResetDefaults, but keeps the key codes, COMMANDLINE, ORIENTATION, GLOBAL/GLOBALFILE,
  // EXCEPTIONFILE, the older flat layout block and the other fields that only the full reset
  // assigns.
  void ResetKeepKeys();
  // FileName := fileName, then ResetKeepKeys.
  void ResetWithName(std::string fileName);

  // Reads the screen file named by FileName: known keys fill their fields, other keys and
  // then the lines of the EXCEPTIONFILE go to ExtraKeys (EXT and ExtraKeys emptied first).
  // 1 when read; 0 when the file cannot be read, after the missing-file message box.
  int ReadConfigFile();
  // The value of the first ExtraKeys entry whose key equals `key` upper-cased, or "NOT_FOUND".
  std::string LookupExtraKey(std::string_view key) const;
  // Reads a global overlay over the record (its own key set; unknown keys appended to
  // ExtraKeys). 1 when read; 0 when it cannot be read, after the missing-file message box.
  int ReadGlobalConfigFile(std::string_view path);

  // "config.ombrix" or a plug'n'play module: sets SelectorConfigName from CONFIGNAME (last
  // line wins); returns 1. When the file cannot be read: SelectorConfigName := "Ombrix.cfg",
  // returns 0.
  int ReadConfigSelector(std::string_view path);
  // Sets the key codes that the file names (decimal virtual-key codes); 1, or 0 when the
  // file cannot be read (nothing changes).
  int ReadKeyBindings(std::string_view path);
  // Sets the credit settings that the file names; writes "$$$:" and the path to the debug
  // output first. 1, or 0 when the file cannot be read (nothing changes).
  int ReadCreditSettings(std::string_view path);
  // The value of the last "RUN" line of a command entry; empty when none or unreadable.
  std::string ReadRunValue(std::string_view path);
  // The file's last line as it stands; empty when unreadable.
  std::string ReadLastLine(std::string_view path);
  // The value of the first line whose upper-cased key equals `key` (not converted: pass it
  // in upper case), as it stands (no "\" appended); empty when none or unreadable.
  std::string GetConfigFileValue(std::string_view path, std::string_view key);

  // A game's ".info" file as one line: " KEY:VALUE" per non-comment line, in file order;
  // empty when unreadable.
  std::string ReadKeyValueFile(std::string_view path);
  // Fills GameInfoLines from the "$INFO" section of `game` in a ".dat" file (lines cut into
  // 60-character entries; the not-found text when nothing is found). False, with
  // GameInfoLines empty, when the file cannot be read.
  bool ReadGameInfo(std::string_view path, std::string_view game);
  // The whole text file, each line followed by "\r\n"; empty when unreadable.
  std::string ReadTextFile(std::string_view path);

  // ---- Fields, in declaration order ----
  std::string FileName;
  std::string ROMDIR, ROMEXTENSION, SNAPEXTENSION, SNAPDIR, MARQUEEDIR, GAMELIST, USERLIST,
      EXCLUDELIST, TRANSFILE, MAMEEXE, COMMANDLINE, TEMPLATEDIR;
  std::string BaseTemplateDir;  // the screen's own layout folder (copied from TEMPLATEDIR)
  std::string METADATADIR, CREDITSDIR, CUSTOMDIR1, CUSTOMDIR2, SNAPVIDEODIR, CUSTOM1VIDEODIR,
      CUSTOM2VIDEODIR, PICTURELISTDIR, GAMEINFODIR;
  std::string SORTED, SORTED2, BROWSEMODE;
  int32_t MOUSETYPE = 0, MOUSESENSITIVITY = 0, RESOLUTIONX = 0, RESOLUTIONY = 0, FONTRATIO = 0,
          FONTHEIGHTDIVISOR = 0;
  std::string SHUTDOWN;
  int32_t ORIENTATION = 0;  // orientation of the older layout syntax
  std::string SCREENSAVER;
  int32_t SCREENSAVERTYPE = 0, SCREENSAVERDELAY = 0, COINERDELAY = 0, SONGPERCREDITS = 0,
          LAYOUTORIENTATION = 0;
  std::string SCREENSAVERDIR, SCREENSAVEREXTENSION;
  std::string SCREENSAVERMUSIC, USEROMEXTENSION, EXCLUSIFMODE, FORCEEXCLUSIF, WINDOWMODE;
  int32_t WINDOWWIDTH = 0, WINDOWHEIGHT = 0;
  std::string SOUNDENABLED, MUSICENABLED, SELECTCONFENABLED, CREDITS, MAMEALLOWSCONFIG,
      MAMEALLOWSEXIT, AUTORUN, LOADINGSCREEN, HIDEEMULATORRUN, COCKTAIL, MISSINGMARQUEEFONT,
      ENABLEMISSINGMARQUEETEXT;
  int32_t MISSINGMARQUEETEXTCOLOR = 0;
  std::string PASSWORD, PASSWORDENABLED, PASSWORDACCESSCONFIG;
  int32_t CREDITSTEXTCOLOR = 0;
  std::string CREDITSFONT;
  int32_t LOADINGSCREENMAXDELAY = 0, GAMEDEMODELAY = 0;
  std::string SCREENSAVERKEEPRATIO;
  int32_t REPEATKEYDELAY = 0;
  std::string FREEPLAY, ESCAPEKILLPROCESS, KEEPRATIO;
  StringTable ExtraKeys;         // unknown keys, then the exception-file lines, in order
  std::vector<std::string> EXT;  // every EXT value of the screen file, in file order
  std::string MULTIEXTENSION, TEXTALIGN, GREETINGS, RUNGAMEATSTART, STARTGAME, RANDOMSTART,
      AUTOROTATE;
  int32_t AUTOROTATEORIENTATION = 0, LOADSLEEP = 0;
  std::string MIRRORSCREEN;
  int32_t MARQUEELISTSPACE = 0;
  std::string USERELATIVEROMDIR, RELATIVEROMDIR, VIDEOSOUND, VIDEOEXTENSION, DYNALIST,
      CHECKGAME, SHOWMOUSECURSOR, APPLYTRANSPARENCY;
  std::string PRERUNCOMMAND, USEPRERUNCOMMAND, HIDEPRERUNCOMMAND, KILLPRERUNCOMMAND,
      DISABLEDEFAULTRUN, POSTRUNCOMMAND, USEPOSTRUNCOMMAND, HIDEPOSTRUNCOMMAND,
      WAITFORENDPRECOMMAND, WAITFORENDPOSTCOMMAND, LOADCONFIGCOMMAND, USELOADCONFIGCOMMAND,
      HIDELOADCONFIGCOMMAND, WAITFORENDLOADCONFIGCOMMAND;
  std::string CUSTOM1COMMAND, USECUSTOM1COMMAND, HIDECUSTOM1COMMAND, WAITFORENDCUSTOM1COMMAND,
      CUSTOM2COMMAND, USECUSTOM2COMMAND, HIDECUSTOM2COMMAND, WAITFORENDCUSTOM2COMMAND,
      CUSTOM3COMMAND, USECUSTOM3COMMAND, HIDECUSTOM3COMMAND, WAITFORENDCUSTOM3COMMAND;
  std::string TESTFOLDERTIME;
  int32_t SLOWDOWN = 0;
  int32_t LEDWIZMODESELECT = 0, LEDWIZMODESCREENSAVER = 0, LEDWIZMODEJEU = 0,
          LEDWIZSCREENSAVERDELAYLOW = 0, LEDWIZSCREENSAVERDELAYHIGH = 0;
  std::string LEDWIZEVENT1, LEDWIZEVENT2, LEDWIZEVENT3, LEDWIZEVENT4, LEDWIZEVENT5;
  std::string LEDWIZEVENT1SCRIPT, LEDWIZEVENT2SCRIPT, LEDWIZEVENT3SCRIPT, LEDWIZEVENT4SCRIPT,
      LEDWIZEVENT5SCRIPT;
  std::string LEDWIZENABLED, LEDWIZMODESCREENSAVERSCRIPT, LEDWIZDIR, GPWIZENABLED;
  int32_t GPWIZFRONTENDMODE = 0;
  std::string STARTONFAVORITE, DEVICELOG, RUNLOG, JOYANALOGMODE, PLUGINDIR, PLUGINBROWSE;
  std::string CONFIGNAME;  // the screen key; not SelectorConfigName
  std::string USESMARTTEXT;
  int32_t SMARTTEXTFONTSIZE = 0, SMARTTEXTFONTOFFSET = 0, SMARTTEXTFONTCOLOR = 0;
  std::string USESMARTTEXTCOLOR, USESMARTTEXTFONTNAME, SMARTTEXTFONTNAME;
  int32_t SMARTTEXTFONTOFFSETX = 0;
  std::string INTROAVIFILE, USEINTROAVI, INTROAVISOUND, SCREENSAVERUSEVIDEO,
      SCREENSAVERVIDEODIR, SCREENSAVERUSEVIDEOSOUND;
  int32_t SCREENSAVERVIDEOMODE = 0, SCREENSAVERVIDEOMAX = 0;
  std::string SCREENSAVERVIDEOBORDER, SCREENSAVERSNAP;
  int32_t VIDEODELAY = 0, FILTERDIALOGX = 0, FILTERDIALOGY = 0;
  std::string DISPLAYICONES, NOWRITE, TURBOBROWSE, GLOBAL, GLOBALFILE, IGNOREJOYSTICK,
      USEHQVIDEO;
  int32_t HQVIDEOWIDTH = 0, HQVIDEOHEIGHT = 0, HQVIDEOSPEED = 0;
  std::string USEHQVIDEO1;
  int32_t HQVIDEOWIDTH1 = 0, HQVIDEOHEIGHT1 = 0, HQVIDEOSPEED1 = 0;
  std::string USEHQVIDEO2;
  int32_t HQVIDEOWIDTH2 = 0, HQVIDEOHEIGHT2 = 0, HQVIDEOSPEED2 = 0;
  std::string PLUGINRENDERFORSCREENSAVER, EXCEPTIONFILE, RUNCOMMANDLINEATSTART,
      STARTUPCOMMANDLINE;
  std::string ScreenMusicPlaying;  // run-time: the screen's own music was started
  std::string GlobalMusicPlaying;  // run-time: the GLOBALFILE music was started at start-up
  std::string CONTROLEMUOUTPUT;
  int32_t LOADINGSCREENDELAY = 0;
  std::string HIDEVERSION;  // read from the global overlay only
  int32_t LayoutWidth = 0, LayoutHeight = 0;  // the size the layout was made for
  std::string LOOPMP3;

  // Older flat layout block, SNAP_TOP to BACKGROUND_MUSIC.
  int32_t SNAP_TOP = 0, SNAP_LEFT = 0, SNAP_HEIGHT = 0, SNAP_WIDTH = 0, SNAP_ALPHA = 0;
  int32_t LIST_TOP = 0, LIST_LEFT = 0, LIST_HEIGHT = 0, LIST_WIDTH = 0, LIST_NBITEMS = 0,
          LIST_ALPHA = 0, LIST_SELECTION_ALPHA = 0;
  int32_t INFO_TOP = 0, INFO_LEFT = 0, INFO_HEIGHT = 0, INFO_WIDTH = 0, INFO_FONT_SIZEX = 0,
          INFO_FONT_SIZEY = 0;
  std::string INFO_FONTNAME;
  int32_t INFO_FONT_COLOR = 0;
  std::string LAYOUT_FOREGROUND;
  int32_t LISTTXT_TOP = 0, LISTTXT_LEFT = 0, LISTTXT_HEIGHT = 0, LISTTXT_WIDTH = 0,
          LISTTXT_NBITEMS = 0, LISTTXT_ALPHA = 0, LISTTXT_SELECTION_ALPHA = 0;
  std::string LISTTXT_FONTNAME;
  int32_t LISTTXT_FONT_SIZEX = 0, LISTTXT_FONT_SIZEY = 0, LISTTXT_ALIGNMENT = 0;
  int32_t LISTTXT_FONT_COLOR = 0;
  int32_t MARQUEE_TOP = 0, MARQUEE_LEFT = 0, MARQUEE_HEIGHT = 0, MARQUEE_WIDTH = 0,
          MARQUEE_ALPHA = 0;
  int32_t CUSTOM1_TOP = 0, CUSTOM1_LEFT = 0, CUSTOM1_HEIGHT = 0, CUSTOM1_WIDTH = 0,
          CUSTOM1_ALPHA = 0;
  int32_t CUSTOM2_TOP = 0, CUSTOM2_LEFT = 0, CUSTOM2_HEIGHT = 0, CUSTOM2_WIDTH = 0,
          CUSTOM2_ALPHA = 0;
  int32_t CUSTOM3_TOP = 0, CUSTOM3_LEFT = 0, CUSTOM3_HEIGHT = 0, CUSTOM3_WIDTH = 0,
          CUSTOM3_ALPHA = 0;
  int32_t CUSTOM4_TOP = 0, CUSTOM4_LEFT = 0, CUSTOM4_HEIGHT = 0, CUSTOM4_WIDTH = 0,
          CUSTOM4_ALPHA = 0;
  int32_t CUSTOM0_TOP = 0, CUSTOM0_LEFT = 0, CUSTOM0_HEIGHT = 0, CUSTOM0_WIDTH = 0,
          CUSTOM0_ALPHA = 0;
  std::string LISTTXT_VISIBLE, INFO_VISIBLE, LIST_VISIBLE, SNAP_VISIBLE, BACKGROUND_VISIBLE,
      MARQUEE_VISIBLE, CUSTOM1_VISIBLE, CUSTOM2_VISIBLE, CUSTOM3_VISIBLE, CUSTOM4_VISIBLE,
      CUSTOM0_VISIBLE;
  int32_t LISTTXT_SCROLL = 0, INFO_SCROLL = 0, LIST_SCROLL = 0, SNAP_SCROLL = 0,
          BACKGROUND_SCROLL = 0, MARQUEE_SCROLL = 0, CUSTOM1_SCROLL = 0, CUSTOM2_SCROLL = 0,
          CUSTOM3_SCROLL = 0, CUSTOM4_SCROLL = 0, CUSTOM0_SCROLL = 0;
  int32_t LISTTXT_SPEED = 0, INFO_SPEED = 0, LIST_SPEED = 0, SNAP_SPEED = 0,
          BACKGROUND_SPEED = 0, MARQUEE_SPEED = 0, CUSTOM1_SPEED = 0, CUSTOM2_SPEED = 0,
          CUSTOM3_SPEED = 0, CUSTOM4_SPEED = 0, CUSTOM0_SPEED = 0;
  int32_t LAYOUT_LAYER = 0, LISTTXT_LAYER = 0, INFO_LAYER = 0, LIST_LAYER = 0, SNAP_LAYER = 0,
          BACKGROUND_LAYER = 0, MARQUEE_LAYER = 0, CUSTOM1_LAYER = 0, CUSTOM2_LAYER = 0,
          CUSTOM3_LAYER = 0, CUSTOM4_LAYER = 0, CUSTOM0_LAYER = 0;
  int32_t TRANSPARENT_COLOR = 0;  // 16-bit colour key
  std::string BACKGROUND_MUSIC;   // end of the older flat layout block

  std::string ISSELECTIONSCREEN, JUKEBOX, VIDEO, USEGAMELIST, USEENHANCELIST, USEUSERLIST,
      USETRANSFILE, NOEMULATOR, QUOTEPARAMS, PASSONLYROMNAME, PASSFULLPATH, SWITCHTO32BIT,
      KEEPROMNAMECASE;

  // The 19 key codes (Windows virtual-key codes), named as in the key bindings file.
  int32_t PLAYER1_BT1 = 0, PLAYER1_BT2 = 0, PLAYER1_BT3 = 0, PLAYER2_BT1 = 0, PLAYER2_BT2 = 0,
          PLAYER2_BT3 = 0, ESCAPE = 0, DOWN = 0, UP = 0, RIGHT = 0, LEFT = 0,
          PLAYER2_START = 0, PLAYER1_START = 0, F11 = 0, CUSTOM_KEY1 = 0, CUSTOM_KEY2 = 0,
          CUSTOM_KEY3 = 0, FILTER_KEY = 0, RANDOMRUN_KEY = 0;

  std::vector<std::string> GameInfoLines;  // lines of the current game information

  // The seven credit settings.
  int32_t DELAYBEFOREINSERT = 0, CLICKDELAY = 0, CREDITCOINCOUNTER1 = 0, CREDITCOINCOUNTER2 = 0,
          START2CREDITS = 0, MANUALCREDITINJECTION = 0, INACTIVITYTIME = 0;

  std::string SelectorConfigName;  // the screen file a configuration selector names
  std::string FRAMESCRIPT, CONTROLSCRIPT, LAYERSCRIPT;  // main-script declarations
  std::string ScriptEngineStarted;                      // "YES" once an engine started
  std::string INPUTSCRIPT;

  // The current layout, indexed by item kind; each item built with its own defaults.
  std::array<LayoutItem, kLayoutItemCount> LayoutItems;
  // Copies of the visible items in drawing order; only the layout reader rebuilds it.
  std::vector<LayoutItem> LayoutDrawList;
  uint8_t LayoutLoaded = 0;       // a layout in the current syntax was read
  int32_t LayoutControlType = 0;  // the layout's "control" header value
  int32_t PAGEJUMP = 0;
  std::string PAGEJUMPLETTER, SHOWFRAME, DICTIONNARY;
};

using FrontEndConfigRecord = FrontEndConfig;

// The one global record.
extern FrontEndConfigRecord FrontEndConfig;

// The field-by-name table of the configuration record and the resets driven by it.
#include "frontend/config/config_fields.h"

#include <unordered_map>

#include "common/win_text.h"

namespace {

// Ties the text name of a setting to a member of the configuration record, so that values can be
// stored, read and reset without separate code for each setting. Three macros build the rows of
// one constant table, and an index made on first use finds a row by its name. The row found is
// then passed, together with a record, to the function that stores a text value or to the one that
// gives it back as text. The two resets need no names: they walk the table itself and pick rows by
// their reset mark.
#define TEXT_FIELD(name, kind, readers, reset, def)                                     \
  ConfigField {                                                                          \
    #name, ConfigKind::kind, static_cast<uint8_t>(readers), ConfigReset::reset,          \
        &FrontEndConfigRecord::name, nullptr, def, 0                                     \
  }
// Number counterpart of TEXT_FIELD. Between them the two macros set exactly one member pointer and
// leave the other null, and the code below tests those pointers to learn how a value is held. The
// kind must agree with the macro: Int or Colour here, Text, Folder or Flag with TEXT_FIELD. A
// Folder row built with this macro would compile, but StoreConfigValue would then go through a
// null text pointer.
#define INT_FIELD(name, kind, readers, reset, def)                                      \
  ConfigField {                                                                          \
    #name, ConfigKind::kind, static_cast<uint8_t>(readers), ConfigReset::reset, nullptr, \
        &FrontEndConfigRecord::name, "", def                                             \
  }
// Leaves both member pointers null, which marks the value as neither a string nor a number. The
// name gives only the lookup text here; the storage is not taken from it, because StoreConfigValue
// and ConfigValueText go to record.EXT directly. A second list row would therefore share EXT
// unless both functions were changed too.
#define LIST_FIELD(name, readers)                                                        \
  ConfigField {                                                                          \
    #name, ConfigKind::List, static_cast<uint8_t>(readers), ConfigReset::None, nullptr,  \
        nullptr, "", 0                                                                   \
  }

// The name of a row is both its lookup text and the record member, so a misspelt name fails to
// compile. Names must be unique: with a duplicate the index would keep the first row, while the
// resets would apply both in turn and the later default would stay. The reset mark decides how
// long a value lives: RESOLUTIONX (Both) returns to 640 in either reset, PLAYER1_BT1
// (DefaultsOnly) returns to 17 only in ResetDefaults, and TEMPLATEDIR (None) keeps its value
// through both, so its default is not applied by them.
constexpr ConfigField kFields[] = {
    TEXT_FIELD(FileName, Text, 0, None, ""),
    TEXT_FIELD(ROMDIR, Folder, kScreen, Both, "C:\\Mame\\ROMS\\"),
    TEXT_FIELD(ROMEXTENSION, Text, kScreen, Both, "ZIP"),
    TEXT_FIELD(SNAPEXTENSION, Text, kScreen, Both, "PNG"),
    TEXT_FIELD(SNAPDIR, Folder, kScreen, Both, "C:\\Mame\\snap\\"),
    TEXT_FIELD(MARQUEEDIR, Folder, kScreen, Both, "C:\\OmbrixFE\\Marquees\\"),
    TEXT_FIELD(GAMELIST, Text, kScreen, Both, "RomList.txt"),
    TEXT_FIELD(USERLIST, Text, kScreen, Both, "FAVORITES"),
    TEXT_FIELD(EXCLUDELIST, Text, kScreen, Both, "EXCLUDE.TXT"),
    TEXT_FIELD(TRANSFILE, Text, kScreen, Both, "ZINC.EMU"),
    TEXT_FIELD(MAMEEXE, Text, kScreen, Both, "C:\\MAME\\MAME.exe"),
    TEXT_FIELD(COMMANDLINE, Text, kScreen | kOverlay, DefaultsOnly, ""),
    TEXT_FIELD(TEMPLATEDIR, Folder, kScreen, None, ""),
    TEXT_FIELD(BaseTemplateDir, Text, 0, None, ""),
    TEXT_FIELD(METADATADIR, Folder, kScreen, Both, "C:\\OmbrixFE\\MetaData\\"),
    TEXT_FIELD(CREDITSDIR, Folder, kScreen, Both, "C:\\Mame\\snap\\"),
    TEXT_FIELD(CUSTOMDIR1, Folder, kScreen, Both, "C:\\OmbrixFE\\Marquees\\"),
    TEXT_FIELD(CUSTOMDIR2, Folder, kScreen, Both, "C:\\OmbrixFE\\Marquees\\"),
    TEXT_FIELD(SNAPVIDEODIR, Folder, kScreen, Both, "C:\\Mame\\snap\\"),
    TEXT_FIELD(CUSTOM1VIDEODIR, Folder, kScreen, Both, ""),
    TEXT_FIELD(CUSTOM2VIDEODIR, Folder, kScreen, Both, ""),
    TEXT_FIELD(PICTURELISTDIR, Folder, kScreen, Both, ""),
    TEXT_FIELD(GAMEINFODIR, Folder, kScreen, Both, ""),
    TEXT_FIELD(SORTED, Flag, kScreen | kOverlay, Both, "YES"),
    TEXT_FIELD(SORTED2, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(BROWSEMODE, Flag, kScreen, Both, "NO"),
    INT_FIELD(MOUSETYPE, Int, kScreen | kOverlay, Both, 0),
    INT_FIELD(MOUSESENSITIVITY, Int, kScreen | kOverlay, Both, 10),
    INT_FIELD(RESOLUTIONX, Int, kScreen | kOverlay, Both, 640),
    INT_FIELD(RESOLUTIONY, Int, kScreen | kOverlay, Both, 480),
    INT_FIELD(FONTRATIO, Int, kScreen, Both, 4),
    INT_FIELD(FONTHEIGHTDIVISOR, Int, kScreen, Both, 1),
    TEXT_FIELD(SHUTDOWN, Flag, kScreen | kOverlay, Both, "NO"),
    INT_FIELD(ORIENTATION, Int, 0, DefaultsOnly, 1),
    TEXT_FIELD(SCREENSAVER, Flag, kScreen | kOverlay, Both, "NO"),
    INT_FIELD(SCREENSAVERTYPE, Int, kScreen | kOverlay, Both, 1),
    INT_FIELD(SCREENSAVERDELAY, Int, kScreen | kOverlay, Both, 180),
    INT_FIELD(COINERDELAY, Int, kScreen | kOverlay, Both, 1000),
    INT_FIELD(SONGPERCREDITS, Int, kScreen, Both, 3),
    INT_FIELD(LAYOUTORIENTATION, Int, kScreen | kOverlay, Both, 1),
    TEXT_FIELD(SCREENSAVERDIR, Folder, kScreen | kOverlay, Both, "C:\\Mame\\snap\\"),
    TEXT_FIELD(SCREENSAVEREXTENSION, Text, kScreen | kOverlay, None, ""),
    TEXT_FIELD(SCREENSAVERMUSIC, Flag, kScreen, Both, "NO"),
    TEXT_FIELD(USEROMEXTENSION, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(EXCLUSIFMODE, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(FORCEEXCLUSIF, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(WINDOWMODE, Flag, kScreen | kOverlay, Both, "NO"),
    INT_FIELD(WINDOWWIDTH, Int, kScreen, Both, 640),
    INT_FIELD(WINDOWHEIGHT, Int, kScreen, Both, 480),
    TEXT_FIELD(SOUNDENABLED, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(MUSICENABLED, Flag, kScreen | kOverlay, Both, "YES"),
    TEXT_FIELD(SELECTCONFENABLED, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(CREDITS, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(MAMEALLOWSCONFIG, Flag, kScreen | kOverlay, Both, "YES"),
    TEXT_FIELD(MAMEALLOWSEXIT, Flag, kScreen | kOverlay, Both, "YES"),
    TEXT_FIELD(AUTORUN, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(LOADINGSCREEN, Text, kScreen, Both, "NONE"),
    TEXT_FIELD(HIDEEMULATORRUN, Flag, kScreen | kOverlay, Both, "YES"),
    TEXT_FIELD(COCKTAIL, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(MISSINGMARQUEEFONT, Text, kScreen | kOverlay, Both, "Arial"),
    TEXT_FIELD(ENABLEMISSINGMARQUEETEXT, Flag, kScreen | kOverlay, Both, "YES"),
    INT_FIELD(MISSINGMARQUEETEXTCOLOR, Colour, kScreen | kOverlay, Both, 16777215),
    TEXT_FIELD(PASSWORD, Text, kScreen | kOverlay, Both, "KTBWQM"),
    TEXT_FIELD(PASSWORDENABLED, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(PASSWORDACCESSCONFIG, Flag, kScreen | kOverlay, Both, "NO"),
    INT_FIELD(CREDITSTEXTCOLOR, Colour, kScreen | kOverlay, Both, 16777215),
    TEXT_FIELD(CREDITSFONT, Text, kScreen | kOverlay, Both, "Arial"),
    INT_FIELD(LOADINGSCREENMAXDELAY, Int, kScreen | kOverlay, Both, 40000),
    INT_FIELD(GAMEDEMODELAY, Int, kScreen | kOverlay, Both, 10000),
    TEXT_FIELD(SCREENSAVERKEEPRATIO, Flag, kScreen | kOverlay, Both, "YES"),
    INT_FIELD(REPEATKEYDELAY, Int, kScreen | kOverlay, Both, 100),
    TEXT_FIELD(FREEPLAY, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(ESCAPEKILLPROCESS, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(KEEPRATIO, Flag, kScreen | kOverlay, Both, "NO"),
    LIST_FIELD(EXT, kScreen),
    TEXT_FIELD(MULTIEXTENSION, Flag, kScreen, Both, "NO"),
    TEXT_FIELD(TEXTALIGN, Text, kScreen, Both, "LEFT"),
    TEXT_FIELD(GREETINGS, Flag, kScreen | kOverlay, Both, "YES"),
    TEXT_FIELD(RUNGAMEATSTART, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(STARTGAME, Text, kScreen | kOverlay, Both, ""),
    TEXT_FIELD(RANDOMSTART, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(AUTOROTATE, Flag, kScreen | kOverlay, Both, "NO"),
    INT_FIELD(AUTOROTATEORIENTATION, Int, kScreen | kOverlay, Both, 2),
    INT_FIELD(LOADSLEEP, Int, kScreen | kOverlay, Both, 500),
    TEXT_FIELD(MIRRORSCREEN, Flag, kScreen | kOverlay, Both, "NO"),
    INT_FIELD(MARQUEELISTSPACE, Int, kScreen, Both, 0),
    TEXT_FIELD(USERELATIVEROMDIR, Flag, kScreen, Both, "NO"),
    TEXT_FIELD(RELATIVEROMDIR, Folder, kScreen, None, ""),
    TEXT_FIELD(VIDEOSOUND, Flag, kScreen | kOverlay, Both, "YES"),
    TEXT_FIELD(VIDEOEXTENSION, Text, kScreen, Both, "AVI"),
    TEXT_FIELD(DYNALIST, Flag, kScreen | kOverlay, Both, "YES"),
    TEXT_FIELD(CHECKGAME, Flag, kScreen, Both, "YES"),
    TEXT_FIELD(SHOWMOUSECURSOR, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(APPLYTRANSPARENCY, Flag, kScreen, Both, "YES"),
    TEXT_FIELD(PRERUNCOMMAND, Text, kScreen | kOverlay, Both, ""),
    TEXT_FIELD(USEPRERUNCOMMAND, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(HIDEPRERUNCOMMAND, Flag, kScreen | kOverlay, Both, "YES"),
    TEXT_FIELD(KILLPRERUNCOMMAND, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(DISABLEDEFAULTRUN, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(POSTRUNCOMMAND, Text, kScreen | kOverlay, Both, ""),
    TEXT_FIELD(USEPOSTRUNCOMMAND, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(HIDEPOSTRUNCOMMAND, Flag, kScreen | kOverlay, Both, "YES"),
    TEXT_FIELD(WAITFORENDPRECOMMAND, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(WAITFORENDPOSTCOMMAND, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(LOADCONFIGCOMMAND, Text, kScreen | kOverlay, Both, ""),
    TEXT_FIELD(USELOADCONFIGCOMMAND, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(HIDELOADCONFIGCOMMAND, Flag, kScreen | kOverlay, Both, "YES"),
    TEXT_FIELD(WAITFORENDLOADCONFIGCOMMAND, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(CUSTOM1COMMAND, Text, kScreen | kOverlay, None, ""),
    TEXT_FIELD(USECUSTOM1COMMAND, Flag, kScreen | kOverlay, None, ""),
    TEXT_FIELD(HIDECUSTOM1COMMAND, Flag, kScreen | kOverlay, None, ""),
    TEXT_FIELD(WAITFORENDCUSTOM1COMMAND, Flag, kScreen | kOverlay, None, ""),
    TEXT_FIELD(CUSTOM2COMMAND, Text, kScreen | kOverlay, None, ""),
    TEXT_FIELD(USECUSTOM2COMMAND, Flag, kScreen | kOverlay, None, ""),
    TEXT_FIELD(HIDECUSTOM2COMMAND, Flag, kScreen | kOverlay, None, ""),
    TEXT_FIELD(WAITFORENDCUSTOM2COMMAND, Flag, kScreen | kOverlay, None, ""),
    TEXT_FIELD(CUSTOM3COMMAND, Text, kScreen | kOverlay, None, ""),
    TEXT_FIELD(USECUSTOM3COMMAND, Flag, kScreen | kOverlay, None, ""),
    TEXT_FIELD(HIDECUSTOM3COMMAND, Flag, kScreen | kOverlay, None, ""),
    TEXT_FIELD(WAITFORENDCUSTOM3COMMAND, Flag, kScreen | kOverlay, None, ""),
    TEXT_FIELD(TESTFOLDERTIME, Flag, kScreen | kOverlay, Both, "YES"),
    INT_FIELD(SLOWDOWN, Int, kScreen, Both, 0),
    INT_FIELD(LEDWIZMODESELECT, Int, kScreen | kOverlay, Both, 1),
    INT_FIELD(LEDWIZMODESCREENSAVER, Int, kScreen | kOverlay, Both, 1),
    INT_FIELD(LEDWIZMODEJEU, Int, kScreen | kOverlay, Both, 1),
    INT_FIELD(LEDWIZSCREENSAVERDELAYLOW, Int, kScreen | kOverlay, DefaultsOnly, 100),
    INT_FIELD(LEDWIZSCREENSAVERDELAYHIGH, Int, kScreen | kOverlay, DefaultsOnly, 1000),
    TEXT_FIELD(LEDWIZEVENT1, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(LEDWIZEVENT2, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(LEDWIZEVENT3, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(LEDWIZEVENT4, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(LEDWIZEVENT5, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(LEDWIZEVENT1SCRIPT, Text, kScreen | kOverlay, Both, ""),
    TEXT_FIELD(LEDWIZEVENT2SCRIPT, Text, kScreen | kOverlay, Both, ""),
    TEXT_FIELD(LEDWIZEVENT3SCRIPT, Text, kScreen | kOverlay, Both, ""),
    TEXT_FIELD(LEDWIZEVENT4SCRIPT, Text, kScreen | kOverlay, Both, ""),
    TEXT_FIELD(LEDWIZEVENT5SCRIPT, Text, kScreen | kOverlay, Both, ""),
    TEXT_FIELD(LEDWIZENABLED, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(LEDWIZMODESCREENSAVERSCRIPT, Text, kScreen | kOverlay, Both, ""),
    TEXT_FIELD(LEDWIZDIR, Text, kScreen | kOverlay, Both, ""),
    TEXT_FIELD(GPWIZENABLED, Flag, kScreen | kOverlay, Both, "NO"),
    INT_FIELD(GPWIZFRONTENDMODE, Int, kScreen | kOverlay, Both, 3),
    TEXT_FIELD(STARTONFAVORITE, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(DEVICELOG, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(RUNLOG, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(JOYANALOGMODE, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(PLUGINDIR, Folder, kScreen | kOverlay, Both, "plugins\\"),
    TEXT_FIELD(PLUGINBROWSE, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(CONFIGNAME, Text, kScreen, None, ""),
    TEXT_FIELD(USESMARTTEXT, Flag, kScreen | kOverlay, Both, "YES"),
    INT_FIELD(SMARTTEXTFONTSIZE, Int, kScreen | kOverlay, Both, 0),
    INT_FIELD(SMARTTEXTFONTOFFSET, Int, kScreen | kOverlay, Both, 0),
    INT_FIELD(SMARTTEXTFONTCOLOR, Colour, kScreen | kOverlay, Both, 16777215),
    TEXT_FIELD(USESMARTTEXTCOLOR, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(USESMARTTEXTFONTNAME, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(SMARTTEXTFONTNAME, Text, kScreen | kOverlay, Both, "Arial"),
    INT_FIELD(SMARTTEXTFONTOFFSETX, Int, kScreen | kOverlay, Both, 0),
    TEXT_FIELD(INTROAVIFILE, Text, kScreen | kOverlay, Both, "Intro.avi"),
    TEXT_FIELD(USEINTROAVI, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(INTROAVISOUND, Flag, kScreen | kOverlay, Both, "YES"),
    TEXT_FIELD(SCREENSAVERUSEVIDEO, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(SCREENSAVERVIDEODIR, Text, kScreen | kOverlay, Both, "YES"),
    TEXT_FIELD(SCREENSAVERUSEVIDEOSOUND, Flag, kScreen | kOverlay, Both, "YES"),
    INT_FIELD(SCREENSAVERVIDEOMODE, Int, kScreen | kOverlay, Both, 0),
    INT_FIELD(SCREENSAVERVIDEOMAX, Int, kScreen | kOverlay, Both, 5),
    TEXT_FIELD(SCREENSAVERVIDEOBORDER, Flag, kScreen | kOverlay, Both, "YES"),
    TEXT_FIELD(SCREENSAVERSNAP, Flag, kScreen | kOverlay, Both, "NO"),
    INT_FIELD(VIDEODELAY, Int, kScreen | kOverlay, Both, 0),
    INT_FIELD(FILTERDIALOGX, Int, kScreen | kOverlay, Both, -1),
    INT_FIELD(FILTERDIALOGY, Int, kScreen | kOverlay, Both, -1),
    TEXT_FIELD(DISPLAYICONES, Flag, kScreen | kOverlay, DefaultsOnly, "NO"),
    TEXT_FIELD(NOWRITE, Flag, kScreen | kOverlay, DefaultsOnly, "NO"),
    TEXT_FIELD(TURBOBROWSE, Flag, kScreen | kOverlay, DefaultsOnly, "NO"),
    TEXT_FIELD(GLOBAL, Flag, kScreen, DefaultsOnly, "NO"),
    TEXT_FIELD(GLOBALFILE, Text, kScreen, DefaultsOnly, "OmbrixGlobal.cfg"),
    TEXT_FIELD(IGNOREJOYSTICK, Flag, kScreen | kOverlay, DefaultsOnly, "NO"),
    TEXT_FIELD(USEHQVIDEO, Flag, kScreen | kOverlay, DefaultsOnly, "NO"),
    INT_FIELD(HQVIDEOWIDTH, Int, kScreen | kOverlay, DefaultsOnly, 640),
    INT_FIELD(HQVIDEOHEIGHT, Int, kScreen | kOverlay, DefaultsOnly, 480),
    INT_FIELD(HQVIDEOSPEED, Int, kScreen | kOverlay, DefaultsOnly, 50),
    TEXT_FIELD(USEHQVIDEO1, Flag, kScreen | kOverlay, DefaultsOnly, "NO"),
    INT_FIELD(HQVIDEOWIDTH1, Int, kScreen | kOverlay, DefaultsOnly, 640),
    INT_FIELD(HQVIDEOHEIGHT1, Int, kScreen | kOverlay, DefaultsOnly, 480),
    INT_FIELD(HQVIDEOSPEED1, Int, kScreen | kOverlay, DefaultsOnly, 50),
    TEXT_FIELD(USEHQVIDEO2, Flag, kScreen | kOverlay, DefaultsOnly, "NO"),
    INT_FIELD(HQVIDEOWIDTH2, Int, kScreen | kOverlay, DefaultsOnly, 640),
    INT_FIELD(HQVIDEOHEIGHT2, Int, kScreen | kOverlay, DefaultsOnly, 480),
    INT_FIELD(HQVIDEOSPEED2, Int, kScreen | kOverlay, DefaultsOnly, 50),
    TEXT_FIELD(PLUGINRENDERFORSCREENSAVER, Flag, kScreen | kOverlay, DefaultsOnly, "NO"),
    TEXT_FIELD(EXCEPTIONFILE, Text, kScreen, DefaultsOnly, ""),
    TEXT_FIELD(RUNCOMMANDLINEATSTART, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(STARTUPCOMMANDLINE, Text, kScreen | kOverlay, Both, ""),
    TEXT_FIELD(ScreenMusicPlaying, Flag, 0, Both, "NO"),
    TEXT_FIELD(GlobalMusicPlaying, Flag, 0, Both, "NO"),
    TEXT_FIELD(CONTROLEMUOUTPUT, Flag, kScreen | kOverlay, DefaultsOnly, "NO"),
    INT_FIELD(LOADINGSCREENDELAY, Int, kScreen | kOverlay, DefaultsOnly, 0),
    TEXT_FIELD(HIDEVERSION, Flag, kOverlay, DefaultsOnly, "NO"),
    INT_FIELD(LayoutWidth, Int, 0, DefaultsOnly, 640),
    INT_FIELD(LayoutHeight, Int, 0, DefaultsOnly, 480),
    TEXT_FIELD(LOOPMP3, Flag, 0, Both, "YES"),
    INT_FIELD(SNAP_TOP, Int, 0, DefaultsOnly, 34),
    INT_FIELD(SNAP_LEFT, Int, 0, DefaultsOnly, 351),
    INT_FIELD(SNAP_HEIGHT, Int, 0, DefaultsOnly, 135),
    INT_FIELD(SNAP_WIDTH, Int, 0, DefaultsOnly, 252),
    INT_FIELD(SNAP_ALPHA, Int, 0, DefaultsOnly, 255),
    INT_FIELD(LIST_TOP, Int, 0, DefaultsOnly, 37),
    INT_FIELD(LIST_LEFT, Int, 0, DefaultsOnly, 36),
    INT_FIELD(LIST_HEIGHT, Int, 0, DefaultsOnly, 214),
    INT_FIELD(LIST_WIDTH, Int, 0, DefaultsOnly, 279),
    INT_FIELD(LIST_NBITEMS, Int, 0, DefaultsOnly, 5),
    INT_FIELD(LIST_ALPHA, Int, 0, DefaultsOnly, 255),
    INT_FIELD(LIST_SELECTION_ALPHA, Int, 0, DefaultsOnly, 255),
    INT_FIELD(INFO_TOP, Int, 0, DefaultsOnly, 266),
    INT_FIELD(INFO_LEFT, Int, 0, DefaultsOnly, 42),
    INT_FIELD(INFO_HEIGHT, Int, 0, DefaultsOnly, 42),
    INT_FIELD(INFO_WIDTH, Int, 0, DefaultsOnly, 235),
    INT_FIELD(INFO_FONT_SIZEX, Int, 0, DefaultsOnly, 8),
    INT_FIELD(INFO_FONT_SIZEY, Int, 0, DefaultsOnly, 8),
    TEXT_FIELD(INFO_FONTNAME, Text, 0, DefaultsOnly, ""),
    INT_FIELD(INFO_FONT_COLOR, Colour, 0, DefaultsOnly, 16777215),
    TEXT_FIELD(LAYOUT_FOREGROUND, Flag, 0, DefaultsOnly, "YES"),
    INT_FIELD(LISTTXT_TOP, Int, 0, DefaultsOnly, 0),
    INT_FIELD(LISTTXT_LEFT, Int, 0, DefaultsOnly, 0),
    INT_FIELD(LISTTXT_HEIGHT, Int, 0, DefaultsOnly, 200),
    INT_FIELD(LISTTXT_WIDTH, Int, 0, DefaultsOnly, 200),
    INT_FIELD(LISTTXT_NBITEMS, Int, 0, DefaultsOnly, 5),
    INT_FIELD(LISTTXT_ALPHA, Int, 0, DefaultsOnly, 255),
    INT_FIELD(LISTTXT_SELECTION_ALPHA, Int, 0, DefaultsOnly, 255),
    TEXT_FIELD(LISTTXT_FONTNAME, Text, 0, DefaultsOnly, ""),
    INT_FIELD(LISTTXT_FONT_SIZEX, Int, 0, DefaultsOnly, 8),
    INT_FIELD(LISTTXT_FONT_SIZEY, Int, 0, DefaultsOnly, 8),
    INT_FIELD(LISTTXT_ALIGNMENT, Int, 0, DefaultsOnly, 2),
    INT_FIELD(LISTTXT_FONT_COLOR, Colour, 0, DefaultsOnly, 16777215),
    INT_FIELD(MARQUEE_TOP, Int, 0, DefaultsOnly, 0),
    INT_FIELD(MARQUEE_LEFT, Int, 0, DefaultsOnly, 0),
    INT_FIELD(MARQUEE_HEIGHT, Int, 0, DefaultsOnly, 200),
    INT_FIELD(MARQUEE_WIDTH, Int, 0, DefaultsOnly, 200),
    INT_FIELD(MARQUEE_ALPHA, Int, 0, DefaultsOnly, 255),
    INT_FIELD(CUSTOM1_TOP, Int, 0, DefaultsOnly, 0),
    INT_FIELD(CUSTOM1_LEFT, Int, 0, DefaultsOnly, 0),
    INT_FIELD(CUSTOM1_HEIGHT, Int, 0, DefaultsOnly, 200),
    INT_FIELD(CUSTOM1_WIDTH, Int, 0, DefaultsOnly, 200),
    INT_FIELD(CUSTOM1_ALPHA, Int, 0, DefaultsOnly, 255),
    INT_FIELD(CUSTOM2_TOP, Int, 0, DefaultsOnly, 0),
    INT_FIELD(CUSTOM2_LEFT, Int, 0, DefaultsOnly, 0),
    INT_FIELD(CUSTOM2_HEIGHT, Int, 0, DefaultsOnly, 200),
    INT_FIELD(CUSTOM2_WIDTH, Int, 0, DefaultsOnly, 200),
    INT_FIELD(CUSTOM2_ALPHA, Int, 0, DefaultsOnly, 255),
    INT_FIELD(CUSTOM3_TOP, Int, 0, DefaultsOnly, 0),
    INT_FIELD(CUSTOM3_LEFT, Int, 0, DefaultsOnly, 0),
    INT_FIELD(CUSTOM3_HEIGHT, Int, 0, DefaultsOnly, 200),
    INT_FIELD(CUSTOM3_WIDTH, Int, 0, DefaultsOnly, 200),
    INT_FIELD(CUSTOM3_ALPHA, Int, 0, DefaultsOnly, 255),
    INT_FIELD(CUSTOM4_TOP, Int, 0, DefaultsOnly, 0),
    INT_FIELD(CUSTOM4_LEFT, Int, 0, DefaultsOnly, 0),
    INT_FIELD(CUSTOM4_HEIGHT, Int, 0, DefaultsOnly, 200),
    INT_FIELD(CUSTOM4_WIDTH, Int, 0, DefaultsOnly, 200),
    INT_FIELD(CUSTOM4_ALPHA, Int, 0, DefaultsOnly, 255),
    INT_FIELD(CUSTOM0_TOP, Int, 0, DefaultsOnly, 0),
    INT_FIELD(CUSTOM0_LEFT, Int, 0, DefaultsOnly, 0),
    INT_FIELD(CUSTOM0_HEIGHT, Int, 0, DefaultsOnly, 200),
    INT_FIELD(CUSTOM0_WIDTH, Int, 0, DefaultsOnly, 200),
    INT_FIELD(CUSTOM0_ALPHA, Int, 0, DefaultsOnly, 255),
    TEXT_FIELD(LISTTXT_VISIBLE, Flag, 0, DefaultsOnly, "NO"),
    TEXT_FIELD(INFO_VISIBLE, Flag, 0, DefaultsOnly, "YES"),
    TEXT_FIELD(LIST_VISIBLE, Flag, 0, DefaultsOnly, "YES"),
    TEXT_FIELD(SNAP_VISIBLE, Flag, 0, DefaultsOnly, "YES"),
    TEXT_FIELD(BACKGROUND_VISIBLE, Flag, 0, DefaultsOnly, "YES"),
    TEXT_FIELD(MARQUEE_VISIBLE, Flag, 0, DefaultsOnly, "NO"),
    TEXT_FIELD(CUSTOM1_VISIBLE, Flag, 0, DefaultsOnly, "NO"),
    TEXT_FIELD(CUSTOM2_VISIBLE, Flag, 0, DefaultsOnly, "NO"),
    TEXT_FIELD(CUSTOM3_VISIBLE, Flag, 0, DefaultsOnly, "NO"),
    TEXT_FIELD(CUSTOM4_VISIBLE, Flag, 0, DefaultsOnly, "NO"),
    TEXT_FIELD(CUSTOM0_VISIBLE, Flag, 0, DefaultsOnly, "NO"),
    INT_FIELD(LISTTXT_SCROLL, Int, 0, DefaultsOnly, -1),
    INT_FIELD(INFO_SCROLL, Int, 0, DefaultsOnly, -1),
    INT_FIELD(LIST_SCROLL, Int, 0, DefaultsOnly, -1),
    INT_FIELD(SNAP_SCROLL, Int, 0, DefaultsOnly, -1),
    INT_FIELD(BACKGROUND_SCROLL, Int, 0, DefaultsOnly, -1),
    INT_FIELD(MARQUEE_SCROLL, Int, 0, DefaultsOnly, -1),
    INT_FIELD(CUSTOM1_SCROLL, Int, 0, DefaultsOnly, -1),
    INT_FIELD(CUSTOM2_SCROLL, Int, 0, DefaultsOnly, -1),
    INT_FIELD(CUSTOM3_SCROLL, Int, 0, DefaultsOnly, -1),
    INT_FIELD(CUSTOM4_SCROLL, Int, 0, DefaultsOnly, -1),
    INT_FIELD(CUSTOM0_SCROLL, Int, 0, DefaultsOnly, -1),
    INT_FIELD(LISTTXT_SPEED, Int, 0, DefaultsOnly, 0),
    INT_FIELD(INFO_SPEED, Int, 0, DefaultsOnly, 0),
    INT_FIELD(LIST_SPEED, Int, 0, DefaultsOnly, 0),
    INT_FIELD(SNAP_SPEED, Int, 0, DefaultsOnly, 0),
    INT_FIELD(BACKGROUND_SPEED, Int, 0, DefaultsOnly, 0),
    INT_FIELD(MARQUEE_SPEED, Int, 0, DefaultsOnly, 0),
    INT_FIELD(CUSTOM1_SPEED, Int, 0, DefaultsOnly, 0),
    INT_FIELD(CUSTOM2_SPEED, Int, 0, DefaultsOnly, 0),
    INT_FIELD(CUSTOM3_SPEED, Int, 0, DefaultsOnly, 0),
    INT_FIELD(CUSTOM4_SPEED, Int, 0, DefaultsOnly, 0),
    INT_FIELD(CUSTOM0_SPEED, Int, 0, DefaultsOnly, 0),
    INT_FIELD(LAYOUT_LAYER, Int, 0, DefaultsOnly, 0),
    INT_FIELD(LISTTXT_LAYER, Int, 0, DefaultsOnly, 0),
    INT_FIELD(INFO_LAYER, Int, 0, DefaultsOnly, 0),
    INT_FIELD(LIST_LAYER, Int, 0, DefaultsOnly, 0),
    INT_FIELD(SNAP_LAYER, Int, 0, DefaultsOnly, 0),
    INT_FIELD(BACKGROUND_LAYER, Int, 0, DefaultsOnly, 0),
    INT_FIELD(MARQUEE_LAYER, Int, 0, DefaultsOnly, 0),
    INT_FIELD(CUSTOM1_LAYER, Int, 0, DefaultsOnly, 0),
    INT_FIELD(CUSTOM2_LAYER, Int, 0, DefaultsOnly, 0),
    INT_FIELD(CUSTOM3_LAYER, Int, 0, DefaultsOnly, 0),
    INT_FIELD(CUSTOM4_LAYER, Int, 0, DefaultsOnly, 0),
    INT_FIELD(CUSTOM0_LAYER, Int, 0, DefaultsOnly, 0),
    INT_FIELD(TRANSPARENT_COLOR, Int, 0, DefaultsOnly, 0),
    TEXT_FIELD(BACKGROUND_MUSIC, Flag, 0, Both, "NO"),
    TEXT_FIELD(ISSELECTIONSCREEN, Flag, kScreen, Both, "NO"),
    TEXT_FIELD(JUKEBOX, Flag, kScreen, Both, "NO"),
    TEXT_FIELD(VIDEO, Flag, kScreen, Both, "NO"),
    TEXT_FIELD(USEGAMELIST, Flag, kScreen, Both, "NO"),
    TEXT_FIELD(USEENHANCELIST, Flag, kScreen, Both, "NO"),
    TEXT_FIELD(USEUSERLIST, Flag, kScreen | kOverlay, Both, "NO"),
    TEXT_FIELD(USETRANSFILE, Flag, kScreen, Both, "NO"),
    TEXT_FIELD(NOEMULATOR, Flag, kScreen, Both, "NO"),
    TEXT_FIELD(QUOTEPARAMS, Flag, kScreen, Both, "YES"),
    TEXT_FIELD(PASSONLYROMNAME, Flag, kScreen, Both, "NO"),
    TEXT_FIELD(PASSFULLPATH, Flag, kScreen, Both, "NO"),
    TEXT_FIELD(SWITCHTO32BIT, Flag, kScreen | kOverlay, DefaultsOnly, "NO"),
    TEXT_FIELD(KEEPROMNAMECASE, Flag, kScreen | kOverlay, DefaultsOnly, "NO"),
    INT_FIELD(PLAYER1_BT1, Int, kKeyBindings, DefaultsOnly, 17),
    INT_FIELD(PLAYER1_BT2, Int, kKeyBindings, DefaultsOnly, 18),
    INT_FIELD(PLAYER1_BT3, Int, kKeyBindings, DefaultsOnly, 32),
    INT_FIELD(PLAYER2_BT1, Int, kKeyBindings, DefaultsOnly, 65),
    INT_FIELD(PLAYER2_BT2, Int, kKeyBindings, DefaultsOnly, 83),
    INT_FIELD(PLAYER2_BT3, Int, kKeyBindings, DefaultsOnly, 81),
    INT_FIELD(ESCAPE, Int, kKeyBindings, DefaultsOnly, 27),
    INT_FIELD(DOWN, Int, kKeyBindings, DefaultsOnly, 40),
    INT_FIELD(UP, Int, kKeyBindings, DefaultsOnly, 38),
    INT_FIELD(RIGHT, Int, kKeyBindings, DefaultsOnly, 39),
    INT_FIELD(LEFT, Int, kKeyBindings, DefaultsOnly, 37),
    INT_FIELD(PLAYER2_START, Int, kKeyBindings, DefaultsOnly, 50),
    INT_FIELD(PLAYER1_START, Int, kKeyBindings, DefaultsOnly, 49),
    INT_FIELD(F11, Int, kKeyBindings, DefaultsOnly, 122),
    INT_FIELD(CUSTOM_KEY1, Int, kKeyBindings, DefaultsOnly, 118),
    INT_FIELD(CUSTOM_KEY2, Int, kKeyBindings, DefaultsOnly, 119),
    INT_FIELD(CUSTOM_KEY3, Int, kKeyBindings, DefaultsOnly, 120),
    INT_FIELD(FILTER_KEY, Int, kKeyBindings, DefaultsOnly, 112),
    INT_FIELD(RANDOMRUN_KEY, Int, kKeyBindings, DefaultsOnly, 117),
    INT_FIELD(DELAYBEFOREINSERT, Int, kCreditSettings, Both, 10000),
    INT_FIELD(CLICKDELAY, Int, kCreditSettings, Both, 1000),
    INT_FIELD(CREDITCOINCOUNTER1, Int, kScreen | kOverlay | kCreditSettings, Both, 1),
    INT_FIELD(CREDITCOINCOUNTER2, Int, kScreen | kOverlay | kCreditSettings, Both, 1),
    INT_FIELD(START2CREDITS, Int, kCreditSettings, Both, 0),
    INT_FIELD(MANUALCREDITINJECTION, Int, kCreditSettings, Both, 0),
    INT_FIELD(INACTIVITYTIME, Int, kCreditSettings, Both, 180000),
    TEXT_FIELD(SelectorConfigName, Text, 0, Both, "Ombrix.cfg"),
    TEXT_FIELD(FRAMESCRIPT, Flag, 0, Both, "NO"),
    TEXT_FIELD(CONTROLSCRIPT, Flag, 0, Both, "NO"),
    TEXT_FIELD(LAYERSCRIPT, Flag, 0, Both, "NO"),
    TEXT_FIELD(ScriptEngineStarted, Flag, 0, Both, "NO"),
    TEXT_FIELD(INPUTSCRIPT, Flag, 0, Both, "NO"),
    INT_FIELD(LayoutControlType, Int, 0, Both, 1),
    INT_FIELD(PAGEJUMP, Int, kScreen, Both, 0),
    TEXT_FIELD(PAGEJUMPLETTER, Flag, kScreen, Both, "NO"),
    TEXT_FIELD(SHOWFRAME, Flag, kScreen, Both, "NO"),
    TEXT_FIELD(DICTIONNARY, Text, kScreen, DefaultsOnly, ""),
};

#undef TEXT_FIELD
#undef INT_FIELD
#undef LIST_FIELD

// Maps a name to its row for FindConfigField, which saves a walk over the whole table at each
// lookup. The keys and the row pointers refer to string literals and to kFields, both of which
// last as long as the program, so the map owns no text and no rows.
const std::unordered_map<std::string_view, const ConfigField*>& FieldIndex() {
  // The lambda runs once, on the first call; the language makes other threads that arrive
  // meanwhile wait for it. After that the map is only read. Because kFields is a compile-time
  // constant, the index can be built even when the first call comes from the start-up code of
  // another source file.
  static const auto* index = [] {
    // Allocated and deliberately kept until the process ends, so no destructor runs at exit and a
    // lookup made by some other static object's destructor still finds a live map.
    auto* map = new std::unordered_map<std::string_view, const ConfigField*>();
    // Room for twice the number of rows is set aside before filling, so the map does not rehash
    // while the rows go in and the buckets stay sparsely filled.
    map->reserve(std::size(kFields) * 2);
    // The loop variable has to be a reference: its address is what the map stores, and with a copy
    // every entry would point at a temporary that is gone after the loop. Emplace leaves an
    // existing entry alone, hence the first row wins for a repeated name.
    for (const ConfigField& field : kFields) map->emplace(field.name, &field);
    return map;
  }();
  return *index;
}

}  // namespace

// Gives the rows in table order as a view of the constant array, so it stays valid for the whole
// run and nothing is copied. The view is unfiltered: it holds the EXT list row and the rows whose
// readers mask is 0, so a caller that wants one group of settings has to test the mask itself.
std::span<const ConfigField> AllConfigFields() { return kFields; }

// Looks the name up exactly as written, with no trimming and no change of case: ROMDIR is found,
// romdir is not, and mixed-case names such as FileName must be given that way. An unknown or empty
// name gives nullptr, which the caller has to test before passing the row on, since the store and
// text functions take it by reference. The pointer is not owned by the caller and never goes
// stale.
const ConfigField* FindConfigField(std::string_view name) {
  const auto& index = FieldIndex();
  auto it = index.find(name);
  return it == index.end() ? nullptr : it->second;
}

// Turns the text of one setting into the form its member holds, chosen by the kind of the row.
// Storing a plain setting twice leaves the last value, whereas a list grows with each call. The
// readers mask and the reset mark are not looked at, so any row can be written. The value must not
// be a view of the very string being written, because the folder case may reallocate that string
// before it copies.
void StoreConfigValue(FrontEndConfigRecord& record, const ConfigField& field,
                      std::string_view value) {
  // There is no default branch, so a kind added to ConfigKind needs its own case here; without one
  // its values would be dropped silently.
  switch (field.kind) {
    // Flags are kept as text, like the YES and NO of the table defaults, and share the plain copy.
    // Nothing is checked or changed on the way in: yes in lower case is stored in lower case, and
    // code that compares flags sees just what was given.
    case ConfigKind::Text:
    case ConfigKind::Flag:
      (record.*field.text).assign(value);
      break;
    case ConfigKind::Folder: {
      std::string& text = record.*field.text;
      // Makes room for the value and its backslash at once, so the push_back below cannot cause a
      // second allocation. This is also the step that can free the old buffer while value is still
      // to be read.
      text.reserve(value.size() + 1);
      text.assign(value);
      text.push_back('\\');
      break;
    }
    case ConfigKind::Int:
      // No range is applied here, so limits such as a smallest width or a longest delay are left
      // to the code that uses the number. Negative numbers matter to some settings: the scroll and
      // filter dialog positions have -1 as their default.
      record.*field.number = ombrix::WinAtoi(value);
      break;
    case ConfigKind::Colour: {
      // The tools write a font colour never chosen as the system window-text colour
      // (0xFF000008), which is black.
      constexpr int32_t kWindowText = static_cast<int32_t>(0xFF000008u);
      // The comparison is made on the signed value, since the member is signed too: 0xFF000008 as
      // a 32-bit signed number is -16777208. The text -16777208 is thus stored as 0, while
      // 16777215 goes in unchanged. The replacement is not reversible, as ConfigValueText will
      // then give 0 rather than the number that was read.
      const int32_t colour = ombrix::WinAtoi(value);
      record.*field.number = colour == kWindowText ? 0 : colour;
      break;
    }
    case ConfigKind::List:
      // Appends one entry for each call and never splits the text, so two extensions take two
      // calls; the single value ZIP,7Z would become one entry with a comma in it. Duplicates are
      // kept. Neither reset empties EXT, so entries stored after a reset join those already there.
      record.EXT.emplace_back(value);
      break;
  }
}

// Gives the stored form, not the text that was read. A folder comes back with the backslash
// StoreConfigValue added, so passing the result straight back would add another, and a number
// comes back in plain decimal without any leading zeros it was given.
std::string ConfigValueText(const FrontEndConfigRecord& record, const ConfigField& field) {
  // Tests which member pointer is set instead of the kind, so Text, Folder and Flag share this
  // line and Int and Colour the next one. A row that passes both tests has neither pointer and is
  // taken to be the EXT list.
  if (field.text) return record.*field.text;
  if (field.number) return std::to_string(record.*field.number);
  std::string joined;
  for (const std::string& ext : record.EXT) {
    // The comma goes in front of an entry once some text is there, which avoids one at the start
    // or the end: ZIP and 7Z give ZIP,7Z, a lone ZIP stays as it is, and an empty list gives an
    // empty string.
    if (!joined.empty()) joined += ',';
    joined += ext;
  }
  return joined;
}

// Both resets walk the table; the members that are not plain fields follow.
void FrontEndConfig::ResetDefaults() {
  // Covers the rows marked Both as well as those marked DefaultsOnly, so key bindings and layout
  // positions go back to their table values too: LIST_TOP to 37, ESCAPE to 27.
  for (const ConfigField& field : kFields) {
    // Rows marked None keep what they hold, among them FileName, TEMPLATEDIR, CONFIGNAME and the
    // CUSTOM1COMMAND group. The EXT row is also skipped here, and having no member pointer it
    // would be left alone even without this test.
    if (field.reset == ConfigReset::None) continue;
    // A null member pointer must not be followed, so each assignment is guarded by its own test;
    // one of the two applies to any row that is not a list. The text default is copied into the
    // record, and later changes to the record cannot reach the table.
    if (field.text) (this->*field.text).assign(field.defaultText);
    if (field.number) this->*field.number = field.defaultNumber;
  }
  GameInfoLines.clear();
  // Cleared together with the layout fields, which the loop has just put back to their defaults.
  // ResetKeepKeys leaves both those positions and this mark as they are, so the two stay in step.
  LayoutLoaded = 0;
}

// Keeps more than the keys: every row not marked Both is passed over, which includes COMMANDLINE,
// ORIENTATION, GLOBALFILE, the HQVIDEO group and the layout positions. With RESOLUTIONX at 1024
// and PLAYER1_BT1 at 90, the first goes back to 640 and the second stays 90. A new setting that
// must survive this reset needs DefaultsOnly or None in its row.
void FrontEndConfig::ResetKeepKeys() {
  for (const ConfigField& field : kFields) {
    // The test is for Both rather than against DefaultsOnly, so that None rows are skipped by the
    // same line.
    if (field.reset != ConfigReset::Both) continue;
    if (field.text) (this->*field.text).assign(field.defaultText);
    if (field.number) this->*field.number = field.defaultNumber;
  }
  // The collected lines have no row in the table, so the loop cannot reach them and each reset has
  // to empty them itself. A further member without a row needs the same treatment in both
  // functions, or it would carry over from the earlier configuration.
  GameInfoLines.clear();
}

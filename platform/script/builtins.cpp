// Table of runtime functions and vb* constants; the engine-level functions (Err, Eval,
// Execute, ExecuteGlobal, GetRef, CreateObject, MsgBox).
#include <unordered_map>

#include "common/win_text.h"
#include "platform/script/builtins.h"
#include "platform/script/objects.h"
#include "platform/win/message_box.h"

namespace ombrix::script {

namespace {

// Resolves upper-case script names to native functions and constant values, and implements the
// functions that run nested script, look up procedures, create objects, show message boxes or
// report the engine and locale. A function name goes through FindBuiltin to a row index, BuiltinAt
// turns the index into its row, and the row's fn is called with the interpreter, the arguments and
// a result slot; constants take the separate path of FindBuiltinConstant. Both lookup maps are
// built on first use and match exactly, so callers must upper-case names first. Functions answer
// through r and signal failure by throwing. GetLocale and SetLocale share the interpreter's locale
// field.
constexpr int8_t kMany = 127;

// Each row holds the upper-case name, the function, and the fewest and most arguments it takes:
// MID has 2, 3 because its length is optional. ARRAY takes kMany as its upper limit, the largest
// value an int8_t holds. A row's position is the index that FindBuiltin hands out.
const Builtin kBuiltins[] = {
    {"LEN", BiLen, 1, 1}, {"LEFT", BiLeft, 2, 2}, {"RIGHT", BiRight, 2, 2}, {"MID", BiMid, 2, 3},
    {"INSTR", BiInStr, 2, 4}, {"INSTRREV", BiInStrRev, 2, 4}, {"UCASE", BiUCase, 1, 1},
    {"LCASE", BiLCase, 1, 1}, {"TRIM", BiTrim, 1, 1}, {"LTRIM", BiLTrim, 1, 1},
    {"RTRIM", BiRTrim, 1, 1}, {"REPLACE", BiReplace, 3, 6}, {"SPLIT", BiSplit, 1, 4},
    {"JOIN", BiJoin, 1, 2}, {"SPACE", BiSpace, 1, 1}, {"STRING", BiString, 2, 2},
    {"STRCOMP", BiStrComp, 2, 3}, {"STRREVERSE", BiStrReverse, 1, 1}, {"CHR", BiChr, 1, 1},
    {"ASC", BiAsc, 1, 1}, {"HEX", BiHex, 1, 1}, {"OCT", BiOct, 1, 1}, {"FILTER", BiFilter, 2, 4},
    {"FORMATNUMBER", BiFormatNumber, 1, 5}, {"CSTR", BiCStr, 1, 1}, {"CINT", BiCInt, 1, 1},
    {"CLNG", BiCLng, 1, 1}, {"CSNG", BiCSng, 1, 1}, {"CDBL", BiCDbl, 1, 1},
    {"CBOOL", BiCBool, 1, 1}, {"CBYTE", BiCByte, 1, 1}, {"CDATE", BiCDate, 1, 1},
    {"INT", BiInt, 1, 1}, {"FIX", BiFix, 1, 1}, {"ROUND", BiRound, 1, 2}, {"ABS", BiAbs, 1, 1},
    {"SGN", BiSgn, 1, 1}, {"SQR", BiSqr, 1, 1}, {"SIN", BiSin, 1, 1}, {"COS", BiCos, 1, 1},
    {"TAN", BiTan, 1, 1}, {"ATN", BiAtn, 1, 1}, {"EXP", BiExp, 1, 1}, {"LOG", BiLog, 1, 1},
    {"RND", BiRnd, 0, 1}, {"RANDOMIZE", BiRandomize, 0, 1}, {"ISNUMERIC", BiIsNumeric, 1, 1},
    {"ISEMPTY", BiIsEmpty, 1, 1}, {"ISNULL", BiIsNull, 1, 1}, {"ISARRAY", BiIsArray, 1, 1},
    {"ISOBJECT", BiIsObject, 1, 1}, {"ISDATE", BiIsDate, 1, 1}, {"TYPENAME", BiTypeName, 1, 1},
    {"VARTYPE", BiVarType, 1, 1}, {"NOW", BiNow, 0, 0}, {"DATE", BiDate, 0, 0},
    {"TIME", BiTime, 0, 0}, {"TIMER", BiTimer, 0, 0}, {"YEAR", BiYear, 1, 1},
    {"MONTH", BiMonth, 1, 1}, {"DAY", BiDay, 1, 1}, {"HOUR", BiHour, 1, 1},
    {"MINUTE", BiMinute, 1, 1}, {"SECOND", BiSecond, 1, 1}, {"WEEKDAY", BiWeekday, 1, 2},
    {"DATEADD", BiDateAdd, 3, 3}, {"DATEDIFF", BiDateDiff, 3, 5},
    {"DATESERIAL", BiDateSerial, 3, 3}, {"TIMESERIAL", BiTimeSerial, 3, 3},
    {"FORMATDATETIME", BiFormatDateTime, 1, 2}, {"ARRAY", BiArray, 0, kMany},
    {"UBOUND", BiUBound, 1, 2}, {"LBOUND", BiLBound, 1, 2}, {"ERR", BiErr, 0, 0},
    {"EVAL", BiEval, 1, 1}, {"EXECUTE", BiExecute, 1, 1},
    {"EXECUTEGLOBAL", BiExecuteGlobal, 1, 1}, {"GETREF", BiGetRef, 1, 1},
    {"CREATEOBJECT", BiCreateObject, 1, 2}, {"MSGBOX", BiMsgBox, 1, 5},
    {"FORMATCURRENCY", BiFormatCurrency, 1, 5}, {"FORMATPERCENT", BiFormatPercent, 1, 5},
    {"CCUR", BiCCur, 1, 1}, {"RGB", BiRGB, 3, 3}, {"CHRW", BiChrW, 1, 1}, {"ASCW", BiAscW, 1, 1},
    {"CHRB", BiChrB, 1, 1}, {"ASCB", BiAscB, 1, 1}, {"LENB", BiLenB, 1, 1},
    {"LEFTB", BiLeftB, 2, 2}, {"RIGHTB", BiRightB, 2, 2}, {"MIDB", BiMidB, 2, 3},
    {"INSTRB", BiInStrB, 2, 4}, {"ESCAPE", BiEscape, 1, 1}, {"UNESCAPE", BiUnescape, 1, 1},
    {"DATEVALUE", BiDateValue, 1, 1}, {"TIMEVALUE", BiTimeValue, 1, 1},
    {"MONTHNAME", BiMonthName, 1, 2}, {"WEEKDAYNAME", BiWeekdayName, 1, 3},
    {"DATEPART", BiDatePart, 2, 4}, {"INPUTBOX", BiInputBox, 1, 7},
    {"GETOBJECT", BiGetObject, 0, 2}, {"LOADPICTURE", BiLoadPicture, 0, 1},
    {"GETLOCALE", BiGetLocale, 0, 0}, {"SETLOCALE", BiSetLocale, 0, 1},
    {"SCRIPTENGINE", BiScriptEngine, 0, 0},
    {"SCRIPTENGINEMAJORVERSION", BiScriptEngineMajorVersion, 0, 0},
    {"SCRIPTENGINEMINORVERSION", BiScriptEngineMinorVersion, 0, 0},
    {"SCRIPTENGINEBUILDVERSION", BiScriptEngineBuildVersion, 0, 0},
};

// The static is filled by the lambda on the first call and only read afterwards, so the returned
// reference stays valid for the rest of the run.
const std::unordered_map<std::string, Variant>& Constants() {
  static const std::unordered_map<std::string, Variant> table = [] {
    std::unordered_map<std::string, Variant> t;
    auto i = [&](const char* n, int16_t v) { t[n] = Variant::Int(v); };
    auto l = [&](const char* n, int32_t v) { t[n] = Variant::Long(v); };
    auto s = [&](const char* n, std::string_view v) { t[n] = Variant::String(v); };
    s("VBCRLF", "\r\n"); s("VBNEWLINE", "\r\n"); s("VBCR", "\r"); s("VBLF", "\n");
    // VBNULLCHAR needs the explicit length 1: built from a plain char pointer, the view would stop
    // at the NUL and come out empty.
    s("VBTAB", "\t"); s("VBNULLSTRING", ""); s("VBNULLCHAR", std::string_view("\0", 1));
    s("VBFORMFEED", "\f"); s("VBVERTICALTAB", "\v"); s("VBBACK", "\b");
    t["VBTRUE"] = Variant::Int(-1); t["VBFALSE"] = Variant::Int(0); i("VBUSEDEFAULT", -2);
    i("VBBINARYCOMPARE", 0); i("VBTEXTCOMPARE", 1); i("VBDATABASECOMPARE", 2);
    i("VBEMPTY", 0); i("VBNULL", 1); i("VBINTEGER", 2); i("VBLONG", 3); i("VBSINGLE", 4);
    i("VBDOUBLE", 5); i("VBCURRENCY", 6); i("VBDATE", 7); i("VBSTRING", 8); i("VBOBJECT", 9);
    i("VBERROR", 10); i("VBBOOLEAN", 11); i("VBVARIANT", 12); i("VBDATAOBJECT", 13);
    i("VBDECIMAL", 14); i("VBBYTE", 17); i("VBARRAY", 8192);
    // Box constants are meant to be added: VBYESNO + VBQUESTION is 4 + 32 = 36, and BiMsgBox gets
    // the 4 back with a mask of the low four bits.
    i("VBOKONLY", 0); i("VBOKCANCEL", 1); i("VBABORTRETRYIGNORE", 2); i("VBYESNOCANCEL", 3);
    i("VBYESNO", 4); i("VBRETRYCANCEL", 5); i("VBCRITICAL", 16); i("VBQUESTION", 32);
    i("VBEXCLAMATION", 48); i("VBINFORMATION", 64); i("VBDEFAULTBUTTON1", 0);
    i("VBDEFAULTBUTTON2", 256); i("VBDEFAULTBUTTON3", 512); i("VBDEFAULTBUTTON4", 768);
    i("VBAPPLICATIONMODAL", 0); i("VBSYSTEMMODAL", 4096);
    i("VBOK", 1); i("VBCANCEL", 2); i("VBABORT", 3); i("VBRETRY", 4); i("VBIGNORE", 5);
    i("VBYES", 6); i("VBNO", 7);
    i("VBUSESYSTEMDAYOFWEEK", 0); i("VBSUNDAY", 1); i("VBMONDAY", 2); i("VBTUESDAY", 3);
    i("VBWEDNESDAY", 4); i("VBTHURSDAY", 5); i("VBFRIDAY", 6); i("VBSATURDAY", 7);
    i("VBUSESYSTEM", 0); i("VBFIRSTJAN1", 1); i("VBFIRSTFOURDAYS", 2); i("VBFIRSTFULLWEEK", 3);
    i("VBGENERALDATE", 0); i("VBLONGDATE", 1); i("VBSHORTDATE", 2); i("VBLONGTIME", 3);
    i("VBSHORTTIME", 4);
    // The value has its top bit set, so the cast makes it negative: 0x80040000 becomes
    // -2147221504.
    l("VBOBJECTERROR", static_cast<int32_t>(0x80040000u));
    // Colours keep red in the lowest byte, then green, then blue, so yellow is 0xFF + 0xFF00 =
    // 0xFFFF. They are Long because values such as 0xFF00 (65280) do not fit an int16_t.
    l("VBBLACK", 0); l("VBRED", 0xFF); l("VBGREEN", 0xFF00); l("VBYELLOW", 0xFFFF);
    l("VBBLUE", 0xFF0000); l("VBMAGENTA", 0xFF00FF); l("VBCYAN", 0xFFFF00);
    l("VBWHITE", 0xFFFFFF);
    i("VBTRISTATETRUE", -1); i("VBTRISTATEFALSE", 0); i("VBTRISTATEUSEDEFAULT", -2);
    l("VBMSGBOXHELPBUTTON", 16384); l("VBMSGBOXSETFOREGROUND", 65536);
    l("VBMSGBOXRIGHT", 524288); l("VBMSGBOXRTLREADING", 1048576);
    return t;
  }();
  return table;
}

// Runs nested script code: a compile error becomes a run-time error of the caller, and the
// position stays the caller's.
template <typename F>
void Nested(F&& f) {
  try {
    f();
  } catch (const CompileError& e) {
    // A compile error carries only its number over; the text is looked up from that number and the
    // source is the fixed compile source. The positioned error below keeps its own description and
    // source and loses just its position.
    throw RuntimeError{e.number, std::string(ErrorText(e.number)), std::string(kCompileSource)};
  } catch (const PositionedError& e) {
    throw RuntimeError{e.number, e.description, e.source};
  }
}

}  // namespace

int FindBuiltin(std::string_view upper_name) {
  static const std::unordered_map<std::string_view, int> index = [] {
    std::unordered_map<std::string_view, int> m;
    // The keys are views of the names in kBuiltins, which live as long as the program, so no
    // copies are needed. A name entered twice would resolve to its later row.
    for (size_t i = 0; i < sizeof kBuiltins / sizeof kBuiltins[0]; ++i) m[kBuiltins[i].name] = static_cast<int>(i);
    return m;
  }();
  auto it = index.find(upper_name);
  return it == index.end() ? -1 : it->second;
}

// There is no range check: index must come from a FindBuiltin call that found its name, not the -1
// of a miss.
const Builtin& BuiltinAt(int index) { return kBuiltins[index]; }

bool FindBuiltinConstant(std::string_view upper_name, Variant& value) {
  // The map is keyed by std::string, so the view is copied for the search. On a miss value is left
  // untouched, and only the return value tells the two cases apart.
  auto it = Constants().find(std::string(upper_name));
  if (it == Constants().end()) return false;
  value = it->second;
  return true;
}

OMBRIX_BUILTIN(BiErr) {
  (void)a;
  r = Variant::Obj(in.ErrObj());
}

OMBRIX_BUILTIN(BiEval) {
  // The conversion stays outside Nested, so an error it throws is not rewrapped. The local string
  // also keeps the source text alive while the nested code runs.
  std::string text = ToString(a[0]);
  Nested([&] { r = in.EvalText(text); });
}

OMBRIX_BUILTIN(BiExecute) {
  std::string text = ToString(a[0]);
  Nested([&] { in.RunText(text); });
  // Running statements yields no value, so the result is reset to a default Variant.
  r = Variant();
}

OMBRIX_BUILTIN(BiExecuteGlobal) {
  std::string text = ToString(a[0]);
  Nested([&] { in.RunText(text); });
  r = Variant();
}

OMBRIX_BUILTIN(BiGetRef) {
  std::string name = ToUpper1252(ToString(a[0]));
  auto it = in.names_.find(name);
  // The end check must come first, as it->second is not readable on a miss. A name that exists but
  // is not a procedure, such as a variable, fails with the same error as an unknown one.
  if (it == in.names_.end() || it->second.kind != NameKind::Proc) Throw(kErrInvalidCall);
  r = Variant::Obj(new ProcRef(it->second.index));
}

OMBRIX_BUILTIN(BiCreateObject) {
  (void)in;
  std::string progid = ToString(a[0]);
  // This is the one class that can be created, and its name matches in any letter case; every
  // other name ends in the throw below.
  if (EqualsNoCase(progid, "Scripting.Dictionary")) {
    r = Variant::Obj(NewDictionary());
    return;
  }
  Throw(kErrCantCreate);
}

OMBRIX_BUILTIN(BiMsgBox) {
  (void)in;
  std::string prompt = ToString(a[0]);
  int32_t buttons = LongArg(a, 1, 0);
  std::string title = a.Missing(2) ? std::string("VBScript") : ToString(a[2]);
  win::MessageBoxButtons kind = win::MessageBoxButtons::Ok;
  // Only the low four bits choose the buttons, so icon and default-button flags do not affect the
  // box. Kinds without a case, 2 and 5 among them, show a single OK button.
  switch (buttons & 0xF) {
    case 1: kind = win::MessageBoxButtons::OkCancel; break;
    case 3: kind = win::MessageBoxButtons::YesNoCancel; break;
    case 4: kind = win::MessageBoxButtons::YesNo; break;
    default: break;
  }
  win::MessageBoxAnswer answer = win::ShowMessageBox(title, prompt, kind);
  int16_t code = 1;
  // The codes are the values of VBOK, VBCANCEL, VBYES and VBNO in Constants, so scripts can
  // compare the result with those names.
  switch (answer) {
    case win::MessageBoxAnswer::Ok: code = 1; break;
    case win::MessageBoxAnswer::Cancel: code = 2; break;
    case win::MessageBoxAnswer::Yes: code = 6; break;
    case win::MessageBoxAnswer::No: code = 7; break;
  }
  r = Variant::Int(code);
}

// InputBox shows its prompt as a message box with OK and Cancel: OK gives the default
// answer (what a headless box answers), Cancel an empty string.
OMBRIX_BUILTIN(BiInputBox) {
  (void)in;
  std::string prompt = ToString(a[0]);
  std::string title = a.Missing(1) ? std::string("VBScript") : ToString(a[1]);
  // The default answer is converted before the box is shown, so a failing conversion throws before
  // the user sees anything.
  std::string answer = a.Missing(2) ? std::string() : ToString(a[2]);
  win::MessageBoxAnswer b = win::ShowMessageBox(title, prompt, win::MessageBoxButtons::OkCancel);
  r = Variant::String(b == win::MessageBoxAnswer::Ok ? answer : std::string());
}

// GetObject("", class) makes a new object as CreateObject does; a running object or a file
// cannot be had here: 429 for a class, 432 for a file.
OMBRIX_BUILTIN(BiGetObject) {
  // An omitted or Empty first argument counts as no path, while an empty string counts as a path
  // that is present. Missing is tested first so that a[0] is read only when it was given.
  bool has_path = !a.Missing(0) && a[0].type != VT::Empty;
  std::string path = has_path ? ToString(a[0]) : std::string();
  if (!path.empty()) Throw(432);
  if (a.Missing(1)) Throw(has_path ? 432 : kErrCantCreate);
  // With a class but no path, as in GetObject(, "Scripting.Dictionary"), the call asks for a
  // running object and fails here.
  if (!has_path) Throw(kErrCantCreate);
  // The argument window is moved on by one, so the class name in a[1] becomes a[0] for
  // BiCreateObject.
  BiCreateObject(in, Args{a.v + 1, 1}, r);
}

OMBRIX_BUILTIN(BiGetLocale) {
  (void)a;
  r = Variant::Long(in.locale);
}

// SetLocale(id or tag) returns the previous locale; 0 or no argument is the default (1033).
// Only the number is kept: the formats stay US English.
OMBRIX_BUILTIN(BiSetLocale) {
  static const std::pair<const char*, int32_t> kTags[] = {
      {"en-us", 1033}, {"en-gb", 2057}, {"de-de", 1031}, {"fr-fr", 1036}, {"es-es", 3082},
      {"it-it", 1040}, {"nl-nl", 1043}, {"pt-br", 1046}, {"pt-pt", 2070}, {"ja-jp", 1041},
      {"sv-se", 1053}, {"da-dk", 1030}, {"nb-no", 1044}, {"fi-fi", 1035}, {"pl-pl", 1045}};
  int32_t id = 1033;
  if (!a.Missing(0) && a[0].type != VT::Empty) {
    double num;
    // ParseNumeric serves only as a test and num is not used: "1031" goes to the numeric branch,
    // while "DE-DE" is lower-cased and found in kTags as 1031.
    if (a[0].type == VT::String && !ParseNumeric(a[0].s->view(), num)) {
      std::string tag = ToLower1252(a[0].s->view());
      // 0 marks a tag that was not found, which works because no entry in kTags has that id.
      id = 0;
      for (auto& [t, v] : kTags)
        if (tag == t) id = v;
      if (!id) Throw(kErrInvalidCall);
    } else {
      id = ToLong(a[0]);
      if (id == 0) id = 1033;
      if (id < 0 || id > 0xFFFF) Throw(kErrInvalidCall);
    }
  }
  // The old locale must be read before it is overwritten. Every throw in this function's own
  // checks comes earlier, so a rejected argument leaves the locale as it was.
  r = Variant::Long(in.locale);
  in.locale = id;
}

// These four report a fixed identity, VBScript 5.8 build 16978, whatever the interpreter's state.
OMBRIX_BUILTIN(BiScriptEngine) { (void)in; (void)a; r = Variant::String("VBScript"); }
OMBRIX_BUILTIN(BiScriptEngineMajorVersion) { (void)in; (void)a; r = Variant::Long(5); }
OMBRIX_BUILTIN(BiScriptEngineMinorVersion) { (void)in; (void)a; r = Variant::Long(8); }
OMBRIX_BUILTIN(BiScriptEngineBuildVersion) { (void)in; (void)a; r = Variant::Long(16978); }

}  // namespace ombrix::script

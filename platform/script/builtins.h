// Declarations shared by the runtime function files.
#pragma once

#include <string>

#include "platform/script/conversions.h"
#include "platform/script/interpreter.h"
#include "platform/script/script_error.h"

namespace ombrix::script {

// Gives every runtime function one signature, so that all of them fit the same function field in
// the kBuiltins table and can be called alike: interpreter state in, arguments in a, result out
// through r. The macro serves both for the declarations here, ended by a semicolon, and for the
// definitions, followed by a body. A new function needs a declaration here, a definition and a
// table row. The inline helpers at the end read optional arguments the same way for all function
// files.
#define OMBRIX_BUILTIN(name) void name(Interpreter& in, const Args& a, Variant& r)

// string functions (builtins_string.cpp)
OMBRIX_BUILTIN(BiLen); OMBRIX_BUILTIN(BiLeft); OMBRIX_BUILTIN(BiRight); OMBRIX_BUILTIN(BiMid);
OMBRIX_BUILTIN(BiInStr); OMBRIX_BUILTIN(BiInStrRev); OMBRIX_BUILTIN(BiUCase); OMBRIX_BUILTIN(BiLCase);
OMBRIX_BUILTIN(BiTrim); OMBRIX_BUILTIN(BiLTrim); OMBRIX_BUILTIN(BiRTrim); OMBRIX_BUILTIN(BiReplace);
OMBRIX_BUILTIN(BiSplit); OMBRIX_BUILTIN(BiJoin); OMBRIX_BUILTIN(BiSpace); OMBRIX_BUILTIN(BiString);
OMBRIX_BUILTIN(BiStrComp); OMBRIX_BUILTIN(BiStrReverse); OMBRIX_BUILTIN(BiChr); OMBRIX_BUILTIN(BiAsc);
OMBRIX_BUILTIN(BiHex); OMBRIX_BUILTIN(BiOct); OMBRIX_BUILTIN(BiFilter);

// number formats (builtins_format.cpp)
OMBRIX_BUILTIN(BiFormatNumber); OMBRIX_BUILTIN(BiFormatCurrency); OMBRIX_BUILTIN(BiFormatPercent);

// wide, byte and escape functions (builtins_bytes.cpp)
OMBRIX_BUILTIN(BiChrW); OMBRIX_BUILTIN(BiAscW); OMBRIX_BUILTIN(BiChrB); OMBRIX_BUILTIN(BiAscB);
// LeftB, RightB and MidB halve their byte counts and call LEFT, RIGHT and MID by table name, so
// those rows must stay. LeftB(s, 5) becomes Left(s, 2), as 5 / 2 drops the odd byte.
OMBRIX_BUILTIN(BiLenB); OMBRIX_BUILTIN(BiLeftB); OMBRIX_BUILTIN(BiRightB); OMBRIX_BUILTIN(BiMidB);
// InStrB converts both ways: start byte 4 becomes character (4 + 1) / 2 = 2, and a match at
// character 3 is returned as byte 3 * 2 - 1 = 5.
OMBRIX_BUILTIN(BiInStrB); OMBRIX_BUILTIN(BiEscape); OMBRIX_BUILTIN(BiUnescape);

// conversions, math, tests, arrays (builtins_math.cpp)
OMBRIX_BUILTIN(BiCStr); OMBRIX_BUILTIN(BiCInt); OMBRIX_BUILTIN(BiCLng); OMBRIX_BUILTIN(BiCSng);
OMBRIX_BUILTIN(BiCDbl); OMBRIX_BUILTIN(BiCBool); OMBRIX_BUILTIN(BiCByte); OMBRIX_BUILTIN(BiCCur);
OMBRIX_BUILTIN(BiInt); OMBRIX_BUILTIN(BiRGB);
OMBRIX_BUILTIN(BiFix); OMBRIX_BUILTIN(BiRound); OMBRIX_BUILTIN(BiAbs); OMBRIX_BUILTIN(BiSgn);
OMBRIX_BUILTIN(BiSqr); OMBRIX_BUILTIN(BiSin); OMBRIX_BUILTIN(BiCos); OMBRIX_BUILTIN(BiTan);
OMBRIX_BUILTIN(BiAtn); OMBRIX_BUILTIN(BiExp); OMBRIX_BUILTIN(BiLog); OMBRIX_BUILTIN(BiRnd);
OMBRIX_BUILTIN(BiRandomize); OMBRIX_BUILTIN(BiIsNumeric); OMBRIX_BUILTIN(BiIsEmpty);
OMBRIX_BUILTIN(BiIsNull); OMBRIX_BUILTIN(BiIsArray); OMBRIX_BUILTIN(BiIsObject);
OMBRIX_BUILTIN(BiTypeName); OMBRIX_BUILTIN(BiVarType); OMBRIX_BUILTIN(BiArray);
OMBRIX_BUILTIN(BiUBound); OMBRIX_BUILTIN(BiLBound);

// dates (builtins_date.cpp)
OMBRIX_BUILTIN(BiCDate); OMBRIX_BUILTIN(BiIsDate); OMBRIX_BUILTIN(BiNow); OMBRIX_BUILTIN(BiDate);
OMBRIX_BUILTIN(BiTime); OMBRIX_BUILTIN(BiTimer); OMBRIX_BUILTIN(BiYear); OMBRIX_BUILTIN(BiMonth);
OMBRIX_BUILTIN(BiDay); OMBRIX_BUILTIN(BiHour); OMBRIX_BUILTIN(BiMinute); OMBRIX_BUILTIN(BiSecond);
OMBRIX_BUILTIN(BiWeekday); OMBRIX_BUILTIN(BiDateAdd); OMBRIX_BUILTIN(BiDateDiff);
OMBRIX_BUILTIN(BiDateSerial); OMBRIX_BUILTIN(BiTimeSerial); OMBRIX_BUILTIN(BiFormatDateTime);
OMBRIX_BUILTIN(BiDateValue); OMBRIX_BUILTIN(BiTimeValue); OMBRIX_BUILTIN(BiMonthName);
OMBRIX_BUILTIN(BiWeekdayName); OMBRIX_BUILTIN(BiDatePart);

// engine functions (builtins.cpp)
OMBRIX_BUILTIN(BiErr); OMBRIX_BUILTIN(BiEval); OMBRIX_BUILTIN(BiExecute);
OMBRIX_BUILTIN(BiExecuteGlobal); OMBRIX_BUILTIN(BiGetRef); OMBRIX_BUILTIN(BiCreateObject);
OMBRIX_BUILTIN(BiMsgBox); OMBRIX_BUILTIN(BiInputBox); OMBRIX_BUILTIN(BiGetObject);
// SetLocale stores the number that GetLocale returns, and itself returns the one it replaced.
OMBRIX_BUILTIN(BiLoadPicture); OMBRIX_BUILTIN(BiGetLocale); OMBRIX_BUILTIN(BiSetLocale);
OMBRIX_BUILTIN(BiScriptEngine); OMBRIX_BUILTIN(BiScriptEngineMajorVersion);
OMBRIX_BUILTIN(BiScriptEngineMinorVersion); OMBRIX_BUILTIN(BiScriptEngineBuildVersion);

// Helpers for the functions.
inline bool IsNullArg(const Args& a, int i) { return i < a.n && a[i].type == VT::Null; }
// An omitted argument gives def without any conversion; one that is present goes through ToLong,
// whose errors reach the caller. MsgBox with only a prompt thus gets 0 for its buttons, the plain
// OK box.
inline int32_t LongArg(const Args& a, int i, int32_t def) { return a.Missing(i) ? def : ToLong(a[i]); }
// Text compare mode argument: 0 binary, 1 text.
inline bool CompareArg(const Args& a, int i) { return !a.Missing(i) && ToLong(a[i]) == 1; }

}  // namespace ombrix::script

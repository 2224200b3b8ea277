// Error numbers and texts of the script engine, and the exception that carries them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ombrix::script {

// Run-time error numbers used by the engine.
enum : int32_t {
  kErrInvalidCall = 5,
  kErrOverflow = 6,
  kErrOutOfMemory = 7,
  kErrSubscript = 9,
  kErrArrayFixed = 10,
  kErrDivByZero = 11,
  kErrTypeMismatch = 13,
  kErrOutOfStack = 28,
  kErrSubNotDefined = 35,
  kErrObjectNotSet = 91,
  kErrForNotInit = 92,
  kErrInvalidNull = 94,
  kErrObjectRequired = 424,
  kErrCantCreate = 429,
  kErrNoMember = 438,
  kErrNoAction = 445,
  kErrArgNotOptional = 449,
  kErrWrongArgs = 450,
  kErrNotCollection = 451,
  kErrKeyExists = 457,
  kErrUndefined = 500,
  kErrIllegalAssign = 501,
  kErrClassNotDefined = 506,
  kErrElementNotFound = 32811,
  // compile errors
  kErrSyntax = 1002,
  kErrExpectedColon = 1003,
  kErrExpectedLParen = 1005,
  kErrExpectedRParen = 1006,
  kErrExpectedIdent = 1010,
  kErrExpectedEquals = 1011,
  kErrExpectedIf = 1012,
  kErrExpectedTo = 1013,
  kErrExpectedEnd = 1014,
  kErrExpectedFunction = 1015,
  kErrExpectedSub = 1016,
  kErrExpectedThen = 1017,
  kErrExpectedWend = 1018,
  kErrExpectedLoop = 1019,
  kErrExpectedNext = 1020,
  kErrExpectedCase = 1021,
  kErrExpectedSelect = 1022,
  kErrExpectedExpr = 1023,
  kErrExpectedStatement = 1024,
  kErrExpectedEndOfStatement = 1025,
  kErrExpectedInteger = 1026,
  kErrExpectedWhileUntil = 1027,
  kErrExpectedWith = 1029,
  kErrInvalidNumber = 1031,
  kErrInvalidChar = 1032,
  kErrUnterminatedString = 1033,
  kErrInvalidMe = 1037,
  kErrLoopWithoutDo = 1038,
  kErrInvalidExit = 1039,
  kErrInvalidForVar = 1040,
  kErrNameRedefined = 1041,
  kErrParensOnSub = 1044,
  kErrExpectedLiteral = 1045,
  kErrExpectedIn = 1046,
  kErrExpectedClass = 1047,
  kErrExpectedPropertyKind = 1049,
  kErrExpectedProperty = 1050,
  kErrMultipleDefault = 1052,
  kErrClassInitArgs = 1053,
  kErrPropertyArgs = 1054,
  kErrUnexpectedNext = 1055,
};

// The text VBScript gives for an error number ("Type mismatch"); "Unknown runtime error"
// for a number it does not know.
std::string_view ErrorText(int32_t number);

// Source texts of the two kinds of error.
inline constexpr std::string_view kRuntimeSource = "VBScript runtime error";
inline constexpr std::string_view kCompileSource = "VBScript compilation error";

// SCODE of a VBScript error number: 0x800A0000 | number for numbers below 65536, the number
// itself otherwise (a script may raise a full HRESULT).
uint32_t ScodeOf(int32_t number);

// Thrown inside the engine for a run-time error. Description empty = the standard text.
struct RuntimeError {
  int32_t number;
  std::string description;
  std::string source;
};

[[noreturn]] void Throw(int32_t number);

// Thrown by the lexer and parser: a compile error at a 0-based line and column.
struct CompileError {
  int32_t number;
  int32_t line;
  int32_t column;
};

}  // namespace ombrix::script

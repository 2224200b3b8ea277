// Conversions between variant subtypes as VBScript does them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/script/variant.h"

namespace ombrix::script {

// Number of a variant: Empty 0, Boolean -1/0, numbers, dates, numeric strings.
// Null raises 94 ("Invalid use of Null"); other strings, objects and arrays raise 13.
double ToDouble(const Variant& v);
// Banker's rounding to a 32-bit value; out of range raises 6 ("Overflow").
int32_t ToLong(const Variant& v);
int16_t ToInteger(const Variant& v);
uint8_t ToByte(const Variant& v);
float ToSingle(const Variant& v);
// Currency of a variant (value * 10000, half to even); out of range raises 6.
int64_t ToCurrency(const Variant& v);
int64_t CurrencyFromDouble(double x);
// Text of a Currency value: up to four decimals, no exponent.
std::string FormatCurrencyValue(int64_t cy);
// Boolean of a variant: numbers non-zero, strings "True"/"False" or numeric.
bool ToBool(const Variant& v);
// Text of a variant (Empty ""); Null raises 94.
std::string ToString(const Variant& v);
// The same as a shared string (no copy for a String variant); the caller owns one reference.
Str* ToStr(const Variant& v);

// Round half to even, with overflow check against [lo, hi].
int64_t RoundBankers(double x, double lo, double hi);

// Parses a numeric string as VBScript does (blanks around, sign, decimals, exponent,
// &H and &O forms). False when the text is not a number.
bool ParseNumeric(std::string_view text, double& out);

// Text of a Double (15 significant digits) and of a Single (7), as VBScript prints them.
std::string FormatDouble(double x);
std::string FormatSingle(float x);
// Text of a date serial (days since 30 Dec 1899): "M/D/YYYY", "h:mm:ss AM" or both.
std::string FormatDate(double serial);

// Date serial arithmetic.
double DateFromParts(int64_t year, int64_t month, int64_t day);  // month and day may overflow
// The same without mapping years 0..99 to 1930..2029.
double DateFromPartsRaw(int64_t year, int64_t month, int64_t day);
void PartsFromDate(double serial, int& year, int& month, int& day, int& hour, int& minute,
                   int& second, int& weekday);  // weekday 1 = Sunday
// Parses "M/D/YYYY", "YYYY-MM-DD", "h:mm[:ss] [AM|PM]" and the two together.
bool ParseDate(std::string_view text, double& serial);

// Converts a Date-like variant to a serial: numbers and date strings. Raises 13 otherwise.
double ToDate(const Variant& v);

}  // namespace ombrix::script

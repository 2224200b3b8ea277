// Number formatting functions in the US English locale: FormatNumber, FormatCurrency,
// FormatPercent.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/script/builtins.h"

namespace ombrix::script {

namespace {

// Tristate arguments: -1 true, 0 false, -2 the locale's default.
bool Tristate(const Args& a, int i, bool locale_default) {
  int32_t v = LongArg(a, i, -2);
  return v == -2 ? locale_default : v != 0;
}

// |x| in fixed notation with `digits` decimals, rounded half away from zero on its
// 15-digit decimal form (1.005 shows as 1.01, as the locale's formatting does).
std::string FixedDecimal(double x, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));
  std::string d;
  for (const char* p = buf; *p && *p != 'e'; ++p)
    if (*p != '.') d += *p;
  int exp = std::atoi(std::strchr(buf, 'e') + 1);
  std::string ip, fp;
  if (exp >= 0) {
    d.resize(std::max<size_t>(d.size(), static_cast<size_t>(exp) + 1), '0');
    ip = d.substr(0, static_cast<size_t>(exp) + 1);
    fp = d.substr(static_cast<size_t>(exp) + 1);
  } else {
    ip = "0";
    fp = std::string(static_cast<size_t>(-exp - 1), '0') + d;
  }
  bool up = fp.size() > static_cast<size_t>(digits) && fp[digits] >= '5';
  fp.resize(static_cast<size_t>(digits), '0');
  std::string all = ip + fp;
  if (up) {
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0 && all[i] == '9') all[i--] = '0';
    if (i >= 0) ++all[i];
    else all.insert(all.begin(), '1');
  }
  size_t n = all.size() - static_cast<size_t>(digits);
  return digits > 0 ? all.substr(0, n) + "." + all.substr(n) : all;
}

struct Formatted {
  bool negative;
  std::string digits;  // grouped digits and decimals, no sign
};

// The number rounded to `digits` decimals (default 2), with a leading zero and groups of
// three as the arguments ask. `first` is the index of the digits argument.
Formatted FormatFixed(const Args& a, int first, double x) {
  int32_t digits = LongArg(a, first, -1);
  if (digits == -1) digits = 2;
  if (digits < 0 || digits > 255) Throw(kErrInvalidCall);
  bool lead = Tristate(a, first + 1, true), group = Tristate(a, first + 3, true);
  std::string num = FixedDecimal(x, std::min(digits, 60));
  size_t dot = num.find('.');
  std::string ip = num.substr(0, dot), fp = dot == std::string::npos ? "" : num.substr(dot);
  if (!lead && ip == "0" && !fp.empty()) ip.clear();
  if (group && ip.size() > 3) {
    std::string g;
    int k = 0;
    for (size_t i = ip.size(); i-- > 0;) {
      g.insert(g.begin(), ip[i]);
      if (++k % 3 == 0 && i > 0) g.insert(g.begin(), ',');
    }
    ip = g;
  }
  return {x < 0, ip + fp};
}

double NumberArg(const Variant& v) {
  if (v.type == VT::Null) Throw(kErrTypeMismatch);
  return ToDouble(v);
}

}  // namespace

OMBRIX_BUILTIN(BiFormatNumber) {
  (void)in;
  Formatted f = FormatFixed(a, 1, NumberArg(a[0]));
  if (f.negative) f.digits = Tristate(a, 3, false) ? "(" + f.digits + ")" : "-" + f.digits;
  r = Variant::String(f.digits);
}

// "$1,234.50"; negative amounts in parentheses unless asked otherwise ("-$3.00").
OMBRIX_BUILTIN(BiFormatCurrency) {
  (void)in;
  Formatted f = FormatFixed(a, 1, NumberArg(a[0]));
  std::string out = "$" + f.digits;
  if (f.negative) out = Tristate(a, 3, true) ? "(" + out + ")" : "-" + out;
  r = Variant::String(out);
}

// The value times 100 with a percent sign: "25.60%", "-50%".
OMBRIX_BUILTIN(BiFormatPercent) {
  (void)in;
  Formatted f = FormatFixed(a, 1, NumberArg(a[0]) * 100);
  std::string out = f.digits + "%";
  if (f.negative) out = Tristate(a, 3, false) ? "(" + out + ")" : "-" + out;
  r = Variant::String(out);
}

}  // namespace ombrix::script

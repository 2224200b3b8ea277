// Date and time runtime functions (serials: days since 30 Dec 1899, local time).
#include <cmath>
#include <ctime>

#include "common/win_text.h"
#include "platform/script/builtins.h"

namespace ombrix::script {

namespace {

// Computes with serials whose whole part counts days and whose fraction is the time of day. Before
// the day origin the fraction still counts forward but carries the day's minus sign, so -1.25 is
// 06:00 on 29 Dec 1899, and arithmetic on such values must go through Linear and FromLinear. Most
// functions check the argument with DateArg, break it up with Split, work on the fields and
// rebuild a serial or format text. Null is either passed through or raised, depending on the
// function. The functions keep no state between calls.
struct Parts {
  int y, m, d, h, mi, s, w;
};

Parts Split(double serial) {
  Parts p;
  PartsFromDate(serial, p.y, p.m, p.d, p.h, p.mi, p.s, p.w);
  return p;
}

// Fraction of a day: 6:00:00 gives 21600 / 86400 = 0.25.
double TimePart(int h, int m, int s) { return (h * 3600.0 + m * 60.0 + s) / 86400.0; }

// Expects a whole day and a time of zero or more. The time moves away from zero, so day -1 with
// 0.25 gives -1.25, not -0.75.
double Join(double day, double time) {
  return day < 0 ? day - time : day + time;
}

// One clock reading supplies both halves, so date and time cannot come from different sides of
// midnight. Fractions of a second are dropped.
double NowSerial(bool date, bool time) {
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  time_t t = ts.tv_sec;
  struct tm lt;
  localtime_r(&t, &lt);
  double day = DateFromParts(lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday);
  double tm = TimePart(lt.tm_hour, lt.tm_min, lt.tm_sec);
  if (date && time) return day + tm;
  return date ? day : tm;
}

// Null has to be caught by callers that want to return it, because here it raises an error. The
// upper limit has a fraction so that times on the last allowed day still pass.
double DateArg(const Variant& v) {
  if (v.type == VT::Null) Throw(kErrInvalidNull);
  double d = ToDate(v);
  if (d < -657434.0 || d > 2958465.999999) Throw(kErrInvalidCall);
  return d;
}

const char* kMonths[] = {"January", "February", "March", "April", "May", "June", "July",
                         "August", "September", "October", "November", "December"};
const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Maps a serial onto a scale that rises steadily with time, which the serial itself does not do
// below zero: -1.25 becomes -1 + 0.25 = -0.75.
double Linear(double serial) {
  double whole = std::trunc(serial);
  return whole + std::fabs(serial - whole);
}

// Inverse of Linear. The floor finds the day even below zero: -0.75 gives day -1 and time 0.25,
// joined to -1.25.
double FromLinear(double lin) {
  double day = std::floor(lin);
  return Join(day, lin - day);
}

// Counts in months since year 0, then clamps the day to the length of the target month, so 31
// January plus one month is the last day of February. The time of day is carried over unchanged.
double AddMonths(double serial, int64_t months) {
  Parts p = Split(serial);
  int64_t total = p.y * 12LL + (p.m - 1) + months;
  // Division rounding down, since C++ rounds toward zero: total -1 gives year -1, and the next
  // line then gives month 12.
  int64_t y = total >= 0 ? total / 12 : -((-total + 11) / 12);
  int m = static_cast<int>(total - y * 12) + 1;
  // The month's length is the distance between two firsts of the month. For December this passes
  // month 13, which DateFromPartsRaw has to accept as the next January.
  int dim = static_cast<int>(DateFromPartsRaw(y, m + 1, 1) - DateFromPartsRaw(y, m, 1));
  double day = DateFromPartsRaw(y, m, std::min(p.d, dim));
  return Join(day, std::fabs(serial - std::trunc(serial)));
}

// First day of the week argument: 1 Sunday .. 7 Saturday, 0 the system's (Sunday).
int32_t FirstDayArg(const Args& a, int i) {
  int32_t first = LongArg(a, i, 1);
  if (first == 0) first = 1;
  if (first < 1 || first > 7) Throw(kErrInvalidCall);
  return first;
}

// Week number of a date: week 1 holds 1 January (rule 1), is the first with four days of
// the year (2) or the first whole week (3); days before it belong to the last week of the
// year before.
int WeekOfYear(const Parts& p, int first, int rule) {
  // Serial of the day on which week 1 of a year starts; it can lie in the December before.
  auto week1 = [&](int64_t year) {
    double jan1 = DateFromPartsRaw(year, 1, 1);
    int w = Split(jan1).w;
    int offset = (w - first + 7) % 7;  // days of that week before 1 January
    double start = jan1 - offset;
    // The week holding 1 January has 7 - offset days in the new year, so an offset above 3 leaves
    // fewer than four. With Monday first and 1 January a Friday, offset is (6 - 2 + 7) % 7 = 4 and
    // week 1 starts on 4 January.
    if ((rule == 2 && offset > 3) || (rule == 3 && offset > 0)) start += 7;
    return start;
  };
  double day = DateFromPartsRaw(p.y, p.m, p.d);
  double start = week1(p.y);
  if (day < start) start = week1(p.y - 1);
  return static_cast<int>((day - start) / 7) + 1;
}

}  // namespace

OMBRIX_BUILTIN(BiCDate) {
  (void)in;
  if (a[0].type == VT::Null) Throw(kErrInvalidNull);
  r = Variant::Date(ToDate(a[0]));
}

// The parsed value in d is dropped; only success counts. Types other than Date and String give
// False without a conversion, so Null raises nothing here.
OMBRIX_BUILTIN(BiIsDate) {
  (void)in;
  const Variant& v = a[0];
  double d;
  r = Variant::Bool(v.type == VT::Date || (v.type == VT::String && ParseDate(v.s->view(), d)));
}

OMBRIX_BUILTIN(BiNow) { (void)in; (void)a; r = Variant::Date(NowSerial(true, true)); }
OMBRIX_BUILTIN(BiDate) { (void)in; (void)a; r = Variant::Date(NowSerial(true, false)); }
OMBRIX_BUILTIN(BiTime) { (void)in; (void)a; r = Variant::Date(NowSerial(false, true)); }

OMBRIX_BUILTIN(BiTimer) {
  (void)in;
  (void)a;
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  time_t t = ts.tv_sec;
  struct tm lt;
  localtime_r(&t, &lt);
  // Seconds since local midnight, cut down to hundredths below: 3600.129 becomes 3600.12.
  double secs = lt.tm_hour * 3600.0 + lt.tm_min * 60.0 + lt.tm_sec + ts.tv_nsec / 1e9;
  r = Variant::Sng(static_cast<float>(std::floor(secs * 100) / 100));
}

// The second macro argument is pasted in as the Parts field to read. Null returns early because
// DateArg would raise an error for it.
#define DATE_PART(fn, field)                                  \
  OMBRIX_BUILTIN(fn) {                                        \
    (void)in;                                                 \
    if (a[0].type == VT::Null) { r = a[0]; return; }          \
    r = Variant::Int(static_cast<int16_t>(Split(DateArg(a[0])).field)); \
  }
DATE_PART(BiYear, y)
DATE_PART(BiMonth, m)
DATE_PART(BiDay, d)
DATE_PART(BiHour, h)
DATE_PART(BiMinute, mi)
DATE_PART(BiSecond, s)

OMBRIX_BUILTIN(BiWeekday) {
  (void)in;
  if (a[0].type == VT::Null) { r = a[0]; return; }
  int first = FirstDayArg(a, 1);
  int w = Split(DateArg(a[0])).w;
  // Rotates the day number so that the chosen first day becomes 1. With Monday (2) first, Sunday
  // is (1 - 2 + 7) % 7 + 1 = 7.
  r = Variant::Int(static_cast<int16_t>((w - first + 7) % 7 + 1));
}

OMBRIX_BUILTIN(BiDateSerial) {
  (void)in;
  double d = DateFromParts(ToLong(a[0]), ToLong(a[1]), ToLong(a[2]));
  if (d < -657434.0 || d > 2958465.0) Throw(kErrInvalidCall);
  r = Variant::Date(d);
}

OMBRIX_BUILTIN(BiTimeSerial) {
  (void)in;
  // The 3600.0 and 60.0 factors make the sums run in double, so large hour or minute counts do not
  // overflow an integer.
  double t = (ToLong(a[0]) * 3600.0 + ToLong(a[1]) * 60.0 + ToLong(a[2])) / 86400.0;
  // negative and overflowing times wrap into days the way dates do
  double day = std::floor(t);
  double frac = t - day;
  // Minus six hours is t = -0.25, so day -1 and fraction 0.75, stored as -1.75: 18:00 on the day
  // before the origin.
  r = Variant::Date(Join(day, frac));
}

OMBRIX_BUILTIN(BiDateAdd) {
  (void)in;
  std::string iv = ToLower1252(ToString(a[0]));
  double n = ToDouble(a[1]);
  // The count is cut toward zero, so 1.9 adds 1 and -1.9 adds -1.
  int64_t k = static_cast<int64_t>(std::trunc(n));
  double d = DateArg(a[2]);
  double out;
  if (iv == "yyyy") out = AddMonths(d, k * 12);
  else if (iv == "q") out = AddMonths(d, k * 3);
  else if (iv == "m") out = AddMonths(d, k);
  else if (iv == "y" || iv == "d" || iv == "w") out = d + k;
  else if (iv == "ww") out = d + 7 * k;
  else {
    double secs;
    if (iv == "h") secs = k * 3600.0;
    else if (iv == "n") secs = k * 60.0;
    else if (iv == "s") secs = static_cast<double>(k);
    else Throw(kErrInvalidCall);
    // Times are added on the linear scale so they cross days properly below zero: -1.25 plus 12
    // hours is -0.75 + 0.5 = -0.25, which turns back into -1.75.
    out = FromLinear(Linear(d) + secs / 86400.0);
  }
  // DateArg bounded only the starting date, so the sum needs its own check.
  if (out < -657434.0 || out > 2958465.999999) Throw(kErrInvalidCall);
  r = Variant::Date(out);
}

// Counts the calendar boundaries between the two dates rather than elapsed time: 31 December to 1
// January is one year. The exception is "w", which counts full seven-day spans. A later first date
// gives a negative result.
OMBRIX_BUILTIN(BiDateDiff) {
  (void)in;
  std::string iv = ToLower1252(ToString(a[0]));
  if (a[1].type == VT::Null || a[2].type == VT::Null) { r = Variant::MakeNull(); return; }
  double d1 = DateArg(a[1]), d2 = DateArg(a[2]);
  Parts p1 = Split(d1), p2 = Split(d2);
  auto days = [](const Parts& p) { return DateFromParts(p.y, p.m, p.d); };
  // Built from the split fields, so it is a whole number of seconds that rises steadily even for
  // negative serials. 10:59 to 11:01 therefore counts as one hour.
  auto secs = [&](const Parts& p) { return days(p) * 86400.0 + p.h * 3600.0 + p.mi * 60.0 + p.s; };
  double out;
  if (iv == "yyyy") out = p2.y - p1.y;
  else if (iv == "q") out = (p2.y * 4 + (p2.m - 1) / 3) - (p1.y * 4 + (p1.m - 1) / 3);
  else if (iv == "m") out = (p2.y * 12 + p2.m) - (p1.y * 12 + p1.m);
  else if (iv == "y" || iv == "d") out = days(p2) - days(p1);
  else if (iv == "w") out = std::trunc((days(p2) - days(p1)) / 7);
  else if (iv == "ww") {
    int first = FirstDayArg(a, 3);
    // Both dates move back to the start of their week, so the difference is a multiple of 7.
    auto week_start = [&](const Parts& p) { return days(p) - ((p.w - first + 7) % 7); };
    out = (week_start(p2) - week_start(p1)) / 7;
  } else if (iv == "h") out = std::floor(secs(p2) / 3600) - std::floor(secs(p1) / 3600);
  else if (iv == "n") out = std::floor(secs(p2) / 60) - std::floor(secs(p1) / 60);
  else if (iv == "s") out = secs(p2) - secs(p1);
  else Throw(kErrInvalidCall);
  r = Variant::Long(static_cast<int32_t>(out));
}

OMBRIX_BUILTIN(BiFormatDateTime) {
  (void)in;
  if (a[0].type == VT::Null) Throw(kErrInvalidNull);
  double d = DateArg(a[0]);
  int fmt = LongArg(a, 1, 0);
  Parts p = Split(d);
  char buf[128];
  switch (fmt) {
    case 0: r = Variant::String(FormatDate(d)); return;
    case 1:
      std::snprintf(buf, sizeof buf, "%s, %s %02d, %d", kDays[p.w - 1], kMonths[p.m - 1], p.d, p.y);
      break;
    case 2: std::snprintf(buf, sizeof buf, "%d/%d/%d", p.m, p.d, p.y); break;
    case 3:
      // Hours 0 and 12 both show as 12: 00:05 is "12:05:00 AM" and 13:05 is "1:05:00 PM".
      std::snprintf(buf, sizeof buf, "%d:%02d:%02d %s", p.h % 12 == 0 ? 12 : p.h % 12, p.mi, p.s, p.h < 12 ? "AM" : "PM");
      break;
    case 4: std::snprintf(buf, sizeof buf, "%02d:%02d", p.h, p.mi); break;
    default: Throw(kErrInvalidCall);
  }
  r = Variant::String(buf);
}


OMBRIX_BUILTIN(BiDateValue) {
  (void)in;
  if (a[0].type == VT::Null) { r = a[0]; return; }
  // Cutting toward zero, not down, keeps the day of a negative serial: -1.25 gives -1.
  r = Variant::Date(std::trunc(DateArg(a[0])));
}

OMBRIX_BUILTIN(BiTimeValue) {
  (void)in;
  if (a[0].type == VT::Null) { r = a[0]; return; }
  double d = DateArg(a[0]);
  r = Variant::Date(std::fabs(d - std::trunc(d)));
}

OMBRIX_BUILTIN(BiMonthName) {
  (void)in;
  if (a[0].type == VT::Null) Throw(kErrInvalidNull);
  int32_t m = ToLong(a[0]);
  if (m < 1 || m > 12) Throw(kErrInvalidCall);
  std::string name = kMonths[m - 1];
  // Every month name has at least three letters, so the resize only shortens.
  if (!a.Missing(1) && ToBool(a[1])) name.resize(3);
  r = Variant::String(name);
}

// WeekdayName(n, abbreviate, first day of the week): day n counted from that first day.
OMBRIX_BUILTIN(BiWeekdayName) {
  (void)in;
  if (a[0].type == VT::Null) Throw(kErrInvalidNull);
  int32_t w = ToLong(a[0]);
  int32_t first = FirstDayArg(a, 2);
  if (w < 1 || w > 7) Throw(kErrInvalidCall);
  // Both numbers start at 1, hence the two subtractions: day 1 with Monday (2) first is index 1,
  // Monday.
  std::string name = kDays[(w - 1 + first - 1) % 7];
  if (!a.Missing(1) && ToBool(a[1])) name.resize(3);
  r = Variant::String(name);
}

OMBRIX_BUILTIN(BiDatePart) {
  (void)in;
  std::string iv = ToLower1252(ToString(a[0]));
  if (a[1].type == VT::Null) { r = a[1]; return; }
  double d = DateArg(a[1]);
  // The week arguments are checked whatever the interval is, so a bad one raises an error even
  // when only the year is asked for.
  int32_t first = FirstDayArg(a, 2);
  int32_t week_rule = LongArg(a, 3, 1);
  if (week_rule == 0) week_rule = 1;
  if (week_rule < 1 || week_rule > 3) Throw(kErrInvalidCall);
  Parts p = Split(d);
  int out;
  if (iv == "yyyy") out = p.y;
  else if (iv == "q") out = (p.m - 1) / 3 + 1;
  else if (iv == "m") out = p.m;
  else if (iv == "y") out = static_cast<int>(DateFromPartsRaw(p.y, p.m, p.d) - DateFromPartsRaw(p.y, 1, 1)) + 1;
  else if (iv == "d") out = p.d;
  else if (iv == "w") out = (p.w - first + 7) % 7 + 1;
  else if (iv == "ww") out = WeekOfYear(p, first, week_rule);
  else if (iv == "h") out = p.h;
  else if (iv == "n") out = p.mi;
  else if (iv == "s") out = p.s;
  else Throw(kErrInvalidCall);
  r = Variant::Int(static_cast<int16_t>(out));
}

}  // namespace ombrix::script

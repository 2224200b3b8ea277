// Date serials (days since 30 Dec 1899, the time as the fraction), their text in the US
// English locale, and the parsing of date and time texts.
#include <cmath>
#include <cstdio>
#include <ctime>

#include "common/win_text.h"
#include "platform/script/conversions.h"
#include "platform/script/script_error.h"

namespace ombrix::script {

// Converts between calendar dates, times and serials. Both directions pass through a day number
// that is 0 on 1 Jan 1970: DaysFromCivil makes it, CivilFromDays takes it apart, and kEpoch shifts
// it to the serial's origin. DateFromPartsRaw builds serials, while PartsFromDate splits them for
// FormatDate. ParseDate scans a text into numbers, a month name and a time, then lets MakeDate
// check the date. ToDate tries that reading first and falls back to a plain number.
static int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // The year is counted from March, which puts the leap day at its end, so January and February
  // belong to the year before.
  y -= m <= 2;
  // Subtracting 399 makes the division round down for negative years: -1 gives era -1 and yoe 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // March counts as month 0. For 31 December the month is 9, so (153 * 9 + 2) / 5 = 275, and
  // adding 30 gives day 305 less nothing for the zero base.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

static void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The corrections take out leap days before dividing by 365. On the last day of an era, 146096,
  // they give 145999 / 365 = 399; without the final term it would be year 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// This is -25569, the day number of serial 0.
static const int64_t kEpoch = DaysFromCivil(1899, 12, 30);

double DateFromParts(int64_t year, int64_t month, int64_t day) {
  if (year >= 0 && year < 30) year += 2000;
  else if (year >= 30 && year < 100) year += 1900;
  return DateFromPartsRaw(year, month, day);
}

// Carries months outside 1 to 12 into the year: month 13 is January of the next year, month 0
// December of the year before. The day is simply added, so day 0 of March is the last day of
// February.
double DateFromPartsRaw(int64_t year, int64_t month, int64_t day) {
  int64_t m0 = month - 1;
  year += m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
  m0 = ((m0 % 12) + 12) % 12;
  return static_cast<double>(DaysFromCivil(year, m0 + 1, 1) - kEpoch + day - 1);
}

void PartsFromDate(double serial, int& year, int& month, int& day, int& hour, int& minute,
                   int& second, int& weekday) {
  double whole = std::trunc(serial);
  double frac = std::fabs(serial - whole);
  // Rounds to whole seconds, since a time such as 3601 / 86400.0 may not multiply back to exactly
  // 3601.
  int64_t secs = static_cast<int64_t>(std::llround(frac * 86400.0));
  int64_t days = static_cast<int64_t>(whole);
  if (secs >= 86400) {
    secs -= 86400;
    days += serial < 0 ? -1 : 1;
  }
  CivilFromDays(days + kEpoch, year, month, day);
  hour = static_cast<int>(secs / 3600);
  minute = static_cast<int>(secs / 60 % 60);
  second = static_cast<int>(secs % 60);
  int64_t w = (days + 6) % 7;  // 30 Dec 1899 was a Saturday (7)
  // The remainder of a negative number is negative in C++: days = -7 gives -1, which becomes 6 and
  // so Saturday again.
  if (w < 0) w += 7;
  weekday = static_cast<int>(w) + 1;
}

std::string FormatDate(double serial) {
  int y, m, d, h, mi, s, w;
  PartsFromDate(serial, y, m, d, h, mi, s, w);
  bool has_time = h || mi || s;
  // Serials strictly between -1 and 1 count as a time alone: 0.5 prints "12:00:00 PM", and 0
  // prints "12:00:00 AM" rather than an empty text.
  bool has_date = std::trunc(serial) != 0;
  char buf[64];
  std::string out;
  if (has_date) {
    std::snprintf(buf, sizeof buf, "%d/%d/%d", m, d, y);
    out = buf;
  }
  if (has_time || !has_date) {
    int h12 = h % 12 == 0 ? 12 : h % 12;
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d %s", h12, mi, s, h < 12 ? "AM" : "PM");
    if (!out.empty()) out += ' ';
    out += buf;
  }
  return out;
}

namespace {

constexpr const char* kMonthNamesUpper[12] = {"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE",
                                              "JULY", "AUGUST", "SEPTEMBER", "OCTOBER", "NOVEMBER",
                                              "DECEMBER"};
constexpr const char* kDayNamesUpper[7] = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY",
                                           "FRIDAY", "SATURDAY"};

// Index + 1 of a name or of its first three letters in `names`, 0 when none matches.
template <size_t N>
int NameIndex(const std::string& upper, const char* const (&names)[N]) {
  for (size_t i = 0; i < N; ++i) {
    std::string_view full = names[i];
    if (upper == full || (upper.size() == 3 && full.substr(0, 3) == upper)) return static_cast<int>(i) + 1;
  }
  return 0;
}

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

int CurrentYear() {
  time_t t = time(nullptr);
  struct tm lt;
  localtime_r(&t, &lt);
  return lt.tm_year + 1900;
}

int DaysInMonth(int64_t year, int month) {
  // For December this asks for month 13, which DateFromPartsRaw carries into the next January.
  return static_cast<int>(DateFromPartsRaw(year, month + 1, 1) - DateFromPartsRaw(year, month, 1));
}

// A calendar date with the year mapped as DateFromParts does; false when the day does not
// exist or the year is past 9999.
bool MakeDate(int64_t year, int month, int day, double& out) {
  if (year >= 0 && year < 30) year += 2000;
  else if (year >= 30 && year < 100) year += 1900;
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return false;
  out = DateFromPartsRaw(year, month, day);
  return true;
}

}  // namespace

// Works in two passes: the loop sorts the text into nums, month and time, then the code after it
// decides which number is day, month or year. serial is written only on success.
bool ParseDate(std::string_view text, double& serial) {
  int nums[3];
  char seps[3] = {0, 0, 0};  // the separator after each number
  int count = 0, month = 0;
  bool have_time = false, have_ampm = false, pm = false, seen_day = false;
  int h = 0, mi = 0, s = 0;
  size_t i = 0, n = text.size();
  auto read_int = [&](int& out) {
    size_t st = i;
    int64_t v = 0;
    while (i < n && IsDigitChar(text[i])) {
      // At most six digits are accepted, so the value fits an int.
      if (i - st >= 6) return false;
      v = v * 10 + (text[i++] - '0');
    }
    out = static_cast<int>(v);
    return i > st;
  };
  while (i < n) {
    char c = text[i];
    if (c == ' ' || c == ',' || c == '\t') {
      ++i;
      continue;
    }
    if (IsDigitChar(c)) {
      int v;
      if (!read_int(v)) return false;
      // A colon right after a number makes it the hour; minutes and seconds must follow their
      // colons without blanks.
      if (i < n && text[i] == ':') {
        if (have_time) return false;
        h = v;
        ++i;
        if (!read_int(mi)) return false;
        if (i < n && text[i] == ':') {
          ++i;
          if (!read_int(s)) return false;
        }
        have_time = true;
        continue;
      }
      // Keeps nums and seps within bounds, and requires the date to come before the time.
      if (count == 3 || have_time) return false;
      nums[count] = v;
      if (i < n && (text[i] == '/' || text[i] == '-' || text[i] == '.')) seps[count] = text[i++];
      ++count;
      continue;
    }
    if (IsLetter(c)) {
      size_t st = i;
      while (i < n && IsLetter(text[i])) ++i;
      std::string w = ToUpper1252(text.substr(st, i - st));
      if (w == "AM" || w == "PM") {
        if (!have_time || have_ampm) return false;
        have_ampm = true;
        pm = w == "PM";
        continue;
      }
      if (int m = NameIndex(w, kMonthNamesUpper)) {
        if (month || have_time) return false;
        month = m;
        // Drops the second separator of a text like "25-Dec-2026".
        if (i < n && (text[i] == '/' || text[i] == '-' || text[i] == '.')) ++i;
        continue;
      }
      // a leading day name ("Friday, December 25, 2026") is allowed and ignored
      if (NameIndex(w, kDayNamesUpper) && !seen_day && count == 0 && !month && !have_time) {
        seen_day = true;
        continue;
      }
      return false;
    }
    return false;
  }
  double date = 0, time = 0;
  bool have_date = count > 0 || month;
  if (month) {
    // "Dec 25, 2026", "25 December 2026", "2026 Dec 25", "Dec 2026", "Dec 25"
    if (count == 0 || count == 3) return false;
    int year = CurrentYear(), day = 1;
    if (count == 2) {
      // A number above 31 cannot be a day, so it is taken as the year. "Dec 2026" becomes 1
      // December 2026, and "Dec 25" gets the current year.
      if (nums[0] > 31) year = nums[0], day = nums[1];
      else day = nums[0], year = nums[1];
    } else if (nums[0] > 31) {
      year = nums[0];
    } else {
      day = nums[0];
    }
    if (!MakeDate(year, month, day, date)) return false;
  } else if (count > 0) {
    // "M/D/Y", "Y-M-D", "M/D": one kind of separator, "/" or "-"
    if (count == 1) return false;
    char sep = seps[0];
    // A dot is scanned as a separator but refused here, so ToDate can still read "1.5" as a
    // number.
    if (sep != '/' && sep != '-') return false;
    if (count == 3 && seps[1] != sep) return false;
    int a = nums[0], b = nums[1];
    bool ok;
    if (count == 2) ok = MakeDate(CurrentYear(), a, b, date);
    else if (a > 31) ok = MakeDate(a, b, nums[2], date);
    else ok = MakeDate(nums[2], a, b, date);
    if (!ok) return false;
  }
  if (have_time) {
    if (have_ampm) {
      if (h < 1 || h > 12) return false;
      // 12 AM becomes hour 0 and 12 PM hour 12.
      h = h % 12 + (pm ? 12 : 0);
    }
    if (h > 23 || mi > 59 || s > 59) return false;
    time = (h * 3600 + mi * 60 + s) / 86400.0;
  }
  if (!have_date && !have_time) return false;
  // Before serial 0 the time is subtracted, as PartsFromDate takes the fraction without its sign:
  // 29 Dec 1899 6:00 is -1.25.
  serial = date < 0 ? date - time : date + time;
  return true;
}

double ToDate(const Variant& x) {
  const Variant& v = x.Deref();
  if (v.type == VT::String) {
    double d;
    if (ParseDate(v.s->view(), d)) return d;
    if (ParseNumeric(v.s->view(), d)) return d;
    Throw(kErrTypeMismatch);
  }
  return ToDouble(v);
}

}  // namespace ombrix::script

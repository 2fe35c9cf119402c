/*
 * Parses a POSIX TZ rule text into a PosixTZRule with a small scanner over a string_view.
 * RuleScanner keeps one read position, and each method advances it past what it reads and reports
 * whether the text fit. ParsePosixTZ calls them in grammar order and rejects the whole text on the
 * first failure or on characters left over.
 */
#include "PosixTZRule.h"

#include <cctype>

namespace {

constexpr std::int32_t SecondsPerHour = 3600;
// POSIX allows offsets of 0..24 hours; transition times may run to 167 hours (RFC 8536).
constexpr int MaxOffsetHours = 24;
constexpr int MaxTransitionHours = 167;

class RuleScanner {
public:
  explicit RuleScanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

  bool Accept(char c) {
    if (Peek() != c)
      return false;
    ++pos_;
    return true;
  }

  // A zone abbreviation: three or more letters, or <...> of letters, digits, '+' and '-'.
  bool Name(std::string& name) {
    const std::size_t begin = pos_;
    if (Accept('<')) {
      while (!AtEnd() &&
             (std::isalnum(static_cast<unsigned char>(Peek())) || Peek() == '+' || Peek() == '-'))
        ++pos_;
      const std::size_t end = pos_;
      // end - begin - 1 is the length inside the brackets: "<+0530>" gives 5, so fewer than 3
      // characters or a missing '>' fails.
      if (!Accept('>') || end - begin - 1 < 3)
        return false;
      name = std::string(text_.substr(begin + 1, end - begin - 1));
      return true;
    }
    while (!AtEnd() && std::isalpha(static_cast<unsigned char>(Peek())))
      ++pos_;
    // Letters stop at the first digit or sign, so "EST5" yields the name EST.
    if (pos_ - begin < 3)
      return false;
    name = std::string(text_.substr(begin, pos_ - begin));
    return true;
  }

  // An unsigned decimal of at most maxDigits digits.
  bool Number(int& value, int maxDigits) {
    int digits = 0;
    value = 0;
    while (digits < maxDigits && std::isdigit(static_cast<unsigned char>(Peek()))) {
      value = value * 10 + (text_[pos_++] - '0');
      ++digits;
    }
    return digits > 0;
  }

  // [+|-]hh[:mm[:ss]] in seconds, hours at most maxHours.
  bool SignedTime(std::int32_t& seconds, int maxHours) {
    const bool negative = Accept('-');
    if (!negative)
      Accept('+');
    int hours = 0;
    int minutes = 0;
    int secs = 0;
    // Three hour digits admit transition times up to 167, while offsets stop at 24.
    if (!Number(hours, 3) || hours > maxHours)
      return false;
    if (Accept(':')) {
      if (!Number(minutes, 2) || minutes > 59)
        return false;
      if (Accept(':') && (!Number(secs, 2) || secs > 59))
        return false;
    }
    // "-5:30" gives -(5 x 3600 + 30 x 60) = -19800.
    seconds = hours * SecondsPerHour + minutes * 60 + secs;
    if (negative)
      seconds = -seconds;
    return true;
  }

  bool Transition(PosixTransition& t) {
    if (Accept('M')) {
      t.form = PosixTransition::Form::MonthWeekDay;
      // The day needs no lower bound, since Number never yields a negative value.
      if (!Number(t.month, 2) || t.month < 1 || t.month > 12 || !Accept('.') ||
          !Number(t.week, 1) || t.week < 1 || t.week > 5 || !Accept('.') || !Number(t.day, 1) ||
          t.day > 6)
        return false;
    } else if (Accept('J')) {
      t.form = PosixTransition::Form::JulianNoLeap;
      if (!Number(t.day, 3) || t.day < 1 || t.day > 365)
        return false;
    } else {
      t.form = PosixTransition::Form::ZeroBased;
      if (!Number(t.day, 3) || t.day > 365)
        return false;
    }
    // Without "/time" the transition falls at 02:00.
    t.time = 2 * SecondsPerHour;
    return !Accept('/') || SignedTime(t.time, MaxTransitionHours);
  }

private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// A bare "EST5EDT" names no dates; like the C library we take the US rules for it.
PosixTransition DefaultStart() { return {PosixTransition::Form::MonthWeekDay, 0, 2, 3, 7200}; }
// The aggregates list form, day, week, month and time: the second Sunday of March and the first
// Sunday of November, both at 7200 seconds.
PosixTransition DefaultEnd() { return {PosixTransition::Form::MonthWeekDay, 0, 1, 11, 7200}; }

} // namespace

std::optional<PosixTZRule> ParsePosixTZ(std::string_view text) {
  RuleScanner in(text);
  PosixTZRule rule;
  if (!in.Name(rule.standardName) || !in.SignedTime(rule.standardOffset, MaxOffsetHours))
    return std::nullopt;
  if (in.AtEnd())
    return rule;
  rule.hasDaylight = true;
  if (!in.Name(rule.daylightName))
    return std::nullopt;
  // An omitted daylight offset is one hour east of standard: EST5EDT gives 18000 and 14400.
  rule.daylightOffset = rule.standardOffset - SecondsPerHour;
  // A ',' right after the name means the offset was omitted.
  if (!in.AtEnd() && in.Peek() != ',' && !in.SignedTime(rule.daylightOffset, MaxOffsetHours))
    return std::nullopt;
  if (in.AtEnd()) {
    rule.start = DefaultStart();
    rule.end = DefaultEnd();
    return rule;
  }
  // Once a comma follows, both transitions are required and nothing may trail them.
  if (!in.Accept(',') || !in.Transition(rule.start) || !in.Accept(',') ||
      !in.Transition(rule.end) || !in.AtEnd())
    return std::nullopt;
  return rule;
}

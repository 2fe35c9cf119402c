/*
 * Builds the usage synopsis and the help text from the command table, so the listed commands and
 * input forms follow CliCommands. Commands are laid out two per line. The input section shows only
 * the forms whose placeholder appears as a whole word in some command's argument text.
 */
#include "UsageText.h"

#include "CliCommand.h"

#include <string_view>
#include <utility>

namespace {

// Entries go two to a line: even columns start a new indented line and are padded to 32
// characters, odd ones follow after two blanks. An even entry of 32 characters or more gets no
// padding, so its partner follows after just the two blanks.
std::string CommandList() {
  std::string list = "commands:";
  std::size_t column = 0;
  for (const CliCommand& command : CliCommands()) {
    std::string entry = std::string(command.Name);
    if (!command.Arguments.empty())
      entry.append(" ").append(command.Arguments);
    list.append(column % 2 == 0 ? "\n    " : "  ");
    if (column % 2 == 0 && entry.size() < 32)
      entry.append(32 - entry.size(), ' ');
    list += entry;
    ++column;
  }
  // Trims the padding of a last entry left alone on its line.
  while (!list.empty() && list.back() == ' ')
    list.pop_back();
  return list + "\n";
}

// The input forms the listed commands take, each with the placeholder that names it.
constexpr std::pair<std::string_view, std::string_view> InputForms[] = {
    {"DATETIME", "ISO YYYY-MM-DDTHH:MM[:SS] or YYYY-MM-DD HH:MM[:SS], or a date, a blank and a\n"
                 "            time (\"30/05/2012 2:30 pm\")"},
    {"DATE", "ISO YYYY-MM-DD, or any date the date fields read in the locale (\"30 May 2012\",\n"
             "            \"30/5/12\", \"+7\" for a week from today)"},
    {"YEAR", "a year, with an era if wanted (\"2012\", \"44 BC\"); the year field's bounds\n"
             "            apply, as when the year is typed there"},
    {"START", "for range two DATEs, for dtrange two DATETIMEs; the first date is the fixed\n"
              "            one"},
    {"FROM", "a time zone by its key name (\"Europe/London\"; see the zones command)"},
    {"DURATION", "a duration as the durations list reads it (\"1:30\"); --format sets its units:\n"
                 "            hm hours:minutes (the default), hms hours:minutes:seconds, ms\n"
                 "            minutes:seconds. All of them form one list, answered once"},
    {"KEYS", "the keys typed into the calculator (\"12+3*4=\", \"_\" changes the sign)"},
};

// A placeholder counts only as a whole word: the match must end the argument text or be followed
// by a blank or '.'. So "DATE" inside "DATETIME" is passed over while "DATE..." counts. After a
// rejected match the search resumes one character later.
bool SomeCommandTakes(std::string_view placeholder) {
  for (const CliCommand& command : CliCommands()) {
    for (std::size_t at = command.Arguments.find(placeholder); at != std::string_view::npos;
         at = command.Arguments.find(placeholder, at + 1)) {
      const std::size_t end = at + placeholder.size();
      if (end == command.Arguments.size() || command.Arguments[end] == ' ' ||
          command.Arguments[end] == '.')
        return true;
    }
  }
  return false;
}

std::string InputList() {
  std::string list;
  for (const auto& [placeholder, text] : InputForms) {
    if (!SomeCommandTakes(placeholder))
      continue;
    // FROM and START stand for pairs, so their lines are headed "FROM, TO" and "START/END".
    const std::string_view name = placeholder == "FROM"    ? "FROM, TO"
                                  : placeholder == "START" ? "START/END"
                                                           : placeholder;
    // Names are padded to ten columns, or one blank for longer ones, so that with the two leading
    // blanks the text starts at the same column 12 as its continuation lines.
    list.append("  ")
        .append(name)
        .append(name.size() < 10 ? 10 - name.size() : 1, ' ')
        .append(text)
        .append("\n");
  }
  // The "-" line is added whichever commands exist.
  return list +
         "  -         read the inputs from standard input, one per line; the fields of an input\n"
         "            that has several are separated by a TAB\n";
}

} // namespace

// The synopsis ends with the command list, so a usage error also lists every command.
std::string UsageSynopsis() {
  return "usage: kronvel [--locale NAME] [--json] [--today YYYY-MM-DD] "
         "[--now \"YYYY-MM-DD HH:MM:SS\"]\n"
         "               [--decimals N] [--trim-zeroes] [--separators none|thousands|lakh] "
         "COMMAND ARGS...\n" +
         CommandList();
}

// The help is the synopsis, fixed option and output sections, and between them the input section
// from InputList.
std::string HelpText() {
  return UsageSynopsis() + R"(
Answers the questions of Kronvel Pro's screens from the command line, with the same
computations and the same displayed texts.

options:
  --locale NAME      read and write dates, times and numbers as locale NAME does (en_GB,
                     en_US, de_DE, C); default: the system locale
  --json             write JSON Lines: one object per input (see below)
  --today YYYY-MM-DD take this as today's date (texts such as "+7" or a date without a year
                     count from it)
  --now "YYYY-MM-DD HH:MM:SS"
                     take this as the current date and time; with --today as well, the date
                     comes from --today
  --decimals N       "Decimal Places" of the fractional results, 0 to 18; default 2
  --trim-zeroes      "Trim Trailing Zeroes" of the fractional results
  --separators none|thousands|lakh
                     digit grouping of the numeric results; default thousands
  --help             show this text

inputs:
)" + InputList() +
         R"(
output:
  plain     per input, the screen's captions and displayed values
  --json    {"command":"date","input":"2012-05-30","subject":"30/05/2012",
             "fields":{"DayOfYear":"151","LeapYearCB":true,...},"log":"...","log_all":"..."}
            fields maps every result field to its displayed text and check boxes to true or
            false; log is the calculation line with the screen's own log boxes checked,
            log_all with every log box checked. zones gives one object per zone (numbers as
            numbers), tz the two rows (zones by display name), durations the list lines LB
            and TotalDuration, calc the Display, Memory, LastError and History (a list of
            lines).
  errors    an input that fails gives {"command":...,"input":...,"error":"Invalid Date - ..."}
            (plain: the message on standard error); the other inputs are still answered.

exit status: 0 every input answered, 1 some input failed, 2 usage error.
)";
}

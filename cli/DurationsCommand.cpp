/*
 * Runs the durations command. An optional leading --format option picks the units. Every remaining
 * input, whether an argument or a standard input line, is gathered first. All of them are then
 * added to one list on the Durations screen, which is answered once with the list lines and the
 * total.
 */
#include "DurationsCommand.h"

#include "CommandInputs.h"
#include "Durations.h"
#include "InputFields.h"
#include "UsageError.h"

#include <array>
#include <utility>

namespace {

// The three spellings --format accepts; FormatOf searches them in order, and any other name is a
// usage error.
constexpr std::array<std::pair<std::string_view, DurationsFormat>, 3> FormatNames{{
    {"hm", DurationsFormat::HoursMinutes},
    {"hms", DurationsFormat::HoursMinutesSeconds},
    {"ms", DurationsFormat::MinutesSeconds},
}};

DurationsFormat FormatOf(const std::string& name) {
  for (const auto& [key, format] : FormatNames)
    if (key == name)
      return format;
  throw UsageError("--format takes hm, hms or ms, not '" + name + "'");
}

// The list box text as its lines, without the line break that ends each.
std::vector<std::string> ListLines(std::string_view text) {
  // Splitting at each line break means a trailing break adds no empty last line: for "a\nb\n"
  // start reaches 4, the size, and the loop stops with two lines. Empty text gives no lines, and
  // "a\n\nb" keeps the empty middle line.
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

} // namespace

void RunDurationsCommand(std::string_view name, const std::vector<std::string>& args,
                         CliContext& context) {
  DurationsFormat format = DurationsFormat::HoursMinutes;
  std::vector<std::string> durations = args;
  // Only the first argument is checked for the option. In "--format=hms" index 8 is the '=' and
  // the value starts at 9. "--format hms" takes the next argument. Anything else starting with
  // "--format", such as "--formatx" or a lone "--format", is a missing value.
  if (!durations.empty() && durations[0].starts_with("--format")) {
    if (durations[0].size() > 8 && durations[0][8] == '=') {
      format = FormatOf(durations[0].substr(9));
      durations.erase(durations.begin());
    } else if (durations[0] == "--format" && durations.size() >= 2) {
      format = FormatOf(durations[1]);
      durations.erase(durations.begin(), durations.begin() + 2);
    } else {
      throw UsageError("option --format needs a value");
    }
  }
  RequireSomeArguments(name, durations, "one DURATION or more");

  // Inputs are collected before any answer so that the whole list becomes one answer; its input
  // text is the entries joined by tabs.
  std::vector<std::string> entries;
  ForEachSingleInput(durations, context.In,
                     [&](const CommandInput& input) { entries.emplace_back(input.Text); });
  std::string text;
  for (std::size_t i = 0; i < entries.size(); ++i)
    text.append(i > 0 ? "\t" : "").append(entries[i]);

  ScreenOutput output;
  context.Writer.Answer(name, text, [&](Report& report) {
    const DurationEditSettings edit = DurEditSettings(format, context.Numbers);
    std::vector<TDurationRec> list;
    DurationsInput screen;
    screen.Format = format;
    // AddDuration returns the updated screen, which is fed into the next call, so the list and the
    // screen advance together entry by entry.
    for (const std::string& entry : entries)
      screen = AddDuration(list, screen, ReadDurationText(entry, edit), context.Numbers);
    output = ProcessDurations(screen, context.Numbers);
    // Texts are picked by row name from DurationsRows rather than through a ScreenReporter. The
    // list box text becomes a list of lines and the total stays a view into output, which outlives
    // the callback.
    report.Fields = {{"LB", "List:", ListLines(output.Texts[RowIndex(DurationsRows, "LB")])},
                     {"TotalDuration", "Total:",
                      std::string_view(output.Texts[RowIndex(DurationsRows, "TotalDuration")])}};
  });
}

/*
 * Runs the tz command: each input names two zones and a moment, from three arguments or from one
 * tab-separated standard input line. Zone records are looked up through a cache kept for the run.
 * The moment fills the Time Zones screen, whose calculation line comes from TimeZonesLogInfo
 * instead of the default GetLogInfo.
 */
#include "TzCommand.h"

#include "CommandInputs.h"
#include "InputFields.h"
#include "InputText.h"
#include "ScreenReport.h"
#include "TimeZones.h"

#include <map>

namespace {

// Adapts TimeZonesLogInfo to the reporter's LogLine signature, ignoring the rows.
std::string TimeZonesLine(const ScreenOutput& output, ResultRows, const LogStates& logged) {
  return TimeZonesLogInfo(output, logged);
}

// Zone records by key name, each read from the zone database once per run.
class ZoneCache {
public:
  // std::less<> lets find take the string_view without building a string. A miss builds the key
  // and the record once, so inputs repeating a zone read it once. The returned reference stays
  // valid as later zones are added, since std::map does not move its nodes.
  const TQAVTimeZoneInfo& Zone(std::string_view keyName) {
    auto found = zones_.find(keyName);
    if (found == zones_.end())
      found = zones_.emplace(std::string(keyName), TimeZoneOfKey(std::string(keyName))).first;
    return found->second;
  }

private:
  std::map<std::string, TQAVTimeZoneInfo, std::less<>> zones_;
};

} // namespace

void RunTzCommand(std::string_view name, const std::vector<std::string>& args,
                  CliContext& context) {
  RequireTabbedArguments(name, args, 3, "FROM TO DATETIME");
  static const ScreenReporter reporter(TimeZonesRows, &TimeZonesLine);
  ZoneCache zones;
  ScreenOutput output;
  ForEachTabbedInput(args, 3, context.In, [&](const CommandInput& input) {
    context.Writer.Answer(name, input.Text, [&](Report& report) {
      // Checked per input, as a standard input line may hold any number of tab-separated fields.
      RequireFields(input, 3, "FROM<TAB>TO<TAB>DATETIME");
      TimeZonesInput screen;
      screen.FromZone = zones.Zone(input.Fields[0]);
      screen.ToZone = zones.Zone(input.Fields[1]);
      const DateAndTime moment = ReadDateTimeInput(input.Fields[2]);
      screen.FromDate = moment.Date;
      screen.FromTime = moment.Time;
      output = ProcessTimeZones(screen, context.Numbers);
      reporter.Fill(report, output);
    });
  });
}

/*
 * Lists the system's time zones, one answer per zone through the context's writer. Each answer
 * fills a report with the zone's names, its three biases, its two transition rules and its
 * daylight flag.
 */
#include "ZonesCommand.h"

#include "QAVKITTimeZones.h"
#include "UsageError.h"

namespace {

// A zone without daylight saving has no transition rules to tell.
constexpr std::string_view NoRule = "N/A";

} // namespace

void RunZonesCommand(std::string_view name, const std::vector<std::string>& args,
                     CliContext& context) {
  if (!args.empty())
    throw UsageError("zones takes no arguments");
  TQAVTimeZoneArray zones;
  LoadTimeZones(zones);
  // These strings are declared outside the answer lambda, so the string_view fields built from
  // them refer to text that outlives each lambda call rather than to its locals. Each answer
  // overwrites them.
  std::string standardDate, daylightDate;
  for (const TQAVTimeZoneInfo& zone : zones) {
    context.Writer.Answer(name, zone.KeyName, [&](Report& report) {
      // A zone that keeps no daylight saving shows NoRule in both date fields instead of a
      // rendered rule; the Kolkata test expects "N/A" in them.
      standardDate = zone.UseDaylightTime ? TZRuleStr(zone.StandardDate) : std::string(NoRule);
      daylightDate = zone.UseDaylightTime ? TZRuleStr(zone.DaylightDate) : std::string(NoRule);
      report.Fields = {
          {"KeyName", "Key Name:", std::string_view(zone.KeyName)},
          {"DisplayName", "Display Name:", std::string_view(zone.DisplayName)},
          {"Bias", "Bias:", static_cast<long long>(zone.Bias)},
          {"StandardName", "Standard Name:", std::string_view(zone.StandardName)},
          {"StandardBias", "Standard Bias:", static_cast<long long>(zone.StandardBias)},
          {"StandardDate", "Standard Date:", std::string_view(standardDate)},
          {"DaylightName", "Daylight Name:", std::string_view(zone.DaylightName)},
          {"DaylightBias", "Daylight Bias:", static_cast<long long>(zone.DaylightBias)},
          {"DaylightDate", "Daylight Date:", std::string_view(daylightDate)},
          {"UseDaylightTime", "Use Daylight Time:", zone.UseDaylightTime},
      };
    });
  }
}

/*
 * Runs the built kronvel program end to end through the shell and checks the exit status, standard
 * output and standard error for each command, the global options and the usage errors.
 * RunKronvelProcess writes the input to a file, runs the command with redirections into a
 * temporary folder, reads the outputs back and deletes the folder. Most tests pass --json and
 * search the one-line JSON answers. --locale en_GB fixes the day-month-year form in which subjects
 * are shown.
 */
#include "KronvelProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Wraps an argument in single quotes for the shell. An embedded quote closes the quoting, adds an
// escaped quote and reopens it, so it's becomes 'it'\''s'.
std::string Quoted(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Binary mode keeps every byte, such as a \r, so tests see the output exactly as the program wrote
// it.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Splits on '\n'. A final newline adds no empty line, so three answers give three lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);)
    lines.push_back(line);
  return lines;
}

// Dashes are not allowed in test names, so they become underscores.
std::string RowName(std::string name) {
  for (char& c : name)
    if (c == '-')
      c = '_';
  return name;
}

} // namespace

KronvelRun RunKronvelProcess(const std::vector<std::string>& args, const std::string& input) {
  // The folder name carries the process id, so separate test processes do not share files. Each
  // call removes the folder before returning, so calls within one process can reuse the name.
  const auto folder =
      std::filesystem::temp_directory_path() / ("kronvel-cli-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // Input always comes from a file, even when it is empty, so the program never reads the test
  // runner's own standard input.
  std::ofstream(folder / "in", std::ios::binary) << input;
  std::string command = Quoted(KRONVEL_BINARY);
  for (const std::string& arg : args)
    command += " " + Quoted(arg);
  command +=
      " <" + Quoted(folder / "in") + " >" + Quoted(folder / "out") + " 2>" + Quoted(folder / "err");
  // std::system returns the shell's wait status. WIFEXITED and WEXITSTATUS take the exit code out
  // of it, and a run ended any other way gives -1, the same as KronvelRun's default.
  const int status = std::system(command.c_str());
  KronvelRun run;
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.Out = ReadFile(folder / "out");
  run.Err = ReadFile(folder / "err");
  std::filesystem::remove_all(folder);
  return run;
}

namespace {

// 12+3*4= shows 24 rather than 60, so multiplication binds before addition. The history lists each
// operand with four decimals and each operator key in the order typed.
TEST(KronvelCalc, JsonEnvelopeWithHistoryList) {
  const KronvelRun run = RunKronvelProcess({"--json", "calc", "12+3*4="});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, R"({"command":"calc","input":"12+3*4=","fields":{"Display":"24.0000",)"
                     R"("Memory":"0.0000","LastError":"","History":["12.0000","+","3.0000","*",)"
                     R"("4.0000","=","24.0000"]}})"
                     "\n");
  EXPECT_EQ(run.Err, "");
}

// Separate arguments are joined with single blanks into one input and typed as one key sequence.
TEST(KronvelCalc, ArgumentsFormOneKeySequence) {
  const KronvelRun joined = RunKronvelProcess({"--json", "calc", "2", "+", "3", "="});
  EXPECT_EQ(joined.Status, 0);
  EXPECT_NE(joined.Out.find(R"("input":"2 + 3 =","fields":{"Display":"5.0000")"), std::string::npos)
      << joined.Out;
}

// Each input line starts from a fresh engine: the memory stored by 7M+ on the second line is gone
// on the third, which shows 0.0000 beside the division error. The \r ending the first line is
// dropped from its input.
TEST(KronvelCalc, BatchAnswersEachLineWithAFreshEngine) {
  const KronvelRun run = RunKronvelProcess({"--json", "calc", "-"}, "1+1=\r\n7M+\n1/0=\n");
  EXPECT_EQ(run.Status, 0);
  const auto lines = Lines(run.Out);
  ASSERT_EQ(lines.size(), 3u) << run.Out;
  EXPECT_NE(lines[0].find(R"("input":"1+1=","fields":{"Display":"2.0000")"), std::string::npos);
  EXPECT_NE(lines[1].find(R"("input":"7M+")"), std::string::npos);
  EXPECT_NE(lines[2].find(R"("Memory":"0.0000","LastError":"Division by Zero")"), std::string::npos)
      << lines[2];
}

// Every output line must be a zones answer. Biases are minutes with the opposite sign to the UTC
// offset, so Kolkata at UTC+5:30 shows -330. Having no daylight saving, it also shows N/A for its
// rules.
TEST(KronvelZones, OneObjectPerZoneWithNumbersAndRules) {
  const KronvelRun run = RunKronvelProcess({"--json", "zones"});
  EXPECT_EQ(run.Status, 0);
  std::string london, kolkata;
  for (const std::string& line : Lines(run.Out)) {
    // rfind starting at position 0 can only match at the start, so this is a prefix check.
    ASSERT_EQ(line.rfind(R"({"command":"zones","input":")", 0), 0u) << line;
    if (line.find(R"("KeyName":"Europe/London")") != std::string::npos)
      london = line;
    if (line.find(R"("KeyName":"Asia/Kolkata")") != std::string::npos)
      kolkata = line;
  }
  EXPECT_NE(kolkata.find(R"("Bias":-330,)"), std::string::npos) << kolkata;
  EXPECT_NE(kolkata.find(R"("StandardDate":"N/A")"), std::string::npos) << kolkata;
  EXPECT_NE(kolkata.find(R"("UseDaylightTime":false)"), std::string::npos) << kolkata;
  EXPECT_NE(london.find(R"("Bias":0,)"), std::string::npos) << london;
  EXPECT_NE(london.find(R"("DaylightBias":-60,)"), std::string::npos) << london;
  EXPECT_NE(london.find(R"("DaylightDate":"Last Sunday of March)"), std::string::npos) << london;
  EXPECT_NE(london.find(R"("UseDaylightTime":true)"), std::string::npos) << london;
}

// A year text whose first non-blank character, after an optional minus, is not a digit fails with
// Invalid Year and sets status 1, while the other years still get answers. "44 BC" is kept within
// the year edit's bounds and shows as 1. For 2012 the golden number is 2012 mod 19 + 1 = 17 + 1 =
// 18.
TEST(KronvelYear, EraYearsKeepToTheYearFieldAndUnreadableTextFails) {
  const KronvelRun run = RunKronvelProcess({"--json", "year", "2012", "44 BC", "abc"});
  EXPECT_EQ(run.Status, 1);
  const auto lines = Lines(run.Out);
  ASSERT_EQ(lines.size(), 3u) << run.Out;
  EXPECT_EQ(lines[0].rfind(R"({"command":"year","input":"2012","subject":"2012",)"
                           R"("fields":{"NoDays":"366","RomanYear":"MMXII",)",
                           0),
            0u)
      << lines[0];
  EXPECT_NE(lines[0].find(R"("GoldenNumber":"18","Epact":"6",)"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(R"("LeapYearCB":true},"log":"2012:   No. Days: 366",)"),
            std::string::npos)
      << lines[0];
  EXPECT_NE(lines[1].find(R"("input":"44 BC","subject":"1",)"), std::string::npos) << lines[1];
  EXPECT_EQ(lines[2], R"({"command":"year","input":"abc","error":"Invalid Year - abc"})");
}

// The answer starts with the en_GB subject and the first rows in screen order. log holds only the
// first row, while log_all continues with the others.
TEST(KronvelDate, JsonCarriesEveryRowCheckBoxAndBothLogLines) {
  const KronvelRun run = RunKronvelProcess({"--locale", "en_GB", "--json", "date", "2012-05-30"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out.rfind(R"({"command":"date","input":"2012-05-30","subject":"30/05/2012",)"
                          R"("fields":{"DayOfYear":"151","DaysLeft":"215","DaysLeftMonth":"1",)",
                          0),
            0u)
      << run.Out;
  EXPECT_NE(run.Out.find(R"("ComputerDate":"41059")"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find(R"("LeapYearCB":true},"log":"30/05/2012   Day of Year: 151",)"
                         R"("log_all":"30/05/2012   Day of Year: 151 Days Left in Year: 215 )"),
            std::string::npos)
      << run.Out;
}

// A bad line gives an error object in its place, and the later lines are still answered. The
// failure sets status 1, and in JSON mode nothing goes to standard error. 31/12/2012 is day 366 of
// leap year 2012, with no days left in the year or the month.
TEST(KronvelDate, BatchAnswersEveryLineAndReportsTheFailure) {
  const KronvelRun run = RunKronvelProcess({"--locale", "en_GB", "--json", "date", "-"},
                                           "2012-05-30\n31/02/2012\n31/12/2012\n");
  EXPECT_EQ(run.Status, 1);
  const auto lines = Lines(run.Out);
  ASSERT_EQ(lines.size(), 3u) << run.Out;
  EXPECT_NE(lines[0].find(R"("DayOfYear":"151")"), std::string::npos);
  EXPECT_EQ(lines[1],
            R"({"command":"date","input":"31/02/2012","error":"Invalid Date - 31/02/2012"})");
  EXPECT_NE(lines[2].find(R"("DayOfYear":"366","DaysLeft":"0","DaysLeftMonth":"0")"),
            std::string::npos)
      << lines[2];
  EXPECT_EQ(run.Err, "");
}

// Without --json the failure message goes to standard error, and each answer prints as its subject
// followed by indented caption rows.
TEST(KronvelDate, PlainTableWithTheFailureOnStandardError) {
  const KronvelRun run =
      RunKronvelProcess({"--locale", "en_GB", "date", "31/02/2012", "2012-05-30"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "Invalid Date - 31/02/2012\n");
  EXPECT_EQ(run.Out.rfind("30/05/2012\n  Day of Year:", 0), 0u) << run.Out;
  EXPECT_NE(run.Out.find("  LeapYearCB "), std::string::npos) << run.Out;
}

struct ClockCase {
  const char* name;
  std::vector<std::string> options;
  const char* date;
  const char* subject;
};

class KronvelClock : public testing::TestWithParam<ClockCase> {};

// Relative dates and dates without a year are read against the pinned clock, and --today overrides
// the date taken from --now. -1 from 2012-03-01 lands on 29/02/2012, a leap day. A day and month
// later than today falls in the year before, so 1/6 read on 30/05/2012 is 01/06/2011.
TEST_P(KronvelClock, PinnedTodayGovernsRelativeDates) {
  std::vector<std::string> args = GetParam().options;
  args.insert(args.end(), {"--locale", "en_GB", "--json", "date", GetParam().date});
  const KronvelRun run = RunKronvelProcess(args);
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Out.find(std::string(R"("subject":")") + GetParam().subject + "\""),
            std::string::npos)
      << run.Out;
}

INSTANTIATE_TEST_SUITE_P(
    Options, KronvelClock,
    testing::Values(
        ClockCase{"today-plus-one", {"--today", "2012-05-30"}, "+1", "31/05/2012"},
        ClockCase{"now-minus-one", {"--now", "2012-03-01 10:00:00"}, "-1", "29/02/2012"},
        ClockCase{"today-wins-over-now",
                  {"--now", "2000-01-01 10:00:00", "--today", "2012-05-30"},
                  "+0",
                  "30/05/2012"},
        ClockCase{"no-year-past-date", {"--today", "2012-05-30"}, "1/5", "01/05/2012"},
        ClockCase{
            "no-year-future-date-is-last-year", {"--today", "2012-05-30"}, "1/6", "01/06/2011"}),
    [](const testing::TestParamInfo<ClockCase>& info) { return RowName(info.param.name); });

// With no --locale the program follows the environment's locale, so this expects the tests to run
// where dates show in ISO form.
TEST(KronvelLocale, SystemLocaleOfTheTestsIsIso) {
  const KronvelRun run = RunKronvelProcess({"--json", "date", "2012-05-30"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_NE(run.Out.find(R"("subject":"2012-05-30")"), std::string::npos) << run.Out;
}

struct NumbersCase {
  const char* name;
  std::vector<std::string> options;
  const char* fields;
};

class KronvelNumbers : public testing::TestWithParam<NumbersCase> {};

TEST_P(KronvelNumbers, PreferencesShapeTheFractionalFields) {
  std::vector<std::string> args = GetParam().options;
  args.insert(args.end(), {"--locale", "en_GB", "--json", "datetime", "2000-01-01T12:00"});
  const KronvelRun run = RunKronvelProcess(args);
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Out.find(GetParam().fields), std::string::npos) << run.Out;
}

// Noon on 1 Jan 2000 is Julian day 2451545.0. By default the fields show two decimals and
// thousands groups. lakh groups the digits in pairs before the last three, giving 24,51,545, and
// --trim-zeroes drops trailing zero decimals and a bare point.
INSTANTIATE_TEST_SUITE_P(
    Options, KronvelNumbers,
    testing::Values(
        NumbersCase{"defaults", {}, R"("ComputerDate":"36,526.50","JulianDay":"2,451,545.00")"},
        NumbersCase{"three-decimals-no-grouping",
                    {"--decimals", "3", "--separators", "none"},
                    R"("ComputerDate":"36526.500","JulianDay":"2451545.000")"},
        NumbersCase{
            "trimmed", {"--trim-zeroes"}, R"("ComputerDate":"36,526.5","JulianDay":"2,451,545")"},
        NumbersCase{"lakh", {"--separators", "lakh"}, R"("JulianDay":"24,51,545.00")"}),
    [](const testing::TestParamInfo<NumbersCase>& info) { return RowName(info.param.name); });

// An ISO text and an en_GB text for the same moment must give identical fields. 18:00 is 0.75 of a
// day, so ComputerDate ends in .75.
TEST(KronvelDateTime, IsoAndLocaleFormsGiveTheSameMoment) {
  const KronvelRun run = RunKronvelProcess(
      {"--locale", "en_GB", "--json", "datetime", "2000-01-01T18:00", "01/01/2000 6:00 pm"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  const auto lines = Lines(run.Out);
  ASSERT_EQ(lines.size(), 2u) << run.Out;
  const auto fields = [](const std::string& line) { return line.substr(line.find("\"fields\"")); };
  EXPECT_EQ(fields(lines[0]), fields(lines[1]));
  EXPECT_NE(lines[0].find(R"("ComputerDate":"36,526.75")"), std::string::npos) << lines[0];
}

// Batch lines are split on tabs. A line with one field is rejected with the field count, and an
// unreadable start date fails the whole pair. From 30/05/2012 to 04/07/2013 is 400 days, or 57
// whole weeks. The 360-day counts are 1*360 + 2*30 + (4 - 30) = 394. The tab in each input comes
// out escaped as \t.
TEST(KronvelRange, TabbedBatchAnswersEachPairAndRejectsShortLines) {
  const KronvelRun run =
      RunKronvelProcess({"--locale", "en_GB", "--json", "range", "-"},
                        "2012-05-30\t2013-07-04\n2012-05-30\n31/02/2012\t2012-01-01\n");
  EXPECT_EQ(run.Status, 1);
  const auto lines = Lines(run.Out);
  ASSERT_EQ(lines.size(), 3u) << run.Out;
  EXPECT_EQ(lines[0],
            R"({"command":"range","input":"2012-05-30\t2013-07-04",)"
            R"("subject":"30/05/2012 to 04/07/2013","fields":{"DaysApart":"400",)"
            R"("WeeksApart":"57","WeekDaysApart":"283","DaysApartUS":"394","DaysApartEuro":"394",)"
            R"("YMDYears":"1","YMDMonths":"1","YMDDays":"5","YMD":"1 years 1 months 5 days"},)"
            R"("log":"30/05/2012 to 04/07/2013   Days Apart: 400",)"
            R"("log_all":"30/05/2012 to 04/07/2013   Days Apart: 400 Weeks Apart: 57 )"
            R"(Weeks Days Apart: 283 Days Apart (360/US): 394 Days Apart (360 Euro): 394 )"
            R"(YMD Apart: 1 years 1 months 5 days"})");
  EXPECT_EQ(lines[1], R"({"command":"range","input":"2012-05-30",)"
                      R"("error":"expected START<TAB>END, got 1 field"})");
  EXPECT_EQ(lines[2], R"({"command":"range","input":"31/02/2012\t2012-01-01",)"
                      R"("error":"Invalid Date - 31/02/2012"})");
}

// 30/05/2012 10:00 to 04/07/2013 08:30 is 399 days 22:30, which is 399.9375 days, 399*24 + 22.5 =
// 9598.5 hours and 575910 minutes. The log holds only the subject and trailing blanks.
TEST(KronvelDateTimeRange, ArgumentsGiveTheExactFieldsAndAnEmptyDesignedLog) {
  const KronvelRun run = RunKronvelProcess(
      {"--locale", "en_GB", "--json", "dtrange", "2012-05-30 10:00", "2013-07-04T08:30"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Out.find(R"("ExactDaysApart":"399.94","ExactWeeksApart":"57.13",)"
                         R"("HoursApart":"9,598.50","MinutesApart":"575,910.00")"),
            std::string::npos)
      << run.Out;
  EXPECT_NE(
      run.Out.find(R"("DDDHHMM":"399:22:30"},"log":"30/05/2012 10:00 to 04/07/2013 08:30  ",)"),
      std::string::npos)
      << run.Out;
}

// An unknown zone fails its line with the zone's name, and the status becomes 1. The zone captions
// show standard offsets, but 09:00 in New York becomes 23:00 in Sydney, fourteen hours on, because
// New York is on daylight time in May.
TEST(KronvelTz, ConvertsBetweenZonesAndNamesAnUnknownZone) {
  const KronvelRun run = RunKronvelProcess({"--locale", "en_GB", "--json", "tz", "-"},
                                           "America/New_York\tAustralia/Sydney\t2012-05-30 09:00\n"
                                           "Mars/Base\tEurope/London\t2012-05-30 09:00\n");
  EXPECT_EQ(run.Status, 1);
  const auto lines = Lines(run.Out);
  ASSERT_EQ(lines.size(), 2u) << run.Out;
  EXPECT_NE(lines[0].find(R"("fields":{"FromZone":"(GMT-05:00) America/New York",)"
                          R"("FromDate":"30/05/2012","FromTime":"09:00",)"
                          R"("ToZone":"(GMT+10:00) Australia/Sydney","ToDate":"30/05/2012",)"
                          R"("ToTime":"23:00")"),
            std::string::npos)
      << lines[0];
  EXPECT_NE(lines[0].find(R"("log":"From: (GMT-05:00) America/New York 30/05/2012 09:00",)"
                          R"("log_all":"From: (GMT-05:00) America/New York 30/05/2012 09:00 - )"
                          R"(To: (GMT+10:00) Australia/Sydney 30/05/2012 23:00"})"),
            std::string::npos)
      << lines[0];
  EXPECT_EQ(lines[1], R"({"command":"tz","input":"Mars/Base\tEurope/London\t2012-05-30 09:00",)"
                      R"("error":"Invalid Time Zone - Mars/Base"})");
}

struct DurationsCase {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  const char* expected;
};

class KronvelDurations : public testing::TestWithParam<DurationsCase> {};

// durations gathers every value, from arguments or standard input lines, into one answer with the
// list LB and its total. The input shows the values joined by tabs. --format after the command
// name picks the layout, and 1:30 + 2:45 totals 4:15.
TEST_P(KronvelDurations, OneAnswerWithTheListAndItsTotal) {
  std::vector<std::string> args{"--locale", "en_GB", "--json"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const KronvelRun run = RunKronvelProcess(args, GetParam().input);
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, std::string(GetParam().expected) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Lists, KronvelDurations,
    testing::Values(
        DurationsCase{"hours-minutes",
                      {"durations", "1:30", "2:45"},
                      "",
                      R"({"command":"durations","input":"1:30\t2:45","fields":{"LB":)"
                      R"(["1:30.00 hrs","2:45.00 hrs"],"TotalDuration":"4:15.00 hrs"}})"},
        DurationsCase{"seconds-format",
                      {"durations", "--format=hms", "1:30:10", "2:45"},
                      "",
                      R"({"command":"durations","input":"1:30:10\t2:45","fields":{"LB":)"
                      R"(["1:30:10.00 hrs","2:45:00.00 hrs"],"TotalDuration":"4:15:10.00 hrs"}})"},
        DurationsCase{"stdin-no-decimals",
                      {"--decimals", "0", "durations", "-"},
                      "1:30\n0:45\n",
                      R"({"command":"durations","input":"1:30\t0:45","fields":{"LB":)"
                      R"(["1:30 hrs","0:45 hrs"],"TotalDuration":"2:15 hrs"}})"}),
    [](const testing::TestParamInfo<DurationsCase>& info) { return RowName(info.param.name); });

struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  const char* message;
};

class KronvelUsage : public testing::TestWithParam<UsageCase> {};

// A usage error writes nothing to standard output and exits with 2. Standard error starts with the
// program name and the message, followed by the synopsis.
TEST_P(KronvelUsage, ExitsTwoWithMessageAndSynopsis) {
  const KronvelRun run = RunKronvelProcess(GetParam().args);
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err.rfind(std::string("kronvel: ") + GetParam().message + "\nusage: kronvel", 0),
            0u)
      << run.Err;
}

// --decimals needs the whole value to be digits from 0 to 18, so both 19 and 2x are refused.
// --today and --now each accept one fixed ISO layout and reject impossible dates.
INSTANTIATE_TEST_SUITE_P(
    Errors, KronvelUsage,
    testing::Values(
        UsageCase{"no-command", {"--json"}, "no command given"},
        UsageCase{"unknown-command", {"weekday", "2012-05-30"}, "unknown command 'weekday'"},
        UsageCase{"unknown-option", {"--jsn", "zones"}, "unknown option '--jsn'"},
        UsageCase{"missing-value", {"--locale"}, "option --locale needs a value"},
        UsageCase{"decimals-too-many",
                  {"--decimals", "19", "zones"},
                  "--decimals takes a whole number from 0 to 18, not '19'"},
        UsageCase{"decimals-not-a-number",
                  {"--decimals=2x", "zones"},
                  "--decimals takes a whole number from 0 to 18, not '2x'"},
        UsageCase{"separators-unknown",
                  {"--separators", "indian", "zones"},
                  "--separators takes none, thousands or lakh, not 'indian'"},
        UsageCase{"today-not-iso",
                  {"--today", "30/05/2012", "zones"},
                  "--today takes YYYY-MM-DD, not '30/05/2012'"},
        UsageCase{"now-impossible",
                  {"--now", "2012-02-30 10:00:00", "zones"},
                  "--now takes \"YYYY-MM-DD HH:MM:SS\", not '2012-02-30 10:00:00'"},
        UsageCase{"locale-unknown", {"--locale", "xx_QQ", "zones"}, "unknown locale 'xx_QQ'"},
        UsageCase{"zones-with-argument", {"zones", "Europe/London"}, "zones takes no arguments"},
        UsageCase{"calc-without-keys", {"calc"}, "calc needs the keys to type"},
        UsageCase{"range-one-date",
                  {"range", "2012-05-30"},
                  "range takes START END, or - to read them from standard input"},
        UsageCase{"tz-without-moment",
                  {"tz", "Europe/London", "Asia/Tokyo"},
                  "tz takes FROM TO DATETIME, or - to read them from standard input"},
        UsageCase{"durations-unknown-format",
                  {"durations", "--format", "dhm", "1:00"},
                  "--format takes hm, hms or ms, not 'dhm'"},
        UsageCase{
            "durations-format-alone", {"durations", "--format"}, "option --format needs a value"},
        UsageCase{"year-without-years",
                  {"year"},
                  "year needs one YEAR or more, or - to read them from standard input"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return RowName(info.param.name); });

// Help goes to standard output with status 0 even after --json. It must name every global option,
// each command form and the exit statuses.
TEST(KronvelHelp, DocumentsEveryOptionAndExitsZero) {
  const KronvelRun run = RunKronvelProcess({"--json", "--help"});
  EXPECT_EQ(run.Status, 0);
  for (const char* word :
       {"--locale", "--json", "--today", "--now", "--decimals", "--trim-zeroes", "--separators",
        "exit status", "date DATE...", "datetime DATETIME...", "year YEAR...", "range START END",
        "dtrange START END", "tz FROM TO DATETIME", "zones", "durations [--format hm|hms|ms]",
        "calc KEYS"})
    EXPECT_NE(run.Out.find(word), std::string::npos) << word;
}

} // namespace

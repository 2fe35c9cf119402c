#include "KronvelProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string Quoted(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg)
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);)
    lines.push_back(line);
  return lines;
}

std::string RowName(std::string name) {
  for (char& c : name)
    if (c == '-')
      c = '_';
  return name;
}

} // namespace

KronvelRun RunKronvelProcess(const std::vector<std::string>& args, const std::string& input) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("kronvel-cli-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "in", std::ios::binary) << input;
  std::string command = Quoted(KRONVEL_BINARY);
  for (const std::string& arg : args)
    command += " " + Quoted(arg);
  command +=
      " <" + Quoted(folder / "in") + " >" + Quoted(folder / "out") + " 2>" + Quoted(folder / "err");
  const int status = std::system(command.c_str());
  KronvelRun run;
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.Out = ReadFile(folder / "out");
  run.Err = ReadFile(folder / "err");
  std::filesystem::remove_all(folder);
  return run;
}

namespace {

TEST(KronvelCalc, JsonEnvelopeWithHistoryList) {
  const KronvelRun run = RunKronvelProcess({"--json", "calc", "12+3*4="});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, R"({"command":"calc","input":"12+3*4=","fields":{"Display":"24.0000",)"
                     R"("Memory":"0.0000","LastError":"","History":["12.0000","+","3.0000","*",)"
                     R"("4.0000","=","24.0000"]}})"
                     "\n");
  EXPECT_EQ(run.Err, "");
}

TEST(KronvelCalc, ArgumentsFormOneKeySequence) {
  const KronvelRun joined = RunKronvelProcess({"--json", "calc", "2", "+", "3", "="});
  EXPECT_EQ(joined.Status, 0);
  EXPECT_NE(joined.Out.find(R"("input":"2 + 3 =","fields":{"Display":"5.0000")"), std::string::npos)
      << joined.Out;
}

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

TEST(KronvelZones, OneObjectPerZoneWithNumbersAndRules) {
  const KronvelRun run = RunKronvelProcess({"--json", "zones"});
  EXPECT_EQ(run.Status, 0);
  std::string london, kolkata;
  for (const std::string& line : Lines(run.Out)) {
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

struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  const char* message;
};

class KronvelUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(KronvelUsage, ExitsTwoWithMessageAndSynopsis) {
  const KronvelRun run = RunKronvelProcess(GetParam().args);
  EXPECT_EQ(run.Status, 2);
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err.rfind(std::string("kronvel: ") + GetParam().message + "\nusage: kronvel", 0),
            0u)
      << run.Err;
}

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
        UsageCase{"year-without-years",
                  {"year"},
                  "year needs one YEAR or more, or - to read them from standard input"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return RowName(info.param.name); });

TEST(KronvelHelp, DocumentsEveryOptionAndExitsZero) {
  const KronvelRun run = RunKronvelProcess({"--json", "--help"});
  EXPECT_EQ(run.Status, 0);
  for (const char* word : {"--locale", "--json", "--today", "--now", "--decimals", "--trim-zeroes",
                           "--separators", "exit status", "year YEAR...", "zones", "calc KEYS"})
    EXPECT_NE(run.Out.find(word), std::string::npos) << word;
}

} // namespace

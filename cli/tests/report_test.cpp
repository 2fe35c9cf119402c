/*
 * Checks the two renderings of one Report, JSON and plain text, and the JSON error envelope. The
 * fixture builds a range-like answer whose fields cover string, empty, flag, number and list
 * values, along with rows that join the previous row or are left out of plain text.
 */
#include "Report.h"

#include <gtest/gtest.h>

namespace {

// A range-like answer: a row of three components under one caption, a hidden row gathering
// them, a check box and a list.
class ReportTest : public testing::Test {
protected:
  ReportTest() {
    report.Command = "range";
    report.Input = "2012-01-01\t2013-03-04";
    report.Subject = "01/01/2012 to 04/03/2013";
    report.Fields = {
        {"DaysApart", "Days Apart:", std::string_view("428")},
        {"YMDYears", "Years/Months/Days Apart:", std::string_view("1")},
        {"YMDMonths", "", std::string_view("2"), PlainRow::JoinPrevious},
        {"YMDDays", "", std::string_view("3"), PlainRow::JoinPrevious},
        {"YMD", "", std::string_view("1 years 2 months 3 days"), PlainRow::Omit},
        {"Empty", "Empty:", std::string_view("")},
        {"LeapYearCB", "LeapYearCB", true},
        {"Bias", "Bias:", -330LL},
        {"History", "History:", std::vector<std::string>{"12", "+", "3"}},
    };
    report.Log = "01/01/2012 to 04/03/2013   Days Apart: 428";
    report.LogAll = "all \"quoted\"";
  }

  Report report;
};

// JSON keeps every field, joined and omitted rows included. Strings are quoted, the flag is a bare
// true and the number is bare. The input's tab and the quotes in log_all are escaped.
TEST_F(ReportTest, JsonListsEveryFieldWithItsType) {
  std::string out;
  AppendJsonReport(out, report);
  EXPECT_EQ(out, R"({"command":"range","input":"2012-01-01\t2013-03-04",)"
                 R"("subject":"01/01/2012 to 04/03/2013","fields":{"DaysApart":"428",)"
                 R"("YMDYears":"1","YMDMonths":"2","YMDDays":"3",)"
                 R"("YMD":"1 years 2 months 3 days","Empty":"","LeapYearCB":true,"Bias":-330,)"
                 R"("History":["12","+","3"]},"log":"01/01/2012 to 04/03/2013   Days Apart: 428",)"
                 R"("log_all":"all \"quoted\""})"
                 "\n");
}

// Captions are padded to the longest one plus two blanks, so values start at column 28 (2 + 24 +
// 2). Joined components follow after two blanks. A true flag prints as yes, and each further list
// item sits under the value column. An empty value has no padding, the Omit row and both logs are
// left out, and a blank line ends the answer.
TEST_F(ReportTest, PlainAlignsCaptionsAndJoinsComponents) {
  std::string out;
  AppendPlainReport(out, report);
  EXPECT_EQ(out, "01/01/2012 to 04/03/2013\n"
                 "  Days Apart:               428\n"
                 "  Years/Months/Days Apart:  1  2  3\n"
                 "  Empty:\n"
                 "  LeapYearCB                yes\n"
                 "  Bias:                     -330\n"
                 "  History:                  12\n"
                 "                            +\n"
                 "                            3\n"
                 "\n");
}

// The error envelope holds only command, input and error, with no subject, fields or log.
TEST(ReportErrorTest, EnvelopeCarriesTheMessage) {
  std::string out;
  AppendJsonError(out, "date", "31/02/2012", "Invalid Date - 31/02/2012");
  EXPECT_EQ(out, R"({"command":"date","input":"31/02/2012","error":"Invalid Date - 31/02/2012"})"
                 "\n");
}

} // namespace

#include "JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EscapeCase {
  const char* name;
  std::string text;
  std::string json;
};

class JsonStringTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(JsonStringTest, WritesValidLiteral) {
  std::string out;
  AppendJsonString(out, GetParam().text);
  EXPECT_EQ(out, GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStringTest,
    testing::Values(
        EscapeCase{"plain", "30/05/2012", R"("30/05/2012")"}, EscapeCase{"empty", "", R"("")"},
        EscapeCase{"quote-and-backslash", R"(say "C:\x")", R"("say \"C:\\x\"")"},
        EscapeCase{"tab-and-newlines", "a\tb\r\nc", R"("a\tb\r\nc")"},
        EscapeCase{"other-control-bytes", std::string("\x01\x1f\b\f", 4), R"("\u0001\u001f\b\f")"},
        EscapeCase{"nul-byte", std::string("a\0b", 3), R"("a\u0000b")"},
        EscapeCase{"utf8-kept", "Sept \u00e9t\u00e9 \u20ac \U0001F600",
                   "\"Sept \u00e9t\u00e9 \u20ac \U0001F600\""},
        EscapeCase{"latin1-byte", "caf\xe9", R"("caf\ufffd")"},
        EscapeCase{"truncated-sequence-at-end", "x\xe2\x82", R"("x\ufffd\ufffd")"},
        EscapeCase{"overlong-slash", "\xc0\xaf", R"("\ufffd\ufffd")"},
        EscapeCase{"encoded-surrogate", "\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
        EscapeCase{"beyond-unicode", "\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},
        EscapeCase{"lone-continuation", "a\x80z", R"("a\ufffdz")"}),
    [](const testing::TestParamInfo<EscapeCase>& info) {
      // Dashes are not allowed in test names, so they become underscores.
      std::string name = info.param.name;
      for (char& c : name)
        if (c == '-')
          c = '_';
      return name;
    });

} // namespace

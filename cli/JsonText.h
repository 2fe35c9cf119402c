#pragma once

#include <string>
#include <string_view>

// Appends text as a JSON string literal, quotes included: quote, backslash and the control
// characters are escaped, and bytes that are not valid UTF-8 become U+FFFD, so that every line
// written is valid JSON whatever was typed.
void AppendJsonString(std::string& out, std::string_view text);

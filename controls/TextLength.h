#pragma once

#include <cstddef>
#include <string_view>

// The number of characters of a UTF-8 text as an edit counts them (code points). Every digit
// separator a locale uses lies in the Basic Multilingual Plane, where this is also the length
// a Qt edit reports.
std::size_t CharCount(std::string_view text);

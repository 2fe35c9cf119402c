#pragma once

#include <string>
#include <string_view>

// A stored form of arbitrary bytes (a scrambled password) that one line of a UTF-8 text file
// holds and that reads back exactly: the backslash and every byte outside printable ASCII
// (control characters such as CR, LF and NUL, and bytes from 127 up) are written as "\" and
// two upper-case hexadecimal digits. Text made of printable ASCII without a backslash is its
// own stored form, so a value written without escapes reads back unchanged.
std::string ToLineSafe(std::string_view bytes);
// The bytes of a stored form; a "\" not followed by two hexadecimal digits stands for itself.
std::string FromLineSafe(std::string_view text);

#pragma once

#include <string>
#include <string_view>

// Hides a stored password from casual reading: every byte but the last is XORed with the
// key's bytes in turn (restarting after the key's last). Applying it twice with the same key
// gives the text back; with an empty key, or a text of one byte, the text is unchanged.
std::string ScrambleText(std::string_view text, std::string_view key);

// The program's key for the stored proxy password (a resource text of eleven characters).
const std::string& PasswordScrambleKey();

/*
 * Scrambles a text with a repeating XOR key and gives the program's key for the proxy password
 * from the resource texts.
 */
#include "ScrambleText.h"

#include "ResourceTexts.h"

std::string ScrambleText(std::string_view text, std::string_view key) {
  std::string result(text);
  if (key.empty())
    return result;
  for (size_t i = 0; i + 1 < result.size(); ++i)
    result[i] = static_cast<char>(static_cast<unsigned char>(result[i]) ^
                                  static_cast<unsigned char>(key[i % key.size()]));
  return result;
}

const std::string& PasswordScrambleKey() { return ResourceText(ResText::ScrambleKey); }

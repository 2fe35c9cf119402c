#include "TextLength.h"

std::size_t CharCount(std::string_view text) {
  std::size_t count = 0;
  // UTF-8 continuation bytes are 10xxxxxx; every other byte starts a character.
  for (char c : text)
    count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A compiled zone file of the system's zone database (TZif, RFC 8536), reduced to what the
// time-zone records need: the local time types, which type each transition switches to, and
// the POSIX TZ rule that governs the times after the last transition.

struct TZifLocalTimeType {
  std::int32_t utcOffset = 0; // seconds east of UTC
  bool isDst = false;
  std::string abbreviation;
};

struct TZifData {
  int version = 1; // 1, 2, 3, 4, ...
  std::vector<TZifLocalTimeType> types;
  std::vector<std::uint8_t> transitionTypes; // index into types, in transition order
  std::string footer;                        // the POSIX TZ rule; empty when there is none
};

// Parses the bytes of a TZif file; std::nullopt when they are truncated or inconsistent.
// Version 1 files carry no rule; version 2 and later are read from their 64-bit block.
std::optional<TZifData> ParseTZif(std::string_view bytes);

// Reads and parses one file; std::nullopt when it cannot be read or is not a valid TZif file.
std::optional<TZifData> ReadTZifFile(const std::string& path);

/*
 * Assembles a TZif byte string from the fixture's fields. Bytes writes a first block with 4-byte
 * times through Part(4). Unless version is '\0', it then adds a second block with 8-byte times
 * through Part(8), followed by the footer framed by newlines. Part takes every header count from
 * the same vectors it then writes. The raw designation fields let a test replace the abbreviation
 * bytes and their indexes to build malformed input.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Builds small TZif files (RFC 8536) in memory, so that tests need no binary fixtures.
struct TZifFixture {
  struct Type {
    std::int32_t utcOffset;
    bool isDst;
    std::string abbreviation;
  };
  char version = '2'; // '\0' for version 1
  // The default is one standard-time type at -18000 seconds with no transitions.
  std::vector<Type> types = {{-18000, false, "EST"}};
  std::vector<std::int64_t> transitionTimes;
  std::vector<std::uint8_t> transitionTypes;
  std::string footer = "EST5";
  std::uint32_t leapCount = 0;
  // Replace the designation bytes and each type's index into them, to build broken files.
  std::optional<std::string> rawDesignations;
  std::vector<std::uint8_t> rawDesignationIndex;

  std::string Bytes() const {
    std::string out = Part(4);
    if (version == '\0')
      return out;
    out += Part(8);
    out += "\n" + footer + "\n";
    return out;
  }

private:
  static void BigEndian(std::string& out, std::uint64_t value, int size) {
    // Writes size bytes, most significant first, so a value wider than size keeps only its low
    // bytes; utcOffset -18000 written in 4 bytes gives FF FF B9 B0.
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
      out += static_cast<char>((value >> shift) & 0xFF);
  }

  std::string Part(int timeSize) const {
    std::string chars;
    std::vector<std::size_t> index;
    for (const auto& t : types) {
      // Each type's designation index is the byte offset of its abbreviation in chars, and each
      // abbreviation is followed by a NUL.
      index.push_back(chars.size());
      chars += t.abbreviation;
      chars += '\0';
    }
    if (rawDesignations) {
      chars = *rawDesignations;
      index.assign(rawDesignationIndex.begin(), rawDesignationIndex.end());
    }
    std::string out = "TZif";
    out += version;
    out += std::string(15, '\0');
    // The six counts in RFC 8536 order: UT/local indicators and standard/wall indicators (one of
    // each per type here), then leap records, transitions, types and designation bytes.
    for (std::uint64_t count : {std::uint64_t{types.size()}, std::uint64_t{types.size()},
                                std::uint64_t{leapCount}, std::uint64_t{transitionTimes.size()},
                                std::uint64_t{types.size()}, std::uint64_t{chars.size()}})
      BigEndian(out, count, 4);
    for (auto time : transitionTimes)
      BigEndian(out, static_cast<std::uint64_t>(time), timeSize);
    for (auto type : transitionTypes)
      out += static_cast<char>(type);
    for (std::size_t i = 0; i < types.size(); ++i) {
      BigEndian(out, static_cast<std::uint32_t>(types[i].utcOffset), 4);
      out += static_cast<char>(types[i].isDst);
      out += static_cast<char>(index[i]);
    }
    out += chars;
    for (std::uint32_t i = 0; i < leapCount; ++i) {
      BigEndian(out, 0, timeSize); // occurrence
      BigEndian(out, 0, 4);        // correction
    }
    out += std::string(types.size(), '\0'); // standard/wall indicators
    out += std::string(types.size(), '\0'); // UT/local indicators
    return out;
  }
};

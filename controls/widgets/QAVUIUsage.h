/*
 * Keeps a set of the four settings groups as bits of one unsigned value, one bit per enumerator by
 * its position. Sets can therefore be built, tested and compared at compile time, and With and
 * Without return new sets, leaving the original unchanged.
 */
#pragma once

#include <initializer_list>

// The groups of settings an entry control takes from its TQAVUICtrl link instead of its own
// properties.
enum class TQAVUIUsageType { eutColorSet, eutBlank_Null, eutNavigation, eutFormat };

// A set of TQAVUIUsageType; controls start with all four.
class TQAVUIUsage {
public:
  constexpr TQAVUIUsage() = default;
  constexpr TQAVUIUsage(std::initializer_list<TQAVUIUsageType> types) {
    for (TQAVUIUsageType type : types)
      FBits |= Bit(type);
  }

  static constexpr TQAVUIUsage All() {
    return {TQAVUIUsageType::eutColorSet, TQAVUIUsageType::eutBlank_Null,
            TQAVUIUsageType::eutNavigation, TQAVUIUsageType::eutFormat};
  }

  constexpr bool Contains(TQAVUIUsageType type) const { return (FBits & Bit(type)) != 0; }
  constexpr TQAVUIUsage With(TQAVUIUsageType type) const { return FromBits(FBits | Bit(type)); }
  constexpr TQAVUIUsage Without(TQAVUIUsageType type) const { return FromBits(FBits & ~Bit(type)); }
  constexpr bool operator==(const TQAVUIUsage&) const = default;

private:
  // eutColorSet is bit value 1, eutBlank_Null 2, eutNavigation 4 and eutFormat 8, so All() holds
  // 15.
  static constexpr unsigned Bit(TQAVUIUsageType type) { return 1u << static_cast<unsigned>(type); }
  static constexpr TQAVUIUsage FromBits(unsigned bits) {
    TQAVUIUsage usage;
    usage.FBits = bits;
    return usage;
  }

  unsigned FBits = 0;
};

// Proves at compile time that removing one group from All leaves the other three (15 & ~2 = 13).
static_assert(TQAVUIUsage::All().Without(TQAVUIUsageType::eutBlank_Null) ==
              TQAVUIUsage{TQAVUIUsageType::eutColorSet, TQAVUIUsageType::eutNavigation,
                          TQAVUIUsageType::eutFormat});

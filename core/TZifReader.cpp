/*
 * Parses the compiled zone format from a byte buffer using a bounds-checked big-endian cursor. A
 * header gives six counts, and the data block's size is checked against the remaining bytes before
 * anything is read. The transition type indices, local time types and designation characters are
 * then read into TZifData, while times and leap records are skipped. For version 2 and later, the
 * 32-bit block is skipped and the second header, the 64-bit block and the footer rule are read
 * instead. ReadTZifFile loads a file into memory and hands it to ParseTZif.
 */
#include "TZifReader.h"

#include <cstdio>
#include <memory>

namespace {

constexpr std::size_t HeaderSize = 44;
// Zone files are a few kilobytes; anything this large is not one.
constexpr long MaxFileSize = 1 << 20;
// RFC 8536 keeps UT offsets within -25:00..+26:00 (exclusive); outside that the data is corrupt.
constexpr std::int32_t MinUtcOffset = -89999;
// Both bounds sit one second inside the limits: 25 h is 90000 s and 26 h is 93600 s.
constexpr std::int32_t MaxUtcOffset = 93599;

struct Header {
  char version = 0;
  std::uint32_t isutcnt = 0;
  std::uint32_t isstdcnt = 0;
  std::uint32_t leapcnt = 0;
  std::uint32_t timecnt = 0;
  std::uint32_t typecnt = 0;
  std::uint32_t charcnt = 0;
};

// Big-endian reading with bounds checks; a failed read leaves the cursor where it was.
class ByteReader {
public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t Remaining() const { return bytes_.size() - pos_; }

  bool Take(std::size_t count, std::string_view& out) {
    if (count > Remaining())
      return false;
    out = bytes_.substr(pos_, count);
    pos_ += count;
    return true;
  }

  bool Skip(std::uint64_t count) {
    if (count > Remaining())
      return false;
    pos_ += static_cast<std::size_t>(count);
    return true;
  }

  bool U32(std::uint32_t& value) {
    std::string_view raw;
    if (!Take(4, raw))
      return false;
    value = 0;
    for (unsigned char c : raw)
      value = (value << 8) | c;
    return true;
  }

  bool U8(std::uint8_t& value) {
    std::string_view raw;
    if (!Take(1, raw))
      return false;
    value = static_cast<std::uint8_t>(raw[0]);
    return true;
  }

private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// The fixed part is 20 bytes: four magic bytes, the version byte and reserved bytes. Six counts
// follow, for 44 bytes in all.
bool ReadHeader(ByteReader& in, Header& header) {
  std::string_view fixed;
  if (!in.Take(20, fixed) || fixed.substr(0, 4) != "TZif")
    return false;
  header.version = fixed[4];
  return in.U32(header.isutcnt) && in.U32(header.isstdcnt) && in.U32(header.leapcnt) &&
         in.U32(header.timecnt) && in.U32(header.typecnt) && in.U32(header.charcnt);
}

// Counts are widened to 64 bits before multiplying, so no product wraps. The sum covers, per
// transition, a time plus one type index; six bytes per type; the designation characters; per leap
// record, a time plus 4 bytes; and one byte per indicator. For example, timecnt 10, typecnt 3 and
// charcnt 12 with 4-byte times give 50 + 18 + 12 = 80.
std::uint64_t BlockSize(const Header& h, std::uint64_t timeSize) {
  return h.timecnt * (timeSize + 1) + h.typecnt * 6ULL + h.charcnt + h.leapcnt * (timeSize + 4) +
         h.isstdcnt + h.isutcnt;
}

bool CountsConsistent(const Header& h) {
  return h.typecnt != 0 && h.charcnt != 0 && (h.isutcnt == 0 || h.isutcnt == h.typecnt) &&
         (h.isstdcnt == 0 || h.isstdcnt == h.typecnt);
}

// Reads one data block; times are skipped, as the records need only the types.
bool ReadBlock(ByteReader& in, const Header& h, std::uint64_t timeSize, TZifData& data) {
  // With the whole block known to fit, the reads below cannot fail, so their results are left
  // unchecked.
  if (!CountsConsistent(h) || BlockSize(h, timeSize) > in.Remaining())
    return false;
  in.Skip(h.timecnt * timeSize);
  data.transitionTypes.resize(h.timecnt);
  for (auto& type : data.transitionTypes) {
    in.U8(type);
    if (type >= h.typecnt)
      return false;
  }
  struct RawType {
    std::uint32_t utoff;
    std::uint8_t isdst;
    std::uint8_t desigidx;
  };
  std::vector<RawType> raw(h.typecnt);
  for (auto& t : raw) {
    in.U32(t.utoff);
    in.U8(t.isdst);
    in.U8(t.desigidx);
  }
  std::string_view chars;
  in.Take(h.charcnt, chars);
  data.types.resize(h.typecnt);
  for (std::size_t i = 0; i < raw.size(); ++i) {
    // The raw 32 bits are reinterpreted as signed, so 0xFFFFF1F0 reads as -3600.
    const auto offset = static_cast<std::int32_t>(raw[i].utoff);
    if (offset < MinUtcOffset || offset > MaxUtcOffset || raw[i].isdst > 1 ||
        raw[i].desigidx >= chars.size())
      return false;
    // A designation must end in a NUL inside the character block; the abbreviation is the bytes
    // before it.
    const std::size_t end = chars.find('\0', raw[i].desigidx);
    if (end == std::string_view::npos)
      return false;
    data.types[i] = {offset, raw[i].isdst == 1,
                     std::string(chars.substr(raw[i].desigidx, end - raw[i].desigidx))};
  }
  return in.Skip(h.leapcnt * (timeSize + 4) + h.isstdcnt + h.isutcnt);
}

// The footer: a newline, the POSIX TZ rule (possibly empty), a newline.
bool ReadFooter(ByteReader& in, std::string& footer) {
  std::string_view c;
  if (!in.Take(1, c) || c[0] != '\n')
    return false;
  std::string rule;
  for (;;) {
    if (!in.Take(1, c))
      return false;
    if (c[0] == '\n')
      break;
    rule += c[0];
  }
  footer = std::move(rule);
  return true;
}

} // namespace

std::optional<TZifData> ParseTZif(std::string_view bytes) {
  ByteReader in(bytes);
  Header first;
  if (!ReadHeader(in, first))
    return std::nullopt;
  TZifData data;
  // A zero version byte marks version 1: only the 32-bit block exists, and version and footer keep
  // their defaults.
  if (first.version == '\0') {
    if (!ReadBlock(in, first, 4, data))
      return std::nullopt;
    return data;
  }
  if (first.version < '2' || first.version > '9')
    return std::nullopt;
  // Version 2 and later repeat the data with 64-bit times after the 32-bit block.
  if (!CountsConsistent(first) || !in.Skip(BlockSize(first, 4)))
    return std::nullopt;
  Header second;
  if (!ReadHeader(in, second) || !ReadBlock(in, second, 8, data) || !ReadFooter(in, data.footer))
    return std::nullopt;
  // For example, version byte '3' gives 3.
  data.version = first.version - '0';
  return data;
}

std::optional<TZifData> ReadTZifFile(const std::string& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                       &std::fclose);
  if (!file)
    return std::nullopt;
  std::string bytes;
  char buffer[4096];
  std::size_t got;
  // The size is checked after each chunk, so reading stops soon after passing 1 MiB rather than
  // loading the whole file.
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    bytes.append(buffer, got);
    if (bytes.size() > MaxFileSize)
      return std::nullopt;
  }
  // fread returns 0 both at end of file and on error; ferror tells the two apart.
  if (std::ferror(file.get()))
    return std::nullopt;
  return ParseTZif(bytes);
}

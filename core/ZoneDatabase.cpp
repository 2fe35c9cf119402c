/*
 * Finds the zone database folder, lists its canonical zone ids and maps a TZ value to the id of a
 * file inside that folder. The id list comes from tzdata.zi when that file opens, else from
 * zone1970.tab. Each file is split by ForEachLine and its ids are filtered through IsSafeZoneId.
 * ZoneIdOfTZ canonicalizes both the folder and the chosen file, so links resolve before the file's
 * path is taken relative to the folder. overrideDir is shared by every function here through
 * ZoneDatabaseDir, so setting it redirects all later lookups.
 */
#include "ZoneDatabase.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

// While this holds a value, ZoneDatabaseDir returns it and TZDIR is not read.
std::optional<std::string> overrideDir;

bool ReadWholeFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return false;
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return true;
}

// Calls onLine for every line of text, without its line end.
template <typename F> void ForEachLine(std::string_view text, F onLine) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    onLine(text.substr(0, end));
    // A line end as the last byte leaves nothing to loop over, so "a\nb" and "a\nb\n" both give
    // "a" and "b". When no '\n' is found, substr has already taken the rest.
    if (end == std::string_view::npos)
      break;
    text.remove_prefix(end + 1);
  }
}

// tzdata.zi: "Z America/New_York -4:56:2 - LMT 1883 N 18 ..." names a zone, "L" a link.
std::vector<std::string> IdsFromTzdataZi(std::string_view text) {
  std::vector<std::string> ids;
  ForEachLine(text, [&](std::string_view line) {
    if (line.substr(0, 2) != "Z ")
      return;
    line.remove_prefix(2);
    // With no blank after the id, find gives npos and the whole rest of the line is the id.
    const std::string id(line.substr(0, line.find(' ')));
    if (id != "Factory" && IsSafeZoneId(id))
      ids.push_back(id);
  });
  return ids;
}

// zone1970.tab: country codes, coordinates, zone id, comments; tab-separated, '#' comments.
std::vector<std::string> IdsFromZone1970Tab(std::string_view text) {
  std::vector<std::string> ids;
  ForEachLine(text, [&](std::string_view line) {
    if (line.empty() || line[0] == '#')
      return;
    const std::size_t first = line.find('\t');
    const std::size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
    // A line with fewer than two tabs has no id column and is skipped.
    if (second == std::string_view::npos)
      return;
    // The id runs to the next tab or to the line end. When find gives npos, the length wraps to a
    // huge count that substr cuts to the rest of the line.
    const std::string id(line.substr(second + 1, line.find('\t', second + 1) - second - 1));
    if (IsSafeZoneId(id))
      ids.push_back(id);
  });
  ids.emplace_back("UTC");
  return ids;
}

} // namespace

std::string ZoneDatabaseDir() {
  if (overrideDir)
    return *overrideDir;
  const char* tzdir = std::getenv("TZDIR");
  // An empty TZDIR counts as unset.
  return tzdir && *tzdir ? tzdir : "/usr/share/zoneinfo";
}

void SetZoneDatabaseDir(std::optional<std::string> dir) { overrideDir = std::move(dir); }

std::vector<std::string> ZoneDatabaseIds() {
  const std::string dir = ZoneDatabaseDir();
  std::string text;
  if (ReadWholeFile(dir + "/tzdata.zi", text))
    return IdsFromTzdataZi(text);
  if (ReadWholeFile(dir + "/zone1970.tab", text))
    return IdsFromZone1970Tab(text);
  return {};
}

bool IsSafeZoneId(const std::string& id) {
  if (id.empty() || id.front() == '/' || id.find('\0') != std::string::npos)
    return false;
  // Only whole path components are compared, so "a/../b" fails while a name merely containing
  // dots, such as "a..b", passes.
  for (const auto& part : std::filesystem::path(id))
    if (part == "..")
      return false;
  return true;
}

std::string ZoneFilePath(const std::string& id) { return ZoneDatabaseDir() + "/" + id; }

std::string ZoneIdOfTZ(const char* tz) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path dir = fs::canonical(ZoneDatabaseDir(), error);
  if (error)
    return {};
  fs::path file = "/etc/localtime";
  if (tz && *tz) {
    const std::string_view name = tz[0] == ':' ? tz + 1 : tz;
    if (name.empty())
      return {};
    file = name.front() == '/' ? fs::path(name) : dir / name;
  }
  // canonical follows every link, so an /etc/localtime pointing to <folder>/Europe/Berlin yields
  // "Europe/Berlin". A name with no such file sets error and gives an empty id.
  const fs::path target = fs::canonical(file, error);
  if (error)
    return {};
  const fs::path relative = target.lexically_relative(dir);
  // An empty relative path, or one starting with "..", means the target lies outside the folder.
  if (relative.empty() || *relative.begin() == "..")
    return {};
  return relative.string();
}

std::string SystemZoneId() { return ZoneIdOfTZ(std::getenv("TZ")); }

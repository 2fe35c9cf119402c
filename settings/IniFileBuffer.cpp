/*
 * Keeps an INI file as sections of raw lines, with lower-case name indexes beside them. Parse
 * splits the text into lines and groups them under the header before them; the first entry of
 * sections_ holds whatever comes before any header. sectionIndex_ and each section's index map
 * names to positions and must be rebuilt or adjusted whenever lines move. Value reads through
 * these indexes, SetValue and DeleteValue edit lines in place, and Text joins every line with CR
 * LF, which Save writes unless Load found the file unreadable.
 */
#include "IniFileBuffer.h"

#include <algorithm>

namespace {

// Only space and tab count as blanks; Parse removes a line's CR before any trimming.
constexpr std::string_view Blanks = " \t";

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Only ASCII letters are lowered; the case-insensitive lookups of sections and names rely on this.
std::string Lower(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
  });
  return result;
}

// The name of a section header line ("[Defaults]"), or nothing.
std::optional<std::string_view> HeaderName(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() != '[')
    return std::nullopt;
  const size_t close = trimmed.find(']');
  if (close == std::string_view::npos)
    return std::nullopt;
  // "[ Defaults ] ; note" gives "Defaults"; text after "]" is ignored, and "[]" gives an empty
  // name.
  return Trim(trimmed.substr(1, close - 1));
}

// The name of a "name=value" line; comments and lines without a name have none.
std::optional<std::string_view> IdentOf(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  // A "=" must follow a non-empty name: "=5" and "just text" give none, while " Hint Pause = 500"
  // gives "Hint Pause".
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#' || trimmed.front() == '[')
    return std::nullopt;
  const size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos)
    return std::nullopt;
  const std::string_view ident = Trim(trimmed.substr(0, equals));
  if (ident.empty())
    return std::nullopt;
  return ident;
}

bool IsBlank(std::string_view line) { return Trim(line).empty(); }

std::string LineSafe(std::string_view value) {
  std::string result(value);
  std::replace_if(
      result.begin(), result.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; },
      ' ');
  return result;
}

} // namespace

// Starts with one unnamed section without lines, so sections_ is never empty and FindOrAdd can
// always reach its last section.
TIniFileBuffer::TIniFileBuffer(std::string fileName) : fileName_(std::move(fileName)) { Parse({}); }

FileReadResult TIniFileBuffer::Load() {
  std::string content;
  const FileReadResult result = ReadWholeFile(fileName_, content);
  // The flag is kept for Save; the buffer is rebuilt from content whatever the result.
  unreadable_ = result == FileReadResult::Unreadable;
  Parse(content);
  return result;
}

void TIniFileBuffer::Parse(std::string_view text) {
  // Drops all earlier content and leaves the single unnamed section for lines before the first
  // header.
  sections_.assign(1, Section{});
  sectionIndex_.clear();
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without "\n" is still taken, and a trailing "\n" adds no empty line, so Text
    // gives back the same lines.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Both CR LF and LF endings are read; Text always writes CR LF.
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    if (const auto name = HeaderName(line)) {
      // try_emplace keeps the first of two sections with the same name in any case. A later
      // duplicate keeps its lines for writing but is never found.
      sectionIndex_.try_emplace(Lower(*name), sections_.size());
      sections_.push_back(Section{std::string(*name), {}, {}});
    }
    // The header line goes into its own section's lines, so Text writes it back unchanged.
    sections_.back().lines.emplace_back(line);
  }
  for (Section& section : sections_)
    Reindex(section);
}

void TIniFileBuffer::Reindex(Section& section) {
  section.index.clear();
  for (size_t i = 0; i < section.lines.size(); ++i)
    if (const auto ident = IdentOf(section.lines[i]))
      section.index.try_emplace(Lower(*ident), i);
}

const TIniFileBuffer::Section* TIniFileBuffer::Find(std::string_view section) const {
  const auto found = sectionIndex_.find(Lower(Trim(section)));
  return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

TIniFileBuffer::Section& TIniFileBuffer::FindOrAdd(std::string_view section) {
  // Turns the const pointer back into an index into sections_, giving a section that can be
  // changed.
  if (const Section* found = Find(section))
    return sections_[static_cast<size_t>(found - sections_.data())];
  std::vector<std::string>& last = sections_.back().lines;
  // A blank line separates the new section from the one before it, unless that section's last line
  // is already blank or it has no lines.
  if (!last.empty() && !IsBlank(last.back()))
    last.emplace_back();
  const std::string name(Trim(section));
  // The index is the new section's position, taken before push_back adds it.
  sectionIndex_.try_emplace(Lower(name), sections_.size());
  sections_.push_back(Section{name, {"[" + name + "]"}, {}});
  return sections_.back();
}

std::optional<std::string> TIniFileBuffer::Value(std::string_view section,
                                                 std::string_view ident) const {
  const Section* found = Find(section);
  if (found == nullptr)
    return std::nullopt;
  const auto line = found->index.find(Lower(Trim(ident)));
  if (line == found->index.end())
    return std::nullopt;
  const std::string& text = found->lines[line->second];
  // An indexed line always holds "=", since IdentOf required one. Blanks around the value are
  // kept, so "Hint Pause = 500" gives " 500".
  return text.substr(text.find('=') + 1);
}

void TIniFileBuffer::SetValue(std::string_view section, std::string_view ident,
                              std::string_view value) {
  Section& target = FindOrAdd(section);
  // The whole line is rewritten, so a replaced entry loses its spacing and its name takes the
  // letter case given here.
  std::string line = std::string(Trim(ident)) + "=" + LineSafe(value);
  const auto existing = target.index.find(Lower(Trim(ident)));
  if (existing != target.index.end()) {
    target.lines[existing->second] = std::move(line);
    return;
  }
  // A new name goes after the section's last line that is not blank, so the blank line that
  // separates it from the next section stays where it is.
  size_t at = target.lines.size();
  // With the lines "[A]", "x=1", "", "" the loop stops at 2, so the new line becomes the third and
  // both blanks follow it.
  while (at > 0 && IsBlank(target.lines[at - 1]))
    --at;
  target.lines.insert(target.lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
  // Only blank lines follow the new one, so no indexed line moved.
  target.index.emplace(Lower(Trim(ident)), at);
}

void TIniFileBuffer::DeleteValue(std::string_view section, std::string_view ident) {
  const Section* found = Find(section);
  if (found == nullptr)
    return;
  Section& target = sections_[static_cast<size_t>(found - sections_.data())];
  const auto line = target.index.find(Lower(Trim(ident)));
  if (line == target.index.end())
    return;
  target.lines.erase(target.lines.begin() + static_cast<std::ptrdiff_t>(line->second));
  // Erasing shifts every later line, so the index is rebuilt; a later line with the same name,
  // hidden until now, then becomes the one found.
  Reindex(target);
}

std::string TIniFileBuffer::Text() const {
  std::string text;
  for (const Section& section : sections_)
    for (const std::string& line : section.lines) {
      text += line;
      text += "\r\n";
    }
  return text;
}

bool TIniFileBuffer::Save() const {
  // A file Load could not read is never overwritten; otherwise the result is
  // WriteFileAtomically's.
  return !unreadable_ && WriteFileAtomically(fileName_, Text(), FilePrivacy::OwnerOnly);
}

/*
 * Resolves the Linux folders and user names behind the program's folder macros and expands those
 * macros in stored paths. Folder lookups start from the environment (HOME, XDG_CONFIG_HOME,
 * XDG_CONFIG_DIRS, TMPDIR, LOGNAME, USER) and fall back to the account's password entry. Each
 * folder helper returns either an absolute path ending in "/" or empty text, and ExpandPathMacros
 * passes an empty folder on as an empty path. ExpandPathMacros matches the leading macro against
 * the FolderMacros table, then hands its result to ExpandUserMacro to replace every "%USER%".
 */
#include "FolderMacros.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <string_view>
#include <unistd.h>

namespace {

// The entry of the effective user. The pointer refers to the C library's own storage, which a
// later getpwuid call may overwrite, so each caller copies what it needs at once.
const passwd* Account() { return ::getpwuid(::geteuid()); }

// An unset variable and one set to empty text both give empty text.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

// Relative or empty text gives empty text, so "not absolute" and "no folder" look the same to
// callers; "/home/x" becomes "/home/x/".
std::string WithSlash(std::string folder) {
  if (!IsAbsolute(folder))
    return {};
  if (folder.back() != '/')
    folder += '/';
  return folder;
}

std::string HomeFolder() {
  std::string home = Env("HOME");
  // A HOME that is unset or relative is passed over in favour of the account's home folder.
  if (!IsAbsolute(home)) {
    const passwd* account = Account();
    home = account != nullptr && account->pw_dir != nullptr ? account->pw_dir : "";
  }
  return WithSlash(home);
}

// Gives $XDG_CONFIG_HOME when it is absolute, else "<home>.config/", else empty text when no home
// folder is known.
std::string ConfigHome() {
  const std::string configured = Env("XDG_CONFIG_HOME");
  if (IsAbsolute(configured))
    return WithSlash(configured);
  const std::string home = HomeFolder();
  return home.empty() ? std::string() : home + ".config/";
}

// Returns the first absolute entry of the colon-separated XDG_CONFIG_DIRS, skipping empty and
// relative entries; for "x::/opt/cfg" the entries "x" and "" are skipped and "/opt/cfg/" is
// returned. With no usable entry, or the variable unset, the result is "/etc/xdg/".
std::string FirstConfigDir() {
  const std::string dirs = Env("XDG_CONFIG_DIRS");
  size_t start = 0;
  // The "<=" lets the last entry, which has no ':' after it, be read: find gives npos, end becomes
  // dirs.size(), and start then passes the end.
  while (start <= dirs.size()) {
    const size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string dir = dirs.substr(start, end - start);
    if (IsAbsolute(dir))
      return WithSlash(dir);
    start = end + 1;
  }
  return "/etc/xdg/";
}

// A folder of the user's user-dirs.dirs ("XDG_DOCUMENTS_DIR="$HOME/Documents""), else the
// conventional folder below the home folder.
std::string UserDir(std::string_view key, const char* fallback) {
  const std::string home = HomeFolder();
  if (home.empty())
    return {};
  const std::string config = ConfigHome();
  // With no configuration folder the stream opens no file, the loop reads nothing and the fallback
  // is returned.
  std::ifstream file(config.empty() ? std::string() : config + "user-dirs.dirs");
  std::string line;
  while (std::getline(file, line)) {
    // A matching line is the key, "=" and a quoted value, with nothing before the key. The size
    // check guarantees room for "=" and both quotes, so the substr below stays inside the line.
    if (line.compare(0, key.size(), key) != 0 || line.size() < key.size() + 3 ||
        line[key.size()] != '=' || line[key.size() + 1] != '"' || line.back() != '"')
      continue;
    // For XDG_DOCUMENTS_DIR (17 characters) the value starts at 19 and drops the closing quote,
    // giving "$HOME/Documents", which becomes home + "Documents" and then ".../Documents/". A
    // value that is neither absolute nor based on $HOME gives empty text.
    std::string value = line.substr(key.size() + 2, line.size() - key.size() - 3);
    if (value.compare(0, 6, "$HOME/") == 0)
      value = home + value.substr(6);
    else if (value == "$HOME")
      value = home;
    return WithSlash(value);
  }
  return home + fallback;
}

// Upper-casing only ASCII letters keeps every character where it was, so positions found in the
// upper-cased copy are valid in the original text.
std::string Upper(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - ('a' - 'A'));
  return result;
}

// The Linux counterparts of the folder macros. The all-users documents, pictures and music
// folders have none; the Windows folder becomes /etc/ (system-wide settings) and the system
// folder /usr/lib/ (the system's libraries).
struct FolderMacro {
  std::string_view macro;
  std::string (*folder)();
};

// Entries are matched as prefixes of the upper-cased path. No macro is a prefix of another, so the
// order of entries does not decide which one matches.
const std::array<FolderMacro, 12> FolderMacros{{
    {"%APPDIR%", ProgramFolder},
    {"%APPDATADIR%", [] { return SpecialFolderPath(TQAVSpecialFolder::AppData); }},
    {"%ALLAPPDATADIR%", [] { return SpecialFolderPath(TQAVSpecialFolder::AllAppData); }},
    {"%DOCDIR%", [] { return SpecialFolderPath(TQAVSpecialFolder::Documents); }},
    {"%ALLDOCDIR%", [] { return SpecialFolderPath(TQAVSpecialFolder::AllDocuments); }},
    {"%PICTUREDIR%", [] { return SpecialFolderPath(TQAVSpecialFolder::Pictures); }},
    {"%ALLPICTUREDIR%", [] { return SpecialFolderPath(TQAVSpecialFolder::AllPictures); }},
    {"%MUSICDIR%", [] { return SpecialFolderPath(TQAVSpecialFolder::Music); }},
    {"%ALLMUSICDIR%", [] { return SpecialFolderPath(TQAVSpecialFolder::AllMusic); }},
    {"%TEMPDIR%", TempFolder},
    {"%WINDIR%", [] { return std::string("/etc/"); }},
    {"%SYSDIR%", [] { return std::string("/usr/lib/"); }},
}};

} // namespace

// AppData, AllAppData, Documents, Pictures and Music have a Linux folder; the three all-users
// document, picture and music folders fall through to empty text.
std::string SpecialFolderPath(TQAVSpecialFolder folder) {
  switch (folder) {
  case TQAVSpecialFolder::AppData:
    return ConfigHome();
  case TQAVSpecialFolder::AllAppData:
    return FirstConfigDir();
  case TQAVSpecialFolder::Documents:
    return UserDir("XDG_DOCUMENTS_DIR", "Documents/");
  case TQAVSpecialFolder::Pictures:
    return UserDir("XDG_PICTURES_DIR", "Pictures/");
  case TQAVSpecialFolder::Music:
    return UserDir("XDG_MUSIC_DIR", "Music/");
  case TQAVSpecialFolder::AllDocuments:
  case TQAVSpecialFolder::AllPictures:
  case TQAVSpecialFolder::AllMusic:
    break;
  }
  return {};
}

std::string ProgramFolder() {
  std::array<char, 4096> buffer{};
  // readlink adds no terminating zero, so the returned length marks the end of the path; one byte
  // of the buffer is held back.
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0)
    return {};
  const std::string program(buffer.data(), static_cast<size_t>(length));
  const size_t slash = program.rfind('/');
  // "/usr/bin/prog" gives "/usr/bin"; a program in the root folder, or a path without "/", gives
  // empty text.
  return slash == std::string::npos || slash == 0 ? std::string() : program.substr(0, slash);
}

std::string TempFolder() {
  const std::string configured = WithSlash(Env("TMPDIR"));
  return configured.empty() ? "/tmp/" : configured;
}

// The account name comes first; LOGNAME, then USER, are used only when the password entry gives no
// name.
std::string UserName() {
  const passwd* account = Account();
  if (account != nullptr && account->pw_name != nullptr && *account->pw_name != '\0')
    return account->pw_name;
  const std::string logName = Env("LOGNAME");
  return logName.empty() ? Env("USER") : logName;
}

std::string UserFullName() {
  const passwd* account = Account();
  if (account == nullptr || account->pw_gecos == nullptr)
    return {};
  const std::string gecos = account->pw_gecos;
  // For a GECOS of "Test User,Room 4,," the first field "Test User" is kept. Blanks around it are
  // then trimmed, and a field of blanks only gives empty text.
  const std::string name = gecos.substr(0, gecos.find(','));
  const size_t first = name.find_first_not_of(' ');
  return first == std::string::npos ? std::string()
                                    : name.substr(first, name.find_last_not_of(' ') - first + 1);
}

std::string ExpandPathMacros(const std::string& path) {
  // Text that does not begin with "%" holds no folder macro but may still hold "%USER%".
  if (path.empty() || path.front() != '%')
    return ExpandUserMacro(path);
  const std::string upper = Upper(path);
  for (const FolderMacro& entry : FolderMacros) {
    if (upper.compare(0, entry.macro.size(), entry.macro) != 0)
      continue;
    const std::string folder = entry.folder();
    if (folder.empty())
      return {};
    // The rest comes from the original path, so its letter case survives; only the macro was
    // matched without regard to case. With the program in "/opt/q", "%AppDir%\data\x.ini" gives
    // "/opt/q" + "/data/x.ini".
    std::string rest = path.substr(entry.macro.size());
    for (char& c : rest)
      if (c == '\\')
        c = '/';
    return ExpandUserMacro(folder + rest);
  }
  return {};
}

std::string ExpandUserMacro(const std::string& text) {
  // The check skips the password lookup when there is nothing to replace.
  return Upper(text).find("%USER%") == std::string::npos ? text : ExpandUserMacro(text, UserName());
}

std::string ExpandUserMacro(const std::string& text, const std::string& userName) {
  static constexpr std::string_view Macro = "%USER%";
  const std::string upper = Upper(text);
  const std::string name = userName.empty() ? "qav" : userName;
  std::string result;
  size_t from = 0;
  // Each search runs in the upper-cased copy of the input, starting after the macro just replaced,
  // and never in result, so an inserted name is not searched. With "ann", "%user%/%User%" gives
  // "ann/ann".
  for (size_t at = upper.find(Macro); at != std::string::npos; at = upper.find(Macro, from)) {
    result.append(text, from, at - from);
    result += name;
    from = at + Macro.size();
  }
  result.append(text, from);
  return result;
}

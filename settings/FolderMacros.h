#pragma once

#include <string>

// The user's and the system's folders, the user's names, and the folder macros a stored file
// name may begin with. Folders are given with a trailing "/", except the program folder.

enum class TQAVSpecialFolder {
  AppData,      // per-user application data
  AllAppData,   // all-users application data
  Documents,    // the user's documents
  AllDocuments, // all-users documents
  Pictures,
  AllPictures,
  Music,
  AllMusic
};

// The folder, or empty text when the system has no such folder; it is not created.
std::string SpecialFolderPath(TQAVSpecialFolder folder);

// The folder of the running program file, without a trailing "/"; empty when unknown.
std::string ProgramFolder();
// The folder for temporary files ($TMPDIR, else /tmp).
std::string TempFolder();

// The login name of the user running the process; empty when the system gives none.
std::string UserName();
// The full name of the user's account (the first field of its GECOS entry); may be empty.
std::string UserFullName();

// Replaces a leading folder macro ("%AppDir%\qavkit.ini") by its folder, turning the "\"
// separators of the rest into "/"; then replaces every "%USER%" (ExpandUserMacro). A path that
// begins with "%" but with no known macro, or whose macro names a folder the system does not
// have, expands to empty text, so that nothing is stored there.
std::string ExpandPathMacros(const std::string& path);

// Replaces every "%USER%", in any letter case, by the login name, or "qav" without one. The
// inserted name is not searched again, so a name that itself holds "%USER%" cannot loop.
std::string ExpandUserMacro(const std::string& text);
// The same with a given name in place of the login name (empty gives "qav").
std::string ExpandUserMacro(const std::string& text, const std::string& userName);

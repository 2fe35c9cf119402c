#pragma once

#include <string>
#include <string_view>

// Reading and replacing whole files. A file is replaced atomically: the new content goes to a
// temporary file in the same folder, which is then renamed over the old one, so a failure at
// any point leaves the old file as it was.

enum class FileReadResult {
  Read,      // the content was read
  Missing,   // no file of that name
  Unreadable // a file exists but could not be read (permissions, a folder, a device, too large)
};

// Reads the whole file; `content` is emptied unless the result is Read.
FileReadResult ReadWholeFile(const std::string& path, std::string& content);

enum class FilePrivacy {
  OwnerOnly, // readable and writable by the owner only, also when the file existed before
  AsBefore   // the permissions of the file it replaces; a new file follows the umask
};

// Replaces (or creates) the file. Refuses, returning false, when the existing file is not
// writable by the user: a file made read-only is left alone, as the system's profile functions
// would leave it. A symbolic link is followed, so the file it names is replaced.
bool WriteFileAtomically(const std::string& path, std::string_view content, FilePrivacy privacy);

// Creates the folder and any missing parents (new ones readable by the owner only).
bool MakeFolders(const std::string& folder);

#pragma once

#include <string>

// Where the program keeps its configuration, holiday and version files.
struct TDataLocation {
  std::string DataFolder; // with a trailing "/"
  std::string ConfigName; // the configuration file is DataFolder + ConfigName + ".cfg"

  std::string ConfigFile() const { return DataFolder + ConfigName + ".cfg"; }
};

// Works out the data folder and the configuration name and creates the folder when missing.
// Standard edition: $XDG_CONFIG_HOME/Kronvel Pro/ (default ~/.config/Kronvel Pro/), named after
// the login name, else the account's full name, else "qav"; the program folder instead when
// there is no configuration folder or its path, upper-cased, contains "ADOWNLOAD". Portable
// edition (`portable`): the program folder and "qav".
TDataLocation LocateDataFolder(bool portable);

// A configuration name usable as a file name: a "/" (possible in a full name) becomes "_".
std::string ConfigNameOf(const std::string& loginName, const std::string& fullName);

#include "DataFolder.h"

#include "FolderMacros.h"
#include "WholeFile.h"

#include <algorithm>
#include <cctype>

namespace {

std::string ProgramFolderWithSlash() {
  const std::string folder = ProgramFolder();
  return folder.empty() ? std::string("./") : folder + "/";
}

} // namespace

std::string ConfigNameOf(const std::string& loginName, const std::string& fullName) {
  std::string name = !loginName.empty() ? loginName : !fullName.empty() ? fullName : "qav";
  std::replace(name.begin(), name.end(), '/', '_');
  std::replace(name.begin(), name.end(), '\0', '_');
  return name;
}

TDataLocation LocateDataFolder(bool portable) {
  if (portable)
    return {ProgramFolderWithSlash(), "qav"};
  std::string folder = SpecialFolderPath(TQAVSpecialFolder::AppData);
  std::string upper = folder;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (folder.empty() || upper.find("ADOWNLOAD") != std::string::npos)
    folder = ProgramFolderWithSlash();
  else
    folder += "Kronvel Pro/";
  // Parents too: a fresh account may not have ~/.config yet. A folder that cannot be made
  // leaves the path as computed; the configuration of that run is then not kept.
  MakeFolders(folder);
  return {folder, ConfigNameOf(UserName(), UserFullName())};
}

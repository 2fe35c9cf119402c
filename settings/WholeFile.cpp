#include "WholeFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Larger files are not configuration or holiday files; refusing them keeps a stray device or
// huge file from exhausting memory.
constexpr off_t MaxFileSize = 64 * 1024 * 1024;

class FileDescriptor {
public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

private:
  int fd_;
};

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The file a path finally names, so that replacing a symbolic link replaces its target.
std::string FinalTarget(const std::string& path) {
  char resolved[PATH_MAX];
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode) &&
      ::realpath(path.c_str(), resolved) != nullptr)
    return resolved;
  return path;
}

} // namespace

FileReadResult ReadWholeFile(const std::string& path, std::string& content) {
  content.clear();
  // Non-blocking, so that a named pipe in the file's place cannot hang the program.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0)
    return errno == ENOENT || errno == ENOTDIR ? FileReadResult::Missing
                                               : FileReadResult::Unreadable;
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > MaxFileSize)
    return FileReadResult::Unreadable;
  content.resize(static_cast<size_t>(info.st_size));
  size_t done = 0;
  while (done < content.size()) {
    const ssize_t got = ::read(fd.get(), content.data() + done, content.size() - done);
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0) {
      content.clear();
      return FileReadResult::Unreadable;
    }
    if (got == 0)
      break;
    done += static_cast<size_t>(got);
  }
  content.resize(done);
  return FileReadResult::Read;
}

bool WriteFileAtomically(const std::string& path, std::string_view content, FilePrivacy privacy) {
  if (path.empty())
    return false;
  const std::string target = FinalTarget(path);
  mode_t mode = privacy == FilePrivacy::OwnerOnly ? 0600 : (0666 & ~CurrentUmask());
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0) {
    // A file without any write permission was made read-only on purpose; the mode bits are
    // checked too because access() grants everything to the superuser.
    if (!S_ISREG(existing.st_mode) || (existing.st_mode & 0222) == 0 ||
        ::access(target.c_str(), W_OK) != 0)
      return false;
    if (privacy == FilePrivacy::AsBefore)
      mode = existing.st_mode & 07777;
  }
  std::string temporary = target + ".XXXXXX";
  FileDescriptor fd(::mkstemp(temporary.data()));
  if (fd.get() < 0)
    return false;
  // No fsync: the rename alone makes the replacement atomic for every reader, and ext4 and
  // btrfs write a replacing file's data before the rename reaches the disk. A sync would cost
  // milliseconds at every exit and every preference save.
  const bool written =
      ::fchmod(fd.get(), mode) == 0 && WriteAll(fd.get(), content) && ::close(fd.release()) == 0;
  if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

bool MakeFolders(const std::string& folder) {
  if (folder.empty())
    return false;
  struct stat info {};
  if (::stat(folder.c_str(), &info) == 0)
    return S_ISDIR(info.st_mode);
  std::string path;
  size_t pos = 0;
  while (pos != std::string::npos) {
    pos = folder.find('/', pos + 1);
    path = folder.substr(0, pos);
    if (!path.empty() && ::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
      return false;
  }
  return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

#include "engine/storage/disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/error.h"

namespace engine {
namespace {

constexpr size_t kReadStep = 64 * 1024;

void Check(long result, const std::string& path, std::string_view step) {
  if (result < 0) Fail(fmt::format("{}: cannot {}: {}", path, step, std::strerror(errno)));
}

// What stands at a path that is not a regular file, as the reason why it cannot be read.
std::string OddKind(const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return "it is a folder, not a file";
  if (S_ISFIFO(status.st_mode)) return "it is a pipe, not a file";
  if (S_ISSOCK(status.st_mode)) return "it is a socket, not a file";
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "it is a device, not a file";
  return "it is not a regular file";
}

// Says why nothing could be opened at the path, unless nothing at all is there.
std::optional<std::string> WhyNotOpened(const std::string& path, int reason) {
  struct stat status {};
  if (reason == ENOENT) {
    if (lstat(path.c_str(), &status) != 0) return std::nullopt;
    if (S_ISLNK(status.st_mode)) {
      std::error_code unreadable;
      const std::string target = std::filesystem::read_symlink(path, unreadable);
      return fmt::format("it is a link to {}, which is not there", target);
    }
  }
  if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return OddKind(status);
  return std::strerror(reason);
}

void WriteAll(Disk& disk, int file, const std::string& path, std::string_view bytes) {
  while (!bytes.empty()) {
    const long written = disk.Write(file, bytes);
    if (written < 0 && errno == EINTR) continue;
    Check(written, path, "write");
    bytes.remove_prefix(written);
  }
}

void WriteFlushAndClose(Disk& disk, int file, const std::string& path, std::string_view bytes) {
  Check(file, path, "open");
  try {
    WriteAll(disk, file, path, bytes);
    Check(disk.Flush(file), path, "flush");
  } catch (const Error&) {
    disk.Close(file);
    throw;
  }
  Check(disk.Close(file), path, "close");
}

}  // namespace

int Disk::CreateFile(const std::string& path) {
  return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

int Disk::OpenFolder(const std::string& path) {
  return open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

long Disk::Write(int file, std::string_view bytes) {
  return write(file, bytes.data(), bytes.size());
}

int Disk::Flush(int file) { return fsync(file); }

int Disk::Close(int file) { return close(file); }

int Disk::Rename(const std::string& from, const std::string& to) {
  return rename(from.c_str(), to.c_str());
}

// Opening a pipe to read waits for a writer unless it is told not to wait; a regular file reads
// the same either way.
int Disk::OpenToRead(const std::string& path) {
  return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

long Disk::Read(int file, std::span<char> buffer) {
  return read(file, buffer.data(), buffer.size());
}

std::optional<std::string> Disk::ReadFile(const std::string& path) {
  const int file = OpenToRead(path);
  if (file < 0) {
    const std::optional<std::string> reason = WhyNotOpened(path, errno);
    if (!reason) return std::nullopt;
    Fail(fmt::format("{}: cannot be read: {}", path, *reason));
  }
  struct stat status {};
  if (fstat(file, &status) == 0 && !S_ISREG(status.st_mode)) {
    close(file);
    Fail(fmt::format("{}: cannot be read: {}", path, OddKind(status)));
  }

  std::string bytes;
  for (;;) {
    const size_t held = bytes.size();
    bytes.resize(held + kReadStep);
    const long read = Read(file, std::span(bytes).subspan(held));
    bytes.resize(held + std::max(read, 0L));
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) {
      const int reason = errno;
      close(file);
      errno = reason;
      Check(read, path, "be read");
    }
    if (read == 0) break;
  }
  // Closing a file that was only read loses nothing, whatever it answers.
  close(file);
  return bytes;
}

void Disk::ReplaceFile(const std::string& path, std::string_view bytes) {
  const std::string folder = std::filesystem::absolute(path).parent_path();
  std::error_code reportedByTheOpen;
  std::filesystem::create_directories(folder, reportedByTheOpen);

  const std::string temporary = path + ".new";
  try {
    WriteFlushAndClose(*this, CreateFile(temporary), temporary, bytes);
    Check(Rename(temporary, path), path, "replace");
  } catch (const Error&) {
    unlink(temporary.c_str());
    throw;
  }
  // The new name lasts through a power cut only once the folder is flushed too.
  WriteFlushAndClose(*this, OpenFolder(folder), folder, "");
}

}  // namespace engine

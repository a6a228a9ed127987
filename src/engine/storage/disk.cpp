#include "engine/storage/disk.h"

#include <fcntl.h>
#include <fmt/core.h>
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

int Disk::OpenToRead(const std::string& path) { return open(path.c_str(), O_RDONLY | O_CLOEXEC); }

long Disk::Read(int file, std::span<char> buffer) {
  return read(file, buffer.data(), buffer.size());
}

std::optional<std::string> Disk::ReadFile(const std::string& path) {
  const int file = OpenToRead(path);
  if (file < 0 && errno == ENOENT) return std::nullopt;
  Check(file, path, "be read");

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

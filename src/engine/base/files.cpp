/*
 * Reads and writes whole files as bytes, and works out where a path leads. A failed read throws a
 * ContentError that carries the path, while a failed write goes through Fail. StaysInsideFolder
 * judges only the text of a path, whereas ResolvedPath asks the file system about links;
 * LiesWithin then compares two paths that were resolved that way.
 */
#include "engine/base/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace engine {

namespace fs = std::filesystem;

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::string ReadFile(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) throw ContentError(path, "cannot be read: " + error.message());

  std::string bytes(size, '\0');
  // A file that shrank after its size was taken gives a short read, which fails the stream, so a
  // partly filled string is not returned.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw ContentError(path, fmt::format("cannot be read: {}", std::strerror(errno)));
  }
  return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::error_code reportedByTheWrite;
  fs::create_directories(fs::path(path).parent_path(), reportedByTheWrite);

  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the buffer, so that a full disk shows in the check below; the destructor would
  // swallow it.
  file.close();
  if (!file) Fail(fmt::format("{}: cannot be written: {}", path, std::strerror(errno)));
}

bool StaysInsideFolder(std::string_view relativePath) {
  if (relativePath.empty() || relativePath.starts_with('/')) return false;
  if (relativePath.find('\0') != std::string_view::npos) return false;
  return std::ranges::count(Split(relativePath, '/'), "..") == 0;
}

// Follows the links step by step, as the system does, so that one which leads to nothing is
// followed as well.
std::optional<std::string> ResolvedPath(const std::string& path) {
  constexpr int kMostLinks = 40;
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  if (error) return std::nullopt;
  std::deque<fs::path> steps(std::next(absolute.begin()), absolute.end());
  fs::path resolved = "/";
  for (int links = 0; !steps.empty();) {
    const fs::path step = std::move(steps.front());
    steps.pop_front();
    if (step.empty() || step == ".") continue;
    if (step == "..") {
      // Links before this step are already followed, so this is the parent of a link's target. The
      // parent of "/" is "/" itself.
      resolved = resolved.parent_path();
      continue;
    }
    fs::path next = resolved / step;
    if (!fs::is_symlink(fs::symlink_status(next, error))) {
      resolved = std::move(next);
      continue;
    }
    const fs::path target = fs::read_symlink(next, error);
    // The limit ends circles: a link to itself gives up at the 41st round.
    if (error || ++links > kMostLinks) return std::nullopt;
    if (target.is_absolute()) resolved = "/";
    // The target goes before what is left: with a link a to b/c, the path a/d continues as b, c,
    // d.
    steps.insert(steps.begin(), target.begin(), target.end());
  }
  return resolved.string();
}

bool LiesWithin(std::string_view resolvedPath, std::string_view resolvedFolder) {
  if (resolvedFolder == "/") return true;
  // The character after the prefix must end a name: "/data" holds "/data/x" but not "/database".
  return resolvedPath.starts_with(resolvedFolder) &&
         (resolvedPath.size() == resolvedFolder.size() ||
          resolvedPath[resolvedFolder.size()] == '/');
}

std::string ExecutableFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace engine

#include "engine/base/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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
  file.close();
  if (!file) Fail(fmt::format("{}: cannot be written: {}", path, std::strerror(errno)));
}

bool StaysInsideFolder(std::string_view relativePath) {
  if (relativePath.empty() || relativePath.starts_with('/')) return false;
  if (relativePath.find('\0') != std::string_view::npos) return false;
  return std::ranges::count(Split(relativePath, '/'), "..") == 0;
}

bool LiesWithin(const std::string& path, const std::string& folder) {
  std::error_code error;
  const fs::path inner = fs::weakly_canonical(path, error);
  if (error) return false;
  const fs::path outer = fs::weakly_canonical(folder, error);
  if (error) return false;
  return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

std::string ExecutableFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace engine

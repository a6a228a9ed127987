/*
 * Passes whole-file writes to the running game's Disk, makes parent folders and hashes files.
 */
#include "game/core/file_util.h"

#include <filesystem>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/services.h"
#include "engine/storage/disk.h"
#include "game/core/dormant/sha1.h"
#include "game/world/fwd.h"

namespace tarsk {

void FileUtil::CheckDirectory(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code error;
  // A bare file name such as a.txt has an empty parent path, which is skipped and leaves the error
  // clear.
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (error) Fail("cannot make the folder of " + path + ": " + error.message());
}

void FileUtil::WriteAllBytes(const std::string& path, std::string_view bytes) {
  LazyService<Disk>().ReplaceFile(path, bytes);
}

void FileUtil::WriteAllText(const std::string& path, std::string_view text) {
  WriteAllBytes(path, text);
}

void FileUtil::WriteAllLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  // The last line ends with a break too: a and b give "a\nb\n", and an empty list gives an empty
  // file.
  for (const std::string& line : lines) text += line + "\n";
  WriteAllBytes(path, text);
}

std::string FileUtil::GetHashFromFile(const std::string& path) {
  return FileExists(path) ? Sha1(ReadFile(path)) : "null";
}

}  // namespace tarsk

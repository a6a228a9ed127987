#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarsk {

// Paths are full ones. Writing makes missing folders and replaces any file there through the
// running game's Disk, under a temporary name first, so that a failure leaves the old file or none
// but never a part of one. It raises an Error that names the file and the step when it fails.
struct FileUtil {
  // Makes the folder that the file at `path` lies in.
  static void CheckDirectory(const std::string& path);
  static void WriteAllBytes(const std::string& path, std::string_view bytes);
  static void WriteAllText(const std::string& path, std::string_view text);
  static void WriteAllLines(const std::string& path, const std::vector<std::string>& lines);
  // The SHA-1 digest as 40 hex digits, or "null" when there is no such file.
  static std::string GetHashFromFile(const std::string& path);
};

}  // namespace tarsk

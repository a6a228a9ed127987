#pragma once

#include <string>
#include <string_view>

namespace engine {

bool FileExists(const std::string& path);
// Raises an Error that names the file when it cannot be read whole.
std::string ReadFile(const std::string& path);
// Creates missing folders and replaces any file there; raises an Error that names the file.
void WriteFile(const std::string& path, std::string_view bytes);
// Whether a "/"-separated path names something below the folder it is joined to.
bool StaysInsideFolder(std::string_view relativePath);
// Whether the path, with its links followed, is the folder or lies below it.
bool LiesWithin(const std::string& path, const std::string& folder);
// The folder of the running program, without a trailing separator.
std::string ExecutableFolder();

}  // namespace engine

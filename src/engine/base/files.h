#pragma once

#include <optional>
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
// The path with every link followed, also one that leads to nothing, and every "." and ".." taken
// out, as one that begins at the root. Nothing when it cannot be worked out.
std::optional<std::string> ResolvedPath(const std::string& path);
// Whether a resolved path is the resolved folder or lies below it. It looks at no file.
bool LiesWithin(std::string_view resolvedPath, std::string_view resolvedFolder);
// The folder of the running program, without a trailing separator.
std::string ExecutableFolder();

}  // namespace engine

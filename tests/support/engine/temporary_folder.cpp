/*
 * Owns a uniquely named folder; mkdtemp replaces the X's inside path_ itself, so path_ then holds
 * the real name.
 */
#include "support/engine/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/error.h"

namespace engine {

TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::temp_directory_path() / "tarsk-XXXXXX") {
  if (!mkdtemp(path_.data())) Fail("cannot create " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine

/*
 * Holds keyed texts in memory and mirrors them in one JSON file. The constructor reads the file
 * through Disk and sorts the outcome: values, a read failure that bars later writes, or content
 * that does not parse, which is moved aside. Sync first finishes a move that is still owed and
 * only then replaces the file. Preferences opens such a file on first use and passes its settings
 * through it.
 */
#include "engine/storage/save_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/base/application.h"
#include "engine/base/codecs.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/storage/disk.h"

namespace engine {
namespace {

// Anything at the path takes its name, even a folder or a link to nothing, which a file moved
// there would replace or could not.
bool IsTaken(const std::string& path) {
  std::error_code unknown;
  return std::filesystem::symlink_status(path, unknown).type() !=
         std::filesystem::file_type::not_found;
}

}  // namespace

SaveFile::SaveFile(std::string path) : path_(std::move(path)) {
  std::optional<std::string> text;
  try {
    text = LazyService<Disk>().ReadFile(path_);
  } catch (const Error& error) {
    readFailure_ = error.what();
    return;
  }
  try {
    // An empty file counts as one without values, like a missing one, and is not set aside.
    if (text && !text->empty()) {
      values_ = ReadValue<decltype(values_)>(DataNode::FromJson(*text, path_));
    }
  } catch (const ContentError& error) {
    SetAside(error.what());
  }
}

bool SaveFile::Sync() {
  if (readFailure_) {
    if (!std::exchange(refusalReported_, true)) {
      LogError("{} is not saved, so as not to write over what could not be read", path_);
    }
    return false;
  }
  // An earlier move may have failed. Until one succeeds the write is skipped, since it would
  // replace the content still waiting to be moved.
  std::optional<std::string> failure = holdsUnusableFile_ ? MoveUnusableFile() : std::nullopt;
  if (!failure) {
    try {
      LazyService<Disk>().ReplaceFile(path_, ToJson(WriteValue(values_)));
    } catch (const Error& error) {
      failure = error.what();
    }
  }
  // Compared before writeFailure_ is overwritten, so a retry that fails with the same text stays
  // quiet.
  if (failure && failure != writeFailure_) LogError("{}", *failure);
  writeFailure_ = std::move(failure);
  return !writeFailure_;
}

void SaveFile::SetAside(std::string_view reason) {
  LogError("{}", reason);
  values_.clear();
  holdsUnusableFile_ = FileExists(path_);
  if (!holdsUnusableFile_) return;
  writeFailure_ = MoveUnusableFile();
  if (writeFailure_) LogError("{}", *writeFailure_);
}

std::optional<std::string> SaveFile::MoveUnusableFile() {
  std::string aside;
  // An empty name forces the first pass. With "a.json.unreadable-1" taken, "a.json" goes to
  // "a.json.unreadable-2"; a rename onto the taken name could replace what was kept earlier.
  for (int number = 1; aside.empty() || IsTaken(aside); ++number) {
    aside = fmt::format("{}.unreadable-{}", path_, number);
  }
  holdsUnusableFile_ = LazyService<Disk>().Rename(path_, aside) < 0;
  if (holdsUnusableFile_) {
    return fmt::format("{}: cannot be set aside, so it is not saved over: {}", path_,
                       std::strerror(errno));
  }
  LogWarning("{} is kept as {}", path_, aside);
  return std::nullopt;
}

int Preferences::GetInt(std::string_view key, int fallback) {
  return ParseInt(GetString(key).value_or("")).value_or(fallback);
}

std::optional<std::string> Preferences::GetString(std::string_view key) {
  const std::string* value = file().Find(key);
  return value ? std::optional(*value) : std::nullopt;
}

SaveFile& Preferences::file() {
  if (file_) return *file_;
  file_.emplace(Service<Application>().writableFolder + "/preferences.json");
  if (const std::string* failure = file_->readFailure()) FailFatally(*failure);
  return *file_;
}

}  // namespace engine

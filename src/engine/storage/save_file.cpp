#include "engine/storage/save_file.h"

#include <cerrno>
#include <cstring>

#include "engine/base/application.h"
#include "engine/base/codecs.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/storage/disk.h"

namespace engine {

SaveFile::SaveFile(std::string path) : path_(std::move(path)) {
  if (!FileExists(path_)) return;
  try {
    const std::string text = ReadFile(path_);
    if (!text.empty()) values_ = ReadValue<decltype(values_)>(DataNode::FromJson(text, path_));
  } catch (const ContentError& error) {
    SetAside(error.what());
  }
}

bool SaveFile::Sync() {
  if (holdsUnusableFile_ && !MoveUnusableFile()) return false;
  try {
    LazyService<Disk>().ReplaceFile(path_, ToJson(WriteValue(values_)));
  } catch (const Error& error) {
    LogError("{}", error.what());
    return false;
  }
  return true;
}

void SaveFile::SetAside(std::string_view reason) {
  LogError("{}", reason);
  holdsUnusableFile_ = FileExists(path_);
  if (holdsUnusableFile_) MoveUnusableFile();
}

bool SaveFile::MoveUnusableFile() {
  std::string aside;
  for (int number = 1; aside.empty() || FileExists(aside); ++number) {
    aside = fmt::format("{}.unreadable-{}", path_, number);
  }
  holdsUnusableFile_ = LazyService<Disk>().Rename(path_, aside) < 0;
  if (holdsUnusableFile_) {
    LogError("{}: cannot be set aside, so it is not saved over: {}", path_, std::strerror(errno));
  } else {
    LogWarning("{} is kept as {}", path_, aside);
  }
  return !holdsUnusableFile_;
}

int Preferences::GetInt(std::string_view key, int fallback) {
  return ParseInt(GetString(key).value_or("")).value_or(fallback);
}

std::optional<std::string> Preferences::GetString(std::string_view key) {
  const std::string* value = file().Find(key);
  return value ? std::optional(*value) : std::nullopt;
}

SaveFile& Preferences::file() {
  if (!file_) file_.emplace(Service<Application>().writableFolder + "/preferences.json");
  return *file_;
}

}  // namespace engine

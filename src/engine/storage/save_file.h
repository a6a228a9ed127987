#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"

namespace engine {

// Texts under keys, held in memory and written to one file by Sync, through the Disk service.
// A file that does not parse is reported and set aside under another name. A file that is there
// but cannot be read is left as it is and never written over; its owner decides whether to go on.
class SaveFile {
 public:
  explicit SaveFile(std::string path);

  const std::string& path() const { return path_; }
  // Why the file could not be read, naming it; null when it was read or was not there.
  const std::string* readFailure() const { return readFailure_ ? &*readFailure_ : nullptr; }
  bool empty() const { return values_.empty(); }

  // Null when there is no such key.
  const std::string* Find(std::string_view key) const { return values_.Find(key); }
  void Set(const std::string& key, std::string value) { values_[key] = std::move(value); }
  void Erase(std::string_view key) { values_.erase(key); }

  // Logs an error and says false when the file could not be written; nothing in memory is lost.
  // A failure is logged once, until a write succeeds or fails for another reason. Over a file
  // that could not be read it writes nothing, and says so once.
  bool Sync();
  // Why the last write failed, naming the file; null before the first and after one that
  // succeeds. Moving an unusable file out of the way is the first step of a write.
  const std::string* writeFailure() const { return writeFailure_ ? &*writeFailure_ : nullptr; }
  // Moves the file out of the way and logs why, for a reader that cannot use what it holds. What
  // it held is dropped, so that none of it is written again beside what comes in its place.
  void SetAside(std::string_view reason);

 private:
  // Why the file could not be moved; nothing when it was.
  std::optional<std::string> MoveUnusableFile();

  std::string path_;
  OrderedMap<std::string, std::string> values_;
  bool holdsUnusableFile_ = false;
  std::optional<std::string> readFailure_;
  bool refusalReported_ = false;
  std::optional<std::string> writeFailure_;
};

// Small settings in the writable folder, read on first use. When the file is there but cannot be
// read, the first use stops the game, rather than have the settings start over and be saved.
class Preferences {
 public:
  int GetInt(std::string_view key, int fallback = 0);
  void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
  std::optional<std::string> GetString(std::string_view key);
  void SetString(const std::string& key, std::string value) { file().Set(key, std::move(value)); }
  void Erase(std::string_view key) { file().Erase(key); }

  // Also runs when the application is paused or quits.
  bool Save() { return !file_ || file_->Sync(); }

 private:
  SaveFile& file();

  std::optional<SaveFile> file_;
};

}  // namespace engine

/*
 * Copies the data files as a routine that does one step per call. The first call only draws up the
 * list of relative paths, and each later call copies one file from it. Errors in either step are
 * logged and the routine moves on, so one bad file does not hold up the boot.
 */
#include "game/app/data_file_copy.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/data_node.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "game/core/file_util.h"
#include "game/core/loading/asset_statics.h"

namespace tarsk {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ListedFiles() {
  const std::string path = AssetStatics::byteOutPath() + "/config.json";
  const std::string text = ReadFile(path);
  LogMessage("config OJBK");

  std::vector<std::string> files;
  const DataNode list = DataNode::FromJson(text, path);
  if (list.data().isNull()) return files;
  for (const DataNode& item : list.Items()) files.push_back(item.AsString());
  return files;
}

std::vector<std::string> FoundFiles() {
  const fs::path folder = AssetStatics::byteOutPath();
  // Paths are kept relative to the data folder, so each begins with "Assets/" and can be joined to
  // either folder. The sort is needed because a directory walk has no fixed order.
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder / "Assets")) {
    std::string file = entry.path().lexically_relative(folder).generic_string();
    if (entry.is_regular_file() && file.find(".meta") == std::string::npos) {
      files.push_back(std::move(file));
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

bool DataFileCopy::operator()() {
  // With three files, call 1 lists them, calls 2 to 4 copy them, and call 4 also runs `done_` and
  // returns false. It must not be called again after that. `next_` moves on before the copy
  // starts, so a failed file is not tried twice. An empty or failed listing finishes on the first
  // call.
  if (std::exchange(listed_, true)) {
    RunLoggingErrors([&] { Copy(files_[next_++]); });
  } else {
    RunLoggingErrors([&] { ListFiles(); });
  }
  if (next_ < files_.size()) return true;
  done_();
  return false;
}

void DataFileCopy::ListFiles() {
  if (source_ == Source::kOptionalFolder && !fs::exists(AssetStatics::byteOutPath())) return;
  files_ = source_ == Source::kList ? ListedFiles() : FoundFiles();
}

void DataFileCopy::Copy(const std::string& listed) const {
  std::string file = listed;
  // The separators are changed before the folder check, so that the check sees the path that will
  // be used.
  if (source_ == Source::kList) std::replace(file.begin(), file.end(), '\\', '/');
  if (!StaysInsideFolder(file)) {
    Fail("refused to copy " + listed + ": it is outside the data folder");
  }

  const std::string original = AssetStatics::byteOutPath() + "/" + file;
  if (source_ == Source::kOptionalFolder) LogMessage("{}", original);
  // Read outside the `try`: only a failed write puts a file in UncopiedDataFiles, and a failed
  // read happens before the target is touched.
  const std::string bytes = ReadFile(original);
  try {
    FileUtil::WriteAllBytes(AssetStatics::bytesLoadPath() + "/" + file, bytes);
  } catch (const Error& error) {
    LazyService<UncopiedDataFiles>().files.insert(file);
    return LogWarning("{} is read where it was shipped, since it cannot be copied: {}", file,
                      error.what());
  }
  if (source_ != Source::kFolder) {
    LogMessage("复制 {} DONE.", source_ == Source::kList ? listed : original);
  }
}

}  // namespace tarsk

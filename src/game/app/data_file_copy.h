#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/world/fwd.h"

namespace tarsk {

// A routine that copies the shipped data files into the writable folder, one a frame, over
// whatever is there. A file that cannot be read is logged and passed over. One that cannot be
// written is left as it was, and is read where it was shipped, with a warning. `done` is called
// exactly once.
class DataFileCopy {
 public:
  enum class Source {
    kList,            // The files that "config.json" lists: a package cannot be searched.
    kFolder,          // Every file below "Assets".
    kOptionalFolder,  // The same, logging each file, and content with no data folder at all.
  };

  DataFileCopy(Source source, std::function<void()> done)
      : source_(source), done_(std::move(done)) {}

  // Says whether there is more to do.
  bool operator()();

 private:
  void ListFiles();
  void Copy(const std::string& listed) const;

  Source source_;
  std::function<void()> done_;
  bool listed_ = false;
  std::vector<std::string> files_;
  size_t next_ = 0;
};

}  // namespace tarsk

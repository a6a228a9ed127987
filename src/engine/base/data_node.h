#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/data.h"

namespace engine {

// A place in a parsed file. Asking for what is not there raises a ContentError that names the
// file and the JSON path.
class DataNode {
 public:
  DataNode(Data root, std::string file);
  static DataNode FromJson(std::string_view text, const std::string& file);

  const Data& data() const { return *data_; }
  const std::string& file() const { return document_->file; }

  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  const std::string& AsString() const;
  std::vector<DataNode> Items() const;
  std::vector<std::pair<std::string_view, DataNode>> Members() const;
  std::optional<DataNode> Find(std::string_view key) const;
  DataNode operator[](std::string_view key) const;

  // Where in its file the node is, such as "$.dataMap.Gold".
  std::string Path() const;
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document {
    Document(Data root, std::string file) : root(std::move(root)), file(std::move(file)) {}

    Data root;
    std::string file;
    // The container of each value and the step from it, such as ".Gold" or "[2]". Only faults
    // and mends ask where a value is, so it is made on the first question.
    mutable std::once_flag indexed;
    mutable std::unordered_map<const Data*, std::pair<const Data*, std::string>> steps;
  };

  DataNode At(const Data& data) const;
  template <class T>
  const T& Expect(std::string_view kind) const;

  std::shared_ptr<const Document> document_;
  const Data* data_;
};

}  // namespace engine

/*
 * Gives checked access to a parsed tree. A DataNode is a pointer to one value together with a
 * share in the whole document, so the nodes that Items, Members and Find return outlive the node
 * they came from. The typed readers check the kind through Expect, and a mismatch ends in Fail.
 * Fail asks Path for the place, which is found by climbing an index from each value to its
 * container.
 */
#include "engine/base/data_node.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "engine/base/error.h"

namespace engine {
namespace {

using Steps = std::unordered_map<const Data*, std::pair<const Data*, std::string>>;

// Values are known by their address, so the tree must not change or move once it is indexed. The
// root gets no entry, which is where the climb in Path ends.
void AddSteps(const Data& from, Steps& steps) {
  if (const auto* array = from.As<Data::Array>()) {
    for (size_t i = 0; i < array->size(); ++i) {
      steps.emplace(&(*array)[i], std::pair(&from, fmt::format("[{}]", i)));
      AddSteps((*array)[i], steps);
    }
  }
  if (const auto* object = from.As<Data::Object>()) {
    for (const auto& [key, member] : *object) {
      steps.emplace(&member, std::pair(&from, "." + key));
      AddSteps(member, steps);
    }
  }
}

}  // namespace

// The root is moved into the document first and data_ then points at it there. This relies on
// document_ being declared before data_.
DataNode::DataNode(Data root, std::string file)
    : document_(std::make_shared<Document>(std::move(root), std::move(file))),
      data_(&document_->root) {}

DataNode DataNode::FromJson(std::string_view text, const std::string& file) {
  return {ParseJson(text, file), file};
}

// The copy shares the document. The data must lie inside that document, or Path would not find it
// in the index.
DataNode DataNode::At(const Data& data) const {
  DataNode node = *this;
  node.data_ = &data;
  return node;
}

// The reference points into the document and is good for as long as some node keeps that alive.
template <class T>
const T& DataNode::Expect(std::string_view kind) const {
  const T* value = data_->As<T>();
  if (!value) Fail(fmt::format("expected {}", kind));
  return *value;
}

bool DataNode::AsBool() const { return Expect<bool>("true or false"); }

int DataNode::AsInt() const {
  const int64_t value = Expect<int64_t>("a whole number");
  // A value that does not fit changes in the cast: 4294967297 becomes 1, differs from the original
  // and is refused.
  if (value != static_cast<int>(value)) Fail("the number is out of range");
  return static_cast<int>(value);
}

float DataNode::AsFloat() const {
  // Leaves room for a number to be squared, or to be rounded to an int.
  constexpr double kLargest = 1e9;
  const auto* whole = data_->As<int64_t>();
  // A number written without a fraction is held as int64_t, so both kinds are accepted.
  const double value = whole ? static_cast<double>(*whole) : Expect<double>("a number");
  // Written as a negated <= so that NaN, for which comparisons are false, is refused too.
  if (!(std::abs(value) <= kLargest)) Fail("the number is out of range");
  return static_cast<float>(value);
}

const std::string& DataNode::AsString() const { return Expect<std::string>("a text"); }

std::vector<DataNode> DataNode::Items() const {
  std::vector<DataNode> items;
  for (const Data& item : Expect<Data::Array>("a list")) items.push_back(At(item));
  return items;
}

std::vector<std::pair<std::string_view, DataNode>> DataNode::Members() const {
  // The names are views of the keys in the document, not copies.
  std::vector<std::pair<std::string_view, DataNode>> members;
  for (const auto& [key, member] : Expect<Data::Object>("an object")) {
    members.emplace_back(key, At(member));
  }
  return members;
}

std::optional<DataNode> DataNode::Find(std::string_view key) const {
  // Empty only when the member is absent; one whose value is null is found. A node that is no
  // object raises an error.
  const Data* member = Expect<Data::Object>("an object").Find(key);
  return member ? std::optional(At(*member)) : std::nullopt;
}

DataNode DataNode::operator[](std::string_view key) const {
  const std::optional<DataNode> member = Find(key);
  if (!member) Fail(fmt::format("\"{}\" is missing", key));
  return *member;
}

std::string DataNode::Path() const {
  // Nodes on several threads may share a document, and call_once lets just one of them fill the
  // index.
  std::call_once(document_->indexed, [this] { AddSteps(document_->root, document_->steps); });
  std::vector<const std::string*> steps;
  // Climbing yields the innermost step first, so the steps are joined in reverse: ".name", "[2]",
  // ".list" become "$.list[2].name".
  for (const Data* at = data_; at != &document_->root;) {
    const auto& [container, step] = document_->steps.at(at);
    steps.push_back(&step);
    at = container;
  }
  std::string path = "$";
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) path += **step;
  return path;
}

void DataNode::Fail(std::string_view problem) const {
  throw ContentError(file(), fmt::format("{}: {}", Path(), problem));
}

}  // namespace engine

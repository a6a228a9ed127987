#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/math.h"

namespace tinygltf {
class Model;
}

namespace engine {

// A parsed model file whose every index and range is checked as it is followed. The files that it
// names are found beside it, through `readFile`; one that would lie outside the content folders is
// refused unread, as is a required extension, or an image that is no PNG or JPEG picture.
class ModelFile {
 public:
  // Far deeper than any model needs its JSON nested, and far short of the depth at which the
  // parser, which descends by recursion, would run out of stack.
  static constexpr int kDeepestNesting = 100;

  // Its name is its address.
  ModelFile(std::string_view bytes, std::string name, const ContentReader& readFile = {});
  ~ModelFile();

  const tinygltf::Model* operator->() const { return document_.get(); }

  template <class T>
  const T& At(const std::vector<T>& list, int index, std::string_view kind) const {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) FailMissing(kind, index);
    return list[index];
  }

  // An accessor's elements, each of `fewest` to `most` numbers. Short ones are filled up with 1,
  // and a matrix comes as its four columns.
  std::vector<Vec4> Read(int accessor, int fewest, int most) const;

  // The encoded picture of an image.
  std::string_view ImageBytes(int image) const;

  const std::string& name() const { return name_; }
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Reading;

  void CheckExtensions() const;
  void CheckImages();
  [[noreturn]] void FailMissing(std::string_view kind, int index) const;

  std::string name_;
  std::unique_ptr<tinygltf::Model> document_;
  // By image; empty for one that lies in a buffer view.
  std::vector<std::string> imageFiles_;
};

}  // namespace engine

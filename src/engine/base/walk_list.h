#pragma once

#include <vector>

#include "engine/base/handle.h"

namespace engine {

// Objects in the order they were added, which may be added, removed or destroyed in the middle of
// a walk. A walk does not reach those added after it began.
template <class T>
class WalkList {
 public:
  void Add(Handle<T> item) { items_.push_back(item); }

  void Remove(const T* item) {
    for (Handle<T>& entry : items_) {
      if (entry.get() == item) entry = nullptr;
    }
    Compact();
  }

  template <class Visit>
  void ForEach(Visit&& visit) {
    const Walk walk(*this);
    for (size_t i = 0, count = items_.size(); i < count; ++i) {
      if (T* item = items_[i].get()) visit(*item);
    }
  }

 private:
  struct Walk {
    explicit Walk(WalkList& walked) : list(walked) { ++list.walks_; }
    ~Walk() {
      --list.walks_;
      list.Compact();
    }
    WalkList& list;
  };

  void Compact() {
    if (walks_ == 0) std::erase_if(items_, [](const Handle<T>& item) { return !item; });
  }

  std::vector<Handle<T>> items_;
  int walks_ = 0;
};

}  // namespace engine

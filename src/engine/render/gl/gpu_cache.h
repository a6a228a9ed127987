#pragma once

#include <memory>
#include <unordered_map>

namespace engine {

// The graphics context's copies of shared objects, each kept for as long as its original lives.
template <class Original, class Copy>
class GpuCache {
 public:
  // A new Copy the first time.
  Copy& Of(const std::shared_ptr<Original>& original) {
    Entry& entry = entries_[original.get()];
    if (entry.original.expired()) entry = {original, std::make_unique<Copy>()};
    return *entry.copy;
  }

  void ForgetUnused() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.original.expired(); });
  }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    std::weak_ptr<Original> original;
    std::unique_ptr<Copy> copy;
  };

  std::unordered_map<const Original*, Entry> entries_;
};

}  // namespace engine

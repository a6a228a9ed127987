#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A map that keeps the order in which its keys were first added. Adding or erasing moves the
// entries, so pointers into it do not outlive either, and a key is not to be changed in place.
// Most maps hold a few entries and are searched in order; one keyed by text that grows past
// kIndexedFrom entries, such as an object read from a file, also keeps an index, so that filling
// it grows linearly with its size.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;
  using value_type = Entry;
  static constexpr size_t kIndexedFrom = 32;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) (*this)[entry.first] = entry.second;
  }

  template <class Key>
  const V* Find(const Key& key) const {
    if constexpr (kIsText) {
      if (!index_.empty()) {
        const auto [first, last] = index_.equal_range(HashOf(key));
        for (auto at = first; at != last; ++at) {
          if (entries_[at->second].first == key) return &entries_[at->second].second;
        }
        return nullptr;
      }
    }
    for (const Entry& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }

  template <class Key>
  V* Find(const Key& key) {
    return const_cast<V*>(std::as_const(*this).Find(key));
  }

  template <class Key>
  V ValueOr(const Key& key, V fallback = V()) const {
    const V* value = Find(key);
    return value ? *value : fallback;
  }

  template <class Key>
  bool contains(const Key& key) const {
    return Find(key) != nullptr;
  }

  V& operator[](const K& key) {
    V* value = Find(key);
    return value ? *value : Append(key, V());
  }

  // Keeps an entry that is already there, and says whether it added one.
  bool TryAdd(const K& key, V value) {
    if (contains(key)) return false;
    Append(key, std::move(value));
    return true;
  }

  template <class Key>
  bool erase(const Key& key) {
    const bool erased =
        std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; }) > 0;
    if (erased) Reindex();
    return erased;
  }

  void clear() {
    entries_.clear();
    Reindex();
  }
  void reserve(size_t count) { entries_.reserve(count); }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // Not defaulted, which would need V to be complete.
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  static constexpr bool kIsText = std::same_as<K, std::string>;

  // Texts of every kind that is compared with a key hash alike.
  static size_t HashOf(std::string_view key) { return std::hash<std::string_view>()(key); }

  V& Append(const K& key, V value) {
    Entry& added = entries_.emplace_back(key, std::move(value));
    if constexpr (kIsText) {
      if (!index_.empty()) {
        index_.emplace(HashOf(key), entries_.size() - 1);
      } else if (entries_.size() >= kIndexedFrom) {
        Reindex();
      }
    }
    return added.second;
  }

  void Reindex() {
    if constexpr (kIsText) {
      index_.clear();
      if (entries_.size() < kIndexedFrom) return;
      index_.reserve(entries_.size());
      for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(HashOf(entries_[i].first), i);
    }
  }

  struct NoIndex {
    bool empty() const { return true; }
  };

  std::vector<Entry> entries_;
  // The positions of the entries by the hash of their keys; empty below kIndexedFrom entries.
  [[no_unique_address]] std::conditional_t<kIsText, std::unordered_multimap<size_t, size_t>,
                                           NoIndex>
      index_;
};

}  // namespace engine

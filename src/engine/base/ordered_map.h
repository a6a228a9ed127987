#pragma once

#include <utility>
#include <vector>

namespace engine {

// A map of a few entries that keeps the order in which its keys were first added. Adding or
// erasing moves the entries, so pointers into it do not outlive either.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;
  using value_type = Entry;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) (*this)[entry.first] = entry.second;
  }

  template <class Key>
  const V* Find(const Key& key) const {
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
    return value ? *value : entries_.emplace_back(key, V()).second;
  }

  // Keeps an entry that is already there, and says whether it added one.
  bool TryAdd(const K& key, V value) {
    if (contains(key)) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }

  template <class Key>
  bool erase(const Key& key) {
    return std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }

  void clear() { entries_.clear(); }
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
  std::vector<Entry> entries_;
};

}  // namespace engine

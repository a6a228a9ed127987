#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Entity;

// Finds the one entity whose component in a slot carries a key.
class PrimaryEntityIndex {
 public:
  using KeyOf = int64_t (*)(const void* component);

  PrimaryEntityIndex(std::string name, KeyOf keyOf) : name_(std::move(name)), keyOf_(keyOf) {}

  const std::string& name() const { return name_; }
  Entity* GetEntity(int64_t key) const;

 private:
  friend class EntityStore;

  struct Entry {
    int64_t key;
    Entity* entity;
  };

  // Files the entity under its new component, or drops it for null. A key that another entity
  // holds raises an Error and changes nothing.
  void Update(Entity& entity, const void* component);

  std::string name_;
  KeyOf keyOf_;
  std::vector<Entry> entries_;  // A few dozen at most, where a scan beats hashing.
};

}  // namespace engine

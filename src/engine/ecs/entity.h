#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/ecs/matcher.h"

namespace engine {

class EntityStore;

// A misuse of entities that comes with advice: the text is the message, a line break, the hint.
class EntityError : public Error {
 public:
  EntityError(const std::string& message, const std::string& hint) : Error(message + "\n" + hint) {}
};

// A row of component slots. Handles to it read empty once it is destroyed; the object itself is
// handed out again when nothing retains it any more. Every misuse raises an Error.
class Entity : public Tracked {
 public:
  virtual ~Entity() = default;

  EntityStore& store() const { return *store_; }
  int creationIndex() const { return creationIndex_; }
  bool isEnabled() const { return enabled_; }
  bool empty() const { return filled_.empty(); }
  std::string ToString() const;

  bool HasComponent(int slot) const { return filled_.Has(slot); }
  template <class C>
  C& GetComponent(int slot) const {
    if (!HasComponent(slot)) Refuse("read", slot, "it has none");
    return *static_cast<C*>(components_[slot]);
  }

  // A spare instance of the slot's type, still holding the values of its last use.
  void* CreateComponent(int slot);
  // These two take an instance from CreateComponent. What leaves a slot becomes a spare.
  void AddComponent(int slot, void* component);
  void ReplaceComponent(int slot, void* component);
  void RemoveComponent(int slot);
  void RemoveAllComponents();
  // Fills or empties the slot of a component without fields; setting what holds is no change.
  void SetFlag(int slot, bool value);

  void Destroy();

  // Keeps a destroyed entity from being handed out again until the same owner releases it.
  void Retain(const void* owner);
  void Release(const void* owner);

 protected:
  Entity() = default;

 private:
  friend class EntityCollector;
  friend class EntityList;
  friend class EntityStore;

  void Begin(int creationIndex);
  void Vacate(int slot);
  void Pin() { ++pins_; }
  void Unpin();
  [[noreturn]] void Refuse(std::string_view action, int slot, std::string_view reason) const;

  EntityStore* store_ = nullptr;
  SlotSet filled_;
  std::vector<void*> components_;
  std::vector<const void*> owners_;
  int pins_ = 0;  // One for being alive, and one for each owner, walk and collector.
  int place_ = 0;
  int creationIndex_ = 0;
  bool enabled_ = false;
};

}  // namespace engine

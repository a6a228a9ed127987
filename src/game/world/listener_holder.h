#pragma once

#include "game/world/contexts.h"

namespace tarsk {

// A generic entity of its owner's own, on which it listens for match signals:
//   holder_.entity().AddAnyGameEndListener(this);
// Dropping the holder, or destroying it, ends every registration made on it.
class ListenerHolder {
 public:
  ListenerHolder() = default;
  ListenerHolder(const ListenerHolder&) = delete;
  ListenerHolder& operator=(const ListenerHolder&) = delete;
  ~ListenerHolder() { Drop(); }

  explicit operator bool() const { return static_cast<bool>(entity_); }

  // Made on first use, and again after a Drop.
  GenericEntity& entity() {
    if (!entity_) entity_ = &Contexts::sharedInstance().generic().CreateEntity();
    return *entity_;
  }

  void Drop() {
    if (entity_) entity_->Destroy();
  }

 private:
  Handle<GenericEntity> entity_;
};

}  // namespace tarsk

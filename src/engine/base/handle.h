#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "engine/base/error.h"

namespace engine {

// Watches one life of a Tracked object. A default-made Lifetime watches nothing and is not alive.
class Lifetime {
 public:
  Lifetime() = default;

  bool alive() const { return cell_ != nullptr && *cell_ == generation_; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;
  explicit Lifetime(const uint64_t* cell) : cell_(cell), generation_(*cell) {}

  const uint64_t* cell_ = nullptr;
  uint64_t generation_ = 0;
};

// Base of everything that handles can point to, and that can own subscriptions and tweens.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Lifetime lifetime() const { return expired_ ? Lifetime() : Lifetime(cell_); }

 protected:
  ~Tracked();

  // Empties every handle, for an object that has gone although its memory is still there.
  void Expire() {
    ++*cell_;
    expired_ = true;
  }
  // Begins a new life for a recycled object; handles to the old one stay empty.
  void Revive() { expired_ = false; }

 private:
  uint64_t* cell_;
  bool expired_ = false;
};

// A reference that reads as null once its target has gone, even if the memory serves another.
// T may be incomplete, or an interface that the tracked class implements.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target, Lifetime lifetime) : target_(target), lifetime_(lifetime) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(U* target)
      : target_(target), lifetime_(target ? target->lifetime() : Lifetime()) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
      : target_(other.get()), lifetime_(other.lifetime()) {}

  T* get() const { return lifetime_.alive() ? target_ : nullptr; }
  Lifetime lifetime() const { return lifetime_; }
  explicit operator bool() const { return lifetime_.alive(); }

  // Following an empty handle raises an Error.
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!lifetime_.alive()) Fail("followed an empty handle");
    return target_;
  }

  bool operator==(const Handle& other) const { return get() == other.get(); }

 private:
  T* target_ = nullptr;
  Lifetime lifetime_;
};

}  // namespace engine

#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/handle.h"

namespace engine {

// Calls its subscribers in the order they connected. A subscription ends with its owner. One that
// is made or ended during Emit takes effect with the next Emit.
template <class... Args>
class Signal {
 public:
  void Connect(const Tracked& owner, std::function<void(Args...)> callback) {
    std::erase_if(subscribers_, [](const Subscriber& s) { return !s.owner.alive(); });
    subscribers_.push_back({owner.lifetime(), std::move(callback)});
  }

  template <class Owner>
  void Connect(Owner& owner, void (Owner::*method)(Args...)) {
    Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  // Ends every subscription of that owner.
  void Disconnect(const Tracked& owner) {
    std::erase_if(subscribers_, [&](const Subscriber& s) { return s.owner == owner.lifetime(); });
  }

  void Emit(Args... args) const {
    for (const Subscriber& subscriber : std::vector(subscribers_)) {
      if (subscriber.owner.alive()) subscriber.callback(args...);
    }
  }

 private:
  struct Subscriber {
    Lifetime owner;
    std::function<void(Args...)> callback;
  };

  std::vector<Subscriber> subscribers_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/handle.h"

namespace engine {

// Owns everything of which a running game has exactly one, and destroys it in reverse order.
// One Services exists at a time; Service<T>() and its kin are doors into it.
class Services {
 public:
  Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;
  ~Services();

  static Services& Active();

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return Adopt(std::make_shared<T>(std::forward<Args>(args)...));
  }

  // Offers an object under the type T, which may be an interface of it.
  template <class T>
  T& Adopt(std::shared_ptr<T> service) {
    if (slot<T>) FailAbout("added twice", typeid(T));
    slot<T> = service.get();
    entries_.push_back({std::move(service), [] { slot<T> = nullptr; }});
    return *slot<T>;
  }

  template <class T>
  static inline T* slot = nullptr;

  [[noreturn]] static void FailAbout(const char* problem, const std::type_info& type);

 private:
  struct Entry {
    std::shared_ptr<void> object;
    void (*forget)();
  };

  std::vector<Entry> entries_;
};

template <class T>
T* FindService() {
  return Services::slot<T>;
}

template <class T>
T& Service() {
  if (!Services::slot<T>) Services::FailAbout("not running", typeid(T));
  return *Services::slot<T>;
}

// A service that is made on first use.
template <class T>
T& LazyService() {
  return Services::slot<T> ? *Services::slot<T> : Services::Active().Add<T>();
}

// The one instance of T that the running game has announced, such as a screen:
//   Current<T>() = this;
template <class T>
Handle<T>& Current() {
  return LazyService<Handle<T>>();
}

}  // namespace engine

/*
 * Admits one running game at a time and takes its services down, newest first.
 */
#include "engine/base/services.h"

#include <fmt/core.h>

namespace engine {

Services::Services() {
  if (slot<Services>) Fail("another game is still running in this process");
  slot<Services> = this;
}

Services::~Services() {
  while (!entries_.empty()) {
    Entry last = std::move(entries_.back());
    entries_.pop_back();
    // The slot empties before `last` releases its object, while services added earlier can still
    // be found.
    last.forget();
  }
  slot<Services> = nullptr;
}

Services& Services::Active() { return Service<Services>(); }

void Services::FailAbout(const char* problem, const std::type_info& type) {
  Fail(fmt::format("service {}: {}", type.name(), problem));
}

}  // namespace engine

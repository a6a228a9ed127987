/*
 * Keeps two indexes of the registered types: one by content name, to make objects, and one by C++
 * type, to find the name or factory of an object that exists.
 */
#include "engine/base/type_registry.h"

#include <fmt/core.h>

namespace engine {

void TypeRegistry::Add(std::string name, const std::type_info& type, Factory make) {
  if (!byName_.emplace(name, make).second) Fail(fmt::format("two types are named \"{}\"", name));
  // A type added again under a second name can be created by both, but NameOf goes on answering
  // with the first.
  byType_.emplace(type, Type{std::move(name), make});
}

std::unique_ptr<Configurable> TypeRegistry::CreateAny(std::string_view name,
                                                      const DataNode& place) const {
  const auto found = byName_.find(name);
  if (found == byName_.end()) place.Fail(fmt::format("unknown type \"{}\"", name));
  return found->second();
}

const TypeRegistry::Type& TypeRegistry::TypeOf(const Configurable& object) const {
  const auto found = byType_.find(typeid(object));
  if (found == byType_.end()) {
    Fail(fmt::format("the type {} is not registered", typeid(object).name()));
  }
  return found->second;
}

void TypeRegistry::FailMisplaced(std::string_view name, const DataNode& place) {
  place.Fail(fmt::format("a \"{}\" cannot stand here", name));
}

}  // namespace engine

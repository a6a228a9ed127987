#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/base/fields.h"

namespace engine {

// The types that content may name: behaviours, data assets, clips, tasks and nodes.
class TypeRegistry {
 public:
  template <std::derived_from<Configurable> T>
  void Add(std::string name) {
    Add(std::move(name), typeid(T),
        []() -> std::unique_ptr<Configurable> { return std::make_unique<T>(); });
  }

  // A new object of the named type, which must be a T; errors are reported at `place`.
  template <class T>
  std::unique_ptr<T> Create(std::string_view name, const DataNode& place) const {
    std::unique_ptr<Configurable> object = CreateAny(name, place);
    if (!dynamic_cast<T*>(object.get())) FailMisplaced(name, place);
    return std::unique_ptr<T>(dynamic_cast<T*>(object.release()));
  }

  // A new object of the same type as `example`, with its fields at their defaults.
  template <class T>
  std::unique_ptr<T> CreateLike(const T& example) const {
    return std::unique_ptr<T>(dynamic_cast<T*>(TypeOf(example).make().release()));
  }

  const std::string& NameOf(const Configurable& object) const { return TypeOf(object).name; }

 private:
  using Factory = std::unique_ptr<Configurable> (*)();
  struct Type {
    std::string name;
    Factory make;
  };

  void Add(std::string name, const std::type_info& type, Factory make);
  std::unique_ptr<Configurable> CreateAny(std::string_view name, const DataNode& place) const;
  const Type& TypeOf(const Configurable& object) const;
  [[noreturn]] static void FailMisplaced(std::string_view name, const DataNode& place);

  std::map<std::string, Factory, std::less<>> byName_;
  std::map<std::type_index, Type> byType_;
};

}  // namespace engine

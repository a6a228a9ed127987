#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/base/ordered_map.h"
#include "engine/scene/behaviour.h"

namespace engine {

// In content a value is true or false, a whole number, a number with a point, a text, [x, y, z]
// or a list of those.
template <>
struct Codec<Value> {
  static void Read(const DataNode& node, Value& value, ReadContext&);
};

// Booleans and numbers stand in for one another; otherwise empty unless the value is a T.
template <class T>
std::optional<T> ValueAs(const Value& value) {
  if constexpr (std::is_same_v<T, Value>) {
    return value;
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    if (const auto* flag = std::get_if<bool>(&value)) return static_cast<T>(*flag);
    if (const auto* whole = std::get_if<int>(&value)) return static_cast<T>(*whole);
    const auto* number = std::get_if<float>(&value);
    if (!number) return std::nullopt;
    constexpr float kLargestWhole = 2e9f;
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, bool>) {
      return static_cast<T>(*number);
    } else {
      return static_cast<T>(static_cast<int>(glm::clamp(*number, -kLargestWhole, kLargestWhole)));
    }
  } else {
    const T* held = std::get_if<T>(&value);
    return held ? std::optional<T>(*held) : std::nullopt;
  }
}

// A value of its own, a window onto a declared field of a behaviour, or an object.
class Variable {
 public:
  explicit Variable(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  const Value& Get();
  void Set(Value value);
  SceneObject* object() const { return object_.get(); }

 private:
  friend class Blackboard;

  std::string name_;
  Value value_;
  Handle<SceneObject> object_;
  std::optional<Field> field_;
  Lifetime fieldOwner_;
};

// The named variables of an object, shared by its trees and graphs and the game's code. It always
// offers "InstanceId", that of its object, and "Self", the object.
class Blackboard : public Behaviour {
 public:
  // Makes a variable of a field of the behaviour of that type on the same object.
  struct FieldBinding {
    void DeclareFields(Fields& f);
    void CheckFields(const DataNode& node);

    std::string behaviour;
    std::string field;
  };

  void DeclareFields(Fields& f) override;

  // Null when there is none. A variable lasts as long as its blackboard.
  Variable* Find(std::string_view name);
  // Adds those of the variables that it does not have yet.
  void Declare(const OrderedMap<std::string, Value>& defaults);
  // Adds the variable if need be.
  void Set(std::string_view name, Value value) { FindOrAdd(name).Set(std::move(value)); }
  template <class T>
  std::optional<T> Get(std::string_view name) {
    Variable* variable = Find(name);
    return variable ? ValueAs<T>(variable->Get()) : std::nullopt;
  }

  OrderedMap<std::string, Value> variables;
  OrderedMap<std::string, FieldBinding> bindings;
  OrderedMap<std::string, Handle<SceneObject>> objects;

 private:
  void OnCreate() override;
  Variable& FindOrAdd(std::string_view name);
  void Bind(Variable& variable, const FieldBinding& binding) const;

  std::deque<Variable> all_;
};

}  // namespace engine

#pragma once

#include "engine/base/codecs.h"
#include "engine/blackboard/blackboard.h"

namespace engine {

// Copying a task or a node with this context ties its parameters to that blackboard.
struct BindingContext : CopyContext {
  explicit BindingContext(Blackboard& board) : blackboard(board) {}

  Blackboard& blackboard;
};

// The tie of a parameter to the variable that content names as "$Name".
class VariableTie {
 public:
  // Says whether the node names a variable.
  bool Read(const DataNode& node);
  // A variable that the context's blackboard lacks is an error at the place that names it.
  void CopyFrom(const VariableTie& other, const CopyContext& context);

  Variable* get() const { return variable_.get(); }
  [[noreturn]] void FailWrongType() const;

 private:
  std::optional<DataNode> place_;
  Handle<Variable> variable_;
};

// A setting of a task or a node that is a constant, or stands for a blackboard variable.
template <class T>
class Parameter {
 public:
  Parameter() = default;
  explicit Parameter(T constant) : value_(std::move(constant)) {}

  const T& Get() const {
    if (Variable* variable = tie_.get()) {
      const Value& held = variable->Get();
      if constexpr (std::is_same_v<T, std::vector<Vec3>> || std::is_same_v<T, std::string>) {
        if (const T* inPlace = std::get_if<T>(&held)) return *inPlace;
      }
      std::optional<T> value = ValueAs<T>(held);
      if (!value) tie_.FailWrongType();
      value_ = std::move(*value);
    }
    return value_;
  }

  void Set(const T& value) {
    value_ = value;
    if (Variable* variable = tie_.get()) {
      variable->Set(static_cast<std::conditional_t<std::is_enum_v<T>, int, T>>(value));
    }
  }

 private:
  friend struct Codec<Parameter>;

  mutable T value_{};
  VariableTie tie_;
};

template <class T>
struct Codec<Parameter<T>> {
  static void Read(const DataNode& node, Parameter<T>& parameter, ReadContext& context) {
    if (!parameter.tie_.Read(node)) Codec<T>::Read(node, parameter.value_, context);
  }
  static void Copy(const Parameter<T>& from, Parameter<T>& to, const CopyContext& context) {
    to.value_ = from.value_;
    to.tie_.CopyFrom(from.tie_, context);
  }
};

// A setting that names an object of the scene, which only a blackboard can know.
struct ObjectParameter {
  SceneObject* Get() const { return tie.get() ? tie.get()->object() : nullptr; }

  VariableTie tie;
};

template <>
struct Codec<ObjectParameter> {
  static void Read(const DataNode& node, ObjectParameter& parameter, ReadContext&) {
    if (!parameter.tie.Read(node)) node.Fail("expected a variable, such as \"$Self\"");
  }
  static void Copy(const ObjectParameter& from, ObjectParameter& to, const CopyContext& context) {
    to.tie.CopyFrom(from.tie, context);
  }
};

}  // namespace engine

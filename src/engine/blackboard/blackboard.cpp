/*
 * Holds the named values that trees and game code share. A variable bound to a field reads and
 * writes through to it while the behaviour lives, and afterwards goes on with the last value it
 * saw.
 */
#include "engine/blackboard/blackboard.h"

#include <fmt/core.h>

#include "engine/scene/reference.h"

namespace engine {

void Codec<Value>::Read(const DataNode& node, Value& value, ReadContext&) {
  const Data& data = node.data();
  if (data.As<bool>()) {
    value = node.AsBool();
  } else if (data.As<int64_t>()) {
    value = node.AsInt();
  } else if (data.As<double>()) {
    value = node.AsFloat();
  } else if (data.As<std::string>()) {
    value = node.AsString();
  } else if (node.Items().empty() || node.Items().front().data().As<Data::Array>()) {
    // An empty list also lands here, as a list of no points; [1, 2, 3] starts with a number and
    // becomes a single Vec3 below.
    value = ReadValue<std::vector<Vec3>>(node);
  } else {
    value = ReadValue<Vec3>(node);
  }
}

const Value& Variable::Get() {
  // Each read refreshes value_, which is what remains once the field's owner is gone.
  if (fieldOwner_.alive()) value_ = field_->Get();
  return value_;
}

void Variable::Set(Value value) {
  // The field comes first, so that a value it refuses leaves value_ as it was.
  if (fieldOwner_.alive() && !field_->Set(value)) {
    Fail(fmt::format("the variable \"{}\" is bound to a field of another type", name_));
  }
  value_ = std::move(value);
}

void Blackboard::FieldBinding::DeclareFields(Fields& f) {
  f("behaviour", behaviour)("field", field);
}

void Blackboard::FieldBinding::CheckFields(const DataNode& node) {
  // A throwaway object is enough to check the names while content is read. Bind relies on this
  // check, as it uses the result of Find without a test.
  const auto example = Service<TypeRegistry>().Create<Behaviour>(behaviour, node["behaviour"]);
  const Fields fields = Fields::Of(*example);
  const Field* bound = fields.Find(field);
  if (!bound || bound->Get().index() == 0) {
    node["field"].Fail(fmt::format("{} has no field \"{}\" that can be bound", behaviour, field));
  }
}

void Blackboard::DeclareFields(Fields& f) {
  f("variables", variables)("bindings", bindings)("objects", objects);
}

void Blackboard::OnCreate() {
  // The order matters: Declare skips names that exist, so content cannot give "InstanceId" another
  // default, and a binding made last takes over a variable declared under the same name.
  Set("InstanceId", object().instanceId());
  FindOrAdd("Self").object_ = &object();
  Declare(variables);
  for (const auto& [name, target] : objects) FindOrAdd(name).object_ = target;
  for (const auto& [name, binding] : bindings) Bind(FindOrAdd(name), binding);
}

void Blackboard::Bind(Variable& variable, const FieldBinding& binding) const {
  // Where several behaviours have the type, the first is bound.
  for (const auto& behaviour : object().behaviours()) {
    if (Service<TypeRegistry>().NameOf(*behaviour) != binding.behaviour) continue;
    variable.field_ = *Fields::Of(*behaviour).Find(binding.field);
    variable.fieldOwner_ = behaviour->lifetime();
    return;
  }
  Fail(fmt::format("\"{}\" has no {} to bind the variable \"{}\" to", object().name,
                   binding.behaviour, variable.name()));
}

Variable* Blackboard::Find(std::string_view name) {
  for (Variable& variable : all_) {
    if (variable.name() == name) return &variable;
  }
  return nullptr;
}

Variable& Blackboard::FindOrAdd(std::string_view name) {
  Variable* variable = Find(name);
  // A deque leaves its elements in place as it grows at the end, so pointers and references to
  // variables given out earlier stay valid.
  return variable ? *variable : all_.emplace_back(std::string(name));
}

void Blackboard::Declare(const OrderedMap<std::string, Value>& defaults) {
  for (const auto& [name, value] : defaults) {
    if (!Find(name)) Set(name, value);
  }
}

}  // namespace engine

/*
 * Ties parameters to variables in two steps: reading content only remembers the node that says
 * "$Name", and copying with a BindingContext finds the variable.
 */
#include "engine/blackboard/parameter.h"

namespace engine {

bool VariableTie::Read(const DataNode& node) {
  const auto* text = node.data().As<std::string>();
  place_ = text && text->starts_with('$') ? std::optional(node) : std::nullopt;
  return place_.has_value();
}

void VariableTie::CopyFrom(const VariableTie& other, const CopyContext& context) {
  place_ = other.place_;
  const auto* binding = dynamic_cast<const BindingContext*>(&context);
  // Any other context passes on the place alone, which a later copy can still bind.
  if (!place_ || !binding) return;

  Blackboard& blackboard = binding->blackboard;
  // "$Speed" looks up "Speed".
  Variable* variable = blackboard.Find(std::string_view(place_->AsString()).substr(1));
  if (!variable) place_->Fail("\"" + blackboard.object().name + "\" has no such variable");
  variable_ = {variable, blackboard.lifetime()};
}

void VariableTie::FailWrongType() const { place_->Fail("the variable holds another type"); }

}  // namespace engine

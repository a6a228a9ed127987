#pragma once

#include <memory>
#include <string_view>

#include "engine/base/fields.h"
#include "game/world/fwd.h"

namespace tarsk {

// Base of the components that an actor description carries as data.
struct AComponent : Configurable {};

// A new template component by its name, such as "Health"; null when there is none of that name.
std::unique_ptr<AComponent> NewTemplateComponent(std::string_view name);

}  // namespace tarsk

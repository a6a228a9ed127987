/*
 * Declares the call that enters the canvas behaviours into a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterCanvasTypes(TypeRegistry& types);

}  // namespace engine

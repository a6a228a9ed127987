/*
 * Lets the stock nodes be registered while their classes stay private.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterComposites(TypeRegistry& types);
void RegisterStockTasks(TypeRegistry& types);

}  // namespace engine

/*
 * Enters the canvas behaviours into a type registry, each under a string equal to its class name;
 * a further behaviour that the registry is to know by name needs a line here.
 */
#include "engine/canvas/canvas_types.h"

#include "engine/base/type_registry.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/linear_layout.h"
#include "engine/canvas/raycaster.h"
#include "engine/canvas/text_input.h"

namespace engine {

void RegisterCanvasTypes(TypeRegistry& types) {
  types.Add<Button>("Button");
  types.Add<Canvas>("Canvas");
  types.Add<CanvasGroup>("CanvasGroup");
  types.Add<Image>("Image");
  types.Add<LinearLayout>("LinearLayout");
  types.Add<Panel>("Panel");
  types.Add<Raycaster>("Raycaster");
  types.Add<Rect>("Rect");
  types.Add<Text>("Text");
  types.Add<TextInput>("TextInput");
}

}  // namespace engine

/*
 * Keeps a sprite source on the Stage's roster while it runs, in the order of enabling.
 */
#include "engine/render/sprite_batch.h"

#include "engine/base/services.h"
#include "engine/render/stage.h"

namespace engine {

void SpriteSource::OnEnable() { Service<Stage>().spriteSources.Add(*this); }

void SpriteSource::OnDisable() { Service<Stage>().spriteSources.Remove(*this); }

}  // namespace engine

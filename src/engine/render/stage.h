#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/base/type_registry.h"

namespace engine {

class Camera;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class SpriteSource;
class Sunlight;

// Behaviours in the order they began to run. Each leaves when it is disabled, which it always is
// before it is destroyed.
template <class T>
class Roster {
 public:
  void Add(T& member) { members_.push_back(&member); }
  void Remove(T& member) { std::erase(members_, &member); }

  auto begin() const { return members_.begin(); }
  auto end() const { return members_.end(); }

 private:
  std::vector<T*> members_;
};

// All that is running and takes part in a picture. It needs no window; a Renderer reads it.
struct Stage {
  Roster<Camera> cameras;
  Roster<Sunlight> lights;
  Roster<MeshRenderer> meshes;
  Roster<LineRenderer> lines;
  Roster<ParticleSystem> particles;
  Roster<SpriteSource> spriteSources;
  Random particleSeeds{1};
};

// Also teaches the ContentLibrary the formats of pictures, models and shaders.
void RegisterRenderTypes(TypeRegistry& types);

}  // namespace engine

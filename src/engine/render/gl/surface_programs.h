#pragma once

#include <array>
#include <optional>

#include "engine/render/gl/gpu_cache.h"
#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/program.h"
#include "engine/render/material.h"

namespace engine {

// The programs that draw meshes, each compiled when it is first needed.
class SurfacePrograms {
 public:
  // Makes the material's program current and gives it the material's values, with the picture in
  // place of the material's own. Null for a shader that does not compile.
  const Program* Use(const Material& material, const std::shared_ptr<Picture>& picture,
                     bool skinned);
  const Program& UseForShadow(bool skinned);
  void ForgetUnused();

 private:
  // By the bits of what they do: skinned, lit and pictured.
  struct Variants {
    std::array<std::optional<Program>, 8> programs;
    bool isBroken = false;
  };

  const Program* Find(const Material& material, bool pictured, bool skinned);

  Variants plain_;
  GpuCache<Shader, Variants> custom_;
  std::array<std::optional<Program>, 2> shadow_;
  GpuCache<Picture, GpuTexture> textures_;
};

}  // namespace engine

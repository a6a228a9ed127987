#pragma once

#include <string_view>
#include <vector>

#include "engine/render/gl/gpu_object.h"

namespace engine {

// A linked pair of shaders. Both begin with the version, `defines` and the view's uniforms.
class Program {
 public:
  // Raises a ContentError that names `file` when it does not compile.
  Program(std::string_view file, std::string_view defines, std::string_view vertexSource,
          std::string_view fragmentSource);

  void Use() const;
  // Sets its float and vec4 uniforms to zero, while it is in use.
  void ClearValues() const;
  // -1, which every setter ignores, for a uniform that it does not have.
  int Uniform(const char* name) const;

 private:
  GpuObject program_{GpuObject::Kind::kProgram};
  std::vector<int> floats_;
  std::vector<int> vectors_;
};

}  // namespace engine

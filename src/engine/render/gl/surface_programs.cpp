/*
 * Builds and selects the GLSL programs for surfaces and their flat shadows. Each source is joined
 * from shared pieces, and the defines written in front of it switch skinning, lighting and
 * texturing on or off. Use asks Find for the variant that fits the material, makes it current and
 * then fills in its uniforms. Variants compile on first need and are kept: those of custom shaders
 * under their Shader, the plain and shadow ones in the object itself.
 */
#include "engine/render/gl/surface_programs.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/assets/model.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Place() is the one point where skinned and rigid meshes differ, so both vertex shaders can call
// it blindly. The mat4 aPlace takes four attribute locations, 6 to 9.
constexpr std::string_view kPlacing = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
layout(location = 6) in mat4 aPlace;
#if JOINTS
uniform mat4 uJoints[JOINTS];
mat4 Place() {
  ivec4 joints = ivec4(aJoints);
  return aPlace * (uJoints[joints.x] * aWeights.x + uJoints[joints.y] * aWeights.y +
                   uJoints[joints.z] * aWeights.z + uJoints[joints.w] * aWeights.w);
}
#else
mat4 Place() { return aPlace; }
#endif
)";

// The tint is multiplied in here, so a custom Shade() finds it already in vColor. vFacing carries
// the sunlight angle in x and the rim strength in y.
constexpr std::string_view kSurfaceVertex = R"(
uniform vec4 uTint;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
out vec2 vFacing;
void main() {
  mat4 place = Place();
  vec4 world = place * vec4(aPosition, 1.0);
  vec3 normal = normalize(mat3(place) * aNormal);
  vWorld = world.xyz;
  vUv = aUv;
  vColor = aColor * uTint;
  // Level ground has no rim, however far off it is.
  float turnedAway = 1.0 - abs(dot(normal, normalize(uEye.xyz - world.xyz)));
  vFacing = vec2(dot(normal, uToLight.xyz), normal.y > 0.99 ? 0.0 : turnedAway);
  gl_Position = uWorldToClip * world;
}
)";

constexpr std::string_view kSurfaceFragment = R"(
uniform sampler2D uPicture;
uniform float uLength, uCoverage;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in vec2 vFacing;
out vec4 oColor;
vec4 PictureAt(vec2 uv) {
#if PICTURED
  vec4 texel = texture(uPicture, uv);
  return vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#else
  return vec4(1.0);
#endif
}
vec3 Lit(vec3 color) {
  float sun = 0.6 * smoothstep(-0.1, 0.2, vFacing.x) + 0.4 * smoothstep(0.35, 0.75, vFacing.x);
  float rim = uRim.a * smoothstep(0.55, 0.85, vFacing.y) * (0.4 + 0.6 * sun);
  return color * mix(uAmbient.rgb, uLight.rgb, sun) + uRim.rgb * rim;
}
vec4 Shade();
void main() {
  vec4 color = Shade();
  oColor = vec4(color.rgb * color.a, color.a * uCoverage);
}
#line 1
)";

constexpr std::string_view kPlainShade = R"(
vec4 Shade() {
  vec4 color = vColor * PictureAt(vUv);
#if LIT
  color.rgb = Lit(color.rgb);
#endif
  return color;
}
)";

// The height is taken before flattening, since afterwards every point lies at the ground height.
constexpr std::string_view kShadowVertex = R"(
out float vHeight;
void main() {
  vec4 world = Place() * vec4(aPosition, 1.0);
  vHeight = world.y - uGroundHeight;
  gl_Position = uWorldToClip * (uOntoGround * world);
}
)";

// Points below the ground would be projected up onto it, so they are dropped.
constexpr std::string_view kShadowFragment = R"(
in float vHeight;
out vec4 oColor;
void main() {
  if (vHeight < 0.0) discard;
  oColor = vec4(uShadow.rgb, 1.0);
}
)";

// A JOINTS of 0 selects the rigid Place(). The :d format prints a bool as 0 or 1, which #if can
// evaluate, where "true" would not do.
std::string Defines(bool skinned, bool lit = false, bool pictured = false) {
  return fmt::format("#define JOINTS {}\n#define LIT {:d}\n#define PICTURED {:d}\n",
                     skinned ? Model::kMostJoints : 0, lit, pictured);
}

std::string Joined(std::string_view first, std::string_view second) {
  return std::string(first).append(second);
}

}  // namespace

// The result points into plain_ or a cache entry, so do not keep it across ForgetUnused.
const Program* SurfacePrograms::Find(const Material& material, bool pictured, bool skinned) {
  const Shader* shader = material.shader.get();
  Variants& variants = shader ? custom_.Of(material.shader) : plain_;
  // One bit for each switch: skinned and pictured but unlit gives 1 | 4 = 5.
  std::optional<Program>& program = variants.programs[skinned | material.lit << 1 | pictured << 2];
  // isBroken is shared by all eight variants. After one failure no further variant of that shader
  // is tried, so the error is not logged every frame, but variants that did compile are still
  // returned.
  if (!program && !variants.isBroken) {
    RunLoggingErrors([&] {
      program.emplace(shader ? shader->file : "the surface shader",
                      Defines(skinned, material.lit, pictured), Joined(kPlacing, kSurfaceVertex),
                      Joined(kSurfaceFragment, shader ? shader->source : kPlainShade));
    });
    variants.isBroken = !program;
  }
  return program ? &*program : nullptr;
}

const Program* SurfacePrograms::Use(const Material& material,
                                    const std::shared_ptr<Picture>& picture, bool skinned) {
  const Program* program = Find(material, picture != nullptr, skinned);
  if (!program) return nullptr;
  program->Use();
  // Materials with the same shader share a program, so values that another one set would linger.
  // This has to come before the uniforms below are set.
  if (material.shader) program->ClearValues();
  const auto setColor = [&](const char* name, const Color& color) {
    glUniform4f(program->Uniform(name), color.r, color.g, color.b, color.a);
  };
  Color tint = material.tint;
  // The fragment shader multiplies colour by alpha, so a tint alpha of 0.5 would darken an opaque
  // surface by half.
  if (material.blend == Blend::Opaque) tint.a = 1;
  setColor("uTint", tint);
  // A coverage of 0 writes zero alpha while keeping the colour, which under premultiplied blending
  // adds light and hides nothing behind it.
  glUniform1f(program->Uniform("uCoverage"), material.blend == Blend::Additive ? 0 : 1);
  for (const auto& [name, value] : material.floats) {
    glUniform1f(program->Uniform(name.c_str()), value);
  }
  for (const auto& [name, color] : material.colors) setColor(name.c_str(), color);
  // With no picture the variant has PICTURED 0, where PictureAt returns white without sampling.
  if (picture) textures_.Of(picture).Bind(*picture);
  return program;
}

// It returns a reference, so callers have no null case as they do with Use. No material values are
// set, because the shadow colour comes from the view's uniforms.
const Program& SurfacePrograms::UseForShadow(bool skinned) {
  std::optional<Program>& program = shadow_[skinned];
  if (!program) {
    program.emplace("the shadow shader", Defines(skinned), Joined(kPlacing, kShadowVertex),
                    kShadowFragment);
  }
  program->Use();
  return *program;
}

// The plain and shadow programs belong to no asset and stay for the life of this object.
void SurfacePrograms::ForgetUnused() {
  custom_.ForgetUnused();
  textures_.ForgetUnused();
}

}  // namespace engine

// Tints the ground between two circles, with drifting stripes and a line along the inner one.
// The centre (_x, _y) and the radii are fractions of a square of 100 units around the origin.
uniform float _x, _y, _dis, _outdis;
uniform vec4 edge;

const float kSide = 100.0;
const float kEdgeWidth = 0.22;
// The tint stops at the wall, and leaves the beach and the sea their own colours.
const float kArenaRadius = 24.3;

vec4 Shade() {
  float radius = distance(vWorld.xz, (vec2(_x, _y) - 0.5) * kSide);
  float beyond = radius - _dis * kSide;
  float inBand = smoothstep(-0.05, 0.05, min(beyond, min(_outdis * kSide, kArenaRadius) - radius));
  float stripe = smoothstep(0.22, 0.28, abs(fract((vWorld.x + vWorld.z) * 0.4 + uTime * 0.25) - 0.5));
  float glow = max(1.0 - beyond * 0.5, 0.0);
  vec4 color = vec4(vColor.rgb, vColor.a * (0.8 + 0.2 * stripe + 0.5 * glow * glow));
  color = mix(edge, color, smoothstep(kEdgeWidth - 0.05, kEdgeWidth + 0.05, beyond));
  return vec4(color.rgb, color.a * inBand);
}

// For the shore: sand above the waterline, and a moving sea wherever the mesh lies at sea level.
uniform float seaLevel, coastRadius;
uniform vec4 shallow, deep, foam;

// A wave from -1 to 1 and back, with a period of 1.
vec2 Wave(vec2 phase) {
  vec2 ramp = abs(fract(phase) * 2.0 - 1.0);
  return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

vec4 Shade() {
  vec2 swell = Wave(vWorld.zx * 0.13 + uTime * vec2(0.11, 0.08));
  float offshore = length(vWorld.xz) - coastRadius + 0.2 * (swell.x + swell.y);
  vec3 sea = mix(shallow.rgb, deep.rgb, smoothstep(0.5, 9.0, offshore));

  vec2 ripple = Wave(vWorld.xz * vec2(0.17, 0.42) + 0.3 * swell + uTime * vec2(0.03, 0.1));
  float glint = 0.5 * smoothstep(0.8, 0.88, ripple.x * ripple.y * (0.85 + 0.15 * swell.y));

  vec2 tide = Wave(vec2(offshore * 0.5, 0.0) + uTime * 0.22);
  float breaker = smoothstep(0.7, 0.85, tide.x) * (1.0 - smoothstep(0.5, 4.5, offshore));
  float surf = 1.0 - smoothstep(0.0, 0.12, offshore - 0.3 - 0.25 * tide.y);
  sea = mix(sea, foam.rgb, max(surf, max(0.8 * breaker, glint * smoothstep(2.0, 5.0, offshore))));

  float underWater = 1.0 - smoothstep(0.0, 0.02, vWorld.y - seaLevel - 0.06 * (tide.y + 1.0));
  return vec4(mix(vColor.rgb, sea, underWater), 1.0);
}

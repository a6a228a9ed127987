// A pool of light on the ground, with a ripple that keeps spreading from its middle.
vec4 Shade() {
  float radius = 2.0 * distance(vUv, vec2(0.5));
  float spread = fract(uTime * 0.7);
  float pool = smoothstep(0.85, 0.35, radius);
  float ripple = smoothstep(0.09, 0.03, abs(radius - mix(0.3, 0.9, spread))) * (1.0 - spread * spread);
  vec3 color = mix(vColor.rgb, vec3(1.0), max(0.6 * ripple, smoothstep(0.5, 0.0, radius)));
  return vec4(color, max(0.85 * pool, ripple));
}

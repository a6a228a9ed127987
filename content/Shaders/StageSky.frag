// A glow with slowly turning rays, behind the models that the screens show.
uniform vec4 glow;
uniform vec4 middle;
uniform vec4 rim;

const float kReach = 0.13;
const float kRays = 14.0;

vec4 Shade() {
  vec2 offset = vUv - 0.5;
  float away = length(offset) / kReach;
  vec3 sky = mix(mix(glow.rgb, middle.rgb, smoothstep(0.0, 0.6, away)), rim.rgb,
                 smoothstep(0.45, 1.3, away));
  float ray = smoothstep(-0.06, 0.06, sin(atan(offset.y, offset.x) * kRays + uTime * 1.2));
  return vec4(sky + 0.06 * ray * (1.0 - smoothstep(0.2, 1.1, away)), 1.0);
}

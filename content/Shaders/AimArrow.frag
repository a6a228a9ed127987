// For a flat line one unit wide: chevrons that run along it, and with _IsGrid a head at its end.
// _GridXFloat is the part of the line's width that the shaft takes.
uniform float _IsGrid, _GridXFloat;

const float kHeadLength = 1.0;
const float kSoftness = 0.03;

vec4 Shade() {
  float along = vUv.x * uLength;
  float toTip = uLength - along;
  float across = abs(vUv.y - 0.5);
  bool hasHead = _IsGrid > 0.5;

  float shaft = smoothstep(0.0, kSoftness, (hasHead ? _GridXFloat : 1.0) * 0.5 - across);
  float chevron = smoothstep(0.17, 0.23, abs(fract((along + across) * 1.4 - uTime * 2.0) - 0.5));
  float head = smoothstep(0.0, kSoftness, 0.5 * toTip / kHeadLength - across);
  float cover = hasHead && toTip < kHeadLength ? head : shaft * (0.4 + 0.6 * chevron);
  return vec4(vColor.rgb, vColor.a * cover * smoothstep(0.3, 1.4, along));
}

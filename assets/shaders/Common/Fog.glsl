// The game's two-colour height fog. The height is the world height of the pixel, or with
// SCREENSPACE_FOG its place on the screen (0 at the bottom edge, 1 at the top). Below _FogStart
// the pixel takes the bottom colour, above _FogStart + _FogLength the top colour, and in between
// a blend of the two; each colour's alpha is how much of it covers the pixel, so the default
// (both colours clear) leaves every pixel as it is.
uniform vec4 _FogTopColor;
uniform vec4 _FogBottomColor;
uniform float _FogStart;
uniform float _FogLength;

#ifdef FRAGMENT
vec3 ApplyFog(vec3 color, vec3 worldPos) {
#ifdef SCREENSPACE_FOG
  float height = gl_FragCoord.y / _ScreenParams.y;
#else
  float height = worldPos.y;
#endif
  float t = clamp((height - _FogStart) / max(_FogLength, 1e-4), 0.0, 1.0);
  vec4 fog = mix(_FogBottomColor, _FogTopColor, t);
  return mix(color, fog.rgb, fog.a);
}
#endif

// Colour grading through a lookup strip (LUT keyword): _LutColors colours per axis, the blue
// slices side by side along x, red along x inside a slice, green along y from the bottom row.
// _LutIntensity blends from the ungraded (0) to the graded colour (1).
#ifdef LUT
uniform sampler2D _ColorGrade_LUT;
uniform float _LutIntensity;
uniform int _LutColors;
#endif

#ifdef FRAGMENT
vec3 ApplyColorGrade(vec3 color) {
#ifdef LUT
  vec3 c = clamp(color, 0.0, 1.0);
  float n = float(max(_LutColors, 2));
  float slice = c.b * (n - 1.0);
  float s0 = floor(slice);
  float s1 = min(s0 + 1.0, n - 1.0);
  float x = (c.r * (n - 1.0) + 0.5) / (n * n);
  float y = (c.g * (n - 1.0) + 0.5) / n;
  vec3 a = texture(_ColorGrade_LUT, vec2(x + s0 / n, y)).rgb;
  vec3 b = texture(_ColorGrade_LUT, vec2(x + s1 / n, y)).rgb;
  return mix(color, mix(a, b, slice - s0), _LutIntensity);
#else
  return color;
#endif
}
#endif

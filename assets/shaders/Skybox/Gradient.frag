// A sky from _GroundColor below the horizon through _HorizonColor to _SkyColor overhead.
uniform vec4 _SkyColor;
uniform vec4 _HorizonColor;
uniform vec4 _GroundColor;
uniform float _Exponent;

in vec3 v_Direction;
out vec4 fragColor;

void main() {
  float y = normalize(v_Direction).y;
  vec3 color = y >= 0.0 ? mix(_HorizonColor.rgb, _SkyColor.rgb, pow(y, max(_Exponent, 0.01)))
                        : mix(_HorizonColor.rgb, _GroundColor.rgb, pow(-y, max(_Exponent, 0.01)));
  fragColor = vec4(color, 1.0);
}

// Light without a surface, added to what is behind it: _Color times its alpha, brightest where
// the mesh faces the eye and fading to nothing at its outline (_Softness widens the fade), so a
// sphere reads as a soft burst rather than a ball. Unlit and unfogged: a flash is its own light.
uniform vec4 _Color;
uniform float _Softness;

in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_Uv;
out vec4 fragColor;

void main() {
  vec3 n = normalize(v_Normal);
  vec3 toEye = normalize(_WorldSpaceCameraPos - v_WorldPos);
  float facing = abs(dot(n, toEye));
  float glow = pow(facing, max(_Softness, 0.01));
  fragColor = vec4(_Color.rgb * _Color.a * glow, 1.0);
}

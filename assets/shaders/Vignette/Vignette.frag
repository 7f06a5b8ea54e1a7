// The texture runs across the frame: u = 0 at the screen's edge, 1 at the frame's inner edge.
uniform sampler2D _MainTex;
uniform vec4 _Tint;
uniform float _Transparency;

in vec2 v_Uv;
out vec4 fragColor;

void main() {
  vec4 color = texture(_MainTex, v_Uv) * _Tint;
  color.a *= _Transparency;
  fragColor = color;
}

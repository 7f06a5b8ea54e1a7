// Glyphs from a font atlas (white with the glyph's coverage as alpha) in _Color.
uniform sampler2D _MainTex;
uniform vec4 _Color;

in vec2 v_Uv;
out vec4 fragColor;

void main() {
  fragColor = texture(_MainTex, v_Uv) * _Color;
}

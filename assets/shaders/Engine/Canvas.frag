// The picture or font atlas in the vertex colour (the UI's) and in _Color (world text's).
uniform sampler2D _MainTex;
uniform vec4 _Color;

in vec2 v_Uv;
in vec4 v_Color;
out vec4 fragColor;

void main() {
  fragColor = texture(_MainTex, v_Uv) * v_Color * _Color;
}

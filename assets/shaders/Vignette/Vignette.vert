// The vignette frame straight in screen space: the mesh's corners are the screen's corners
// (positions in [-1, 1]²), UV 0 marks the outer edge and UV 1 the inner one. Inner corners move
// inward by _Width (in halves of the screen's shorter side), so the frame is equally thick in
// pixels on all four sides whatever the aspect ratio (_Ratio = width / height, _Vertical = 1 in
// portrait).
uniform float _Width;
uniform float _Ratio;
uniform int _Vertical;

out vec2 v_Uv;

void main() {
  vec2 p = a_Position.xy;
  float ratio = max(_Ratio, 1e-3);
  vec2 thickness = _Vertical == 1 ? vec2(_Width, _Width * ratio) : vec2(_Width / ratio, _Width);
  p -= sign(p) * thickness * a_Uv0.x;
  v_Uv = vec2(a_Uv0.x, 0.5);
  gl_Position = vec4(p, 0.0, 1.0);
}

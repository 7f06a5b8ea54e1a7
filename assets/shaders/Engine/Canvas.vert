// 2D over the scene: positions in screen pixels, _MatrixMVP maps the screen to clip space.
out vec2 v_Uv;
out vec4 v_Color;

void main() {
  v_Uv = a_Uv0.xy;
  v_Color = a_Color;
  gl_Position = _MatrixMVP * vec4(a_Position.xy, 0.0, 1.0);
}

// The UI over the scene (positions in screen pixels, z 0, _MatrixMVP mapping the screen to clip
// space) and world text (glyph quads in 3D, placed by _MatrixMVP): one program draws both.
out vec2 v_Uv;
out vec4 v_Color;

void main() {
  v_Uv = a_Uv0.xy;
  v_Color = a_Color;
  gl_Position = _MatrixMVP * vec4(a_Position, 1.0);
}

out vec2 v_Uv;

void main() {
  v_Uv = a_Uv0.xy;
  gl_Position = _MatrixMVP * vec4(a_Position, 1.0);
}

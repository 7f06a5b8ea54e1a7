out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_Uv;

void main() {
  vec4 world = _ObjectToWorld * vec4(a_Position, 1.0);
  v_WorldPos = world.xyz;
  v_Normal = _NormalMatrix * a_Normal;
  v_Uv = a_Uv0.xy;
  gl_Position = _MatrixVP * world;
}

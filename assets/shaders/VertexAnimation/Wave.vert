// Quorlin/Standard with its vertices swaying: each vertex moves along the mesh's up by a sine of
// time. The phase comes from UV channel 3's z (VertexAnimationShifter writes 0..999 there), so
// copies of one mesh sway out of step with each other.
uniform float _WaveAmplitude;
uniform float _WaveSpeed;
uniform float _WaveLength;

out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_Uv;

void main() {
  float phase = a_Uv3.z * 0.001 * 6.2831853;
  vec3 p = a_Position;
  p.y += sin(_Time.y * _WaveSpeed + p.x / max(_WaveLength, 1e-3) + phase) * _WaveAmplitude;
  vec4 world = _ObjectToWorld * vec4(p, 1.0);
  v_WorldPos = world.xyz;
  v_Normal = _NormalMatrix * a_Normal;
  v_Uv = a_Uv0.xy;
  gl_Position = _MatrixVP * world;
}

// Quorlin/Standard turning and bobbing in place: the whole object turns about the world's up
// through its own origin at _SpinSpeed degrees a second and rises and sinks by _BobHeight metres
// at _BobSpeed radians a second, so a pickup catches the eye without a component ticking it. Each
// copy takes its phase from where it stands, so a row of them does not move in step. With both
// at 0 it stands still: the still glowing things share this program instead of needing another.
uniform float _SpinSpeed;
uniform float _BobHeight;
uniform float _BobSpeed;

out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_Uv;

void main() {
  vec3 pivot = _ObjectToWorld[3].xyz;
  float phase = dot(pivot.xz, vec2(1.7, 0.9));
  float a = radians(_SpinSpeed) * (_Time.y + phase);  // still (no turn at all) at speed 0
  float c = cos(a), s = sin(a);
  mat3 turn = mat3(c, 0.0, -s, 0.0, 1.0, 0.0, s, 0.0, c);  // about +y
  vec3 world = pivot + turn * ((_ObjectToWorld * vec4(a_Position, 1.0)).xyz - pivot);
  world.y += sin(_Time.y * _BobSpeed + phase) * _BobHeight;
  v_WorldPos = world;
  v_Normal = turn * (_NormalMatrix * a_Normal);
  v_Uv = a_Uv0.xy;
  gl_Position = _MatrixVP * vec4(world, 1.0);
}

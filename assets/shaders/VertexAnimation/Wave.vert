// Quorlin/Standard with its surface heaving: each vertex rises and sinks along the world's up by
// _WaveAmplitude metres, in swells _WaveLength metres across that roll over the ground at
// _WaveSpeed, whatever the object's scale (a flat patch squashed to a sliver still heaves). The
// normal leans with the slope so the light plays on the swells. The phase comes from UV channel
// 3's z (VertexAnimationShifter writes 0..999 there), so copies of one mesh heave out of step.
uniform float _WaveAmplitude;
uniform float _WaveSpeed;
uniform float _WaveLength;

out vec3 v_WorldPos;
out vec3 v_Normal;
out vec2 v_Uv;

void main() {
  float phase = a_Uv3.z * 0.001 * 6.2831853;
  vec4 world = _ObjectToWorld * vec4(a_Position, 1.0);
  float k = 1.0 / max(_WaveLength, 1e-3);
  float t = _Time.y * _WaveSpeed + phase;
  float sx = sin(world.x * k + t), cx = cos(world.x * k + t);
  float sz = sin(world.z * k * 0.8 - t * 0.6), cz = cos(world.z * k * 0.8 - t * 0.6);
  world.y += sx * sz * _WaveAmplitude;
  vec3 n = normalize(_NormalMatrix * a_Normal);
  vec2 slope = vec2(cx * sz * k, sx * cz * k * 0.8) * _WaveAmplitude;  // d height / d (x, z)
  v_Normal = normalize(n + vec3(-slope.x, 0.0, -slope.y) * max(n.y, 0.0));
  v_WorldPos = world.xyz;
  v_Uv = a_Uv0.xy;
  gl_Position = _MatrixVP * world;
}

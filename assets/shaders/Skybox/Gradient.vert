// Drawn as one triangle over the whole screen, on the far plane: drawn after the opaque objects
// and depth tested, it shades only the pixels they left. The view direction of each pixel comes
// from the inverse view-projection.
out vec3 v_Direction;

void main() {
  vec4 far = _InvMatrixVP * vec4(a_Position.xy, 1.0, 1.0);
  v_Direction = far.xyz / far.w - _WorldSpaceCameraPos;
  gl_Position = vec4(a_Position.xy, 1.0, 1.0);
}

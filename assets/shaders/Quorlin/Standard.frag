// The game's lit surface with a front and a back colour: the side facing the light takes
// _Color, the side turned away _ColorBack, blended across the surface by a wrapped Lambert term,
// all times _MainTex and the light. The highlight comes from the light, or from _SpecDir when
// _UseCustomSpecDir is 1 (LightSettings sets both). Then the height fog and the colour grade.
uniform vec4 _Color;
uniform vec4 _ColorBack;
uniform sampler2D _MainTex;
uniform float _Shininess;
uniform float _SpecularIntensity;
uniform int _UseCustomSpecDir;
uniform vec4 _SpecDir;

in vec3 v_WorldPos;
in vec3 v_Normal;
in vec2 v_Uv;
out vec4 fragColor;

void main() {
  vec3 n = normalize(v_Normal);
  if (!gl_FrontFacing) n = -n;
  vec3 toLight = normalize(_LightDir.xyz);
  float facing = clamp(dot(n, toLight) * 0.5 + 0.5, 0.0, 1.0);
  vec4 texel = texture(_MainTex, v_Uv);
  vec3 albedo = mix(_ColorBack.rgb, _Color.rgb, facing) * texel.rgb;
  vec3 color = albedo * (_LightColor.rgb + _AmbientColor.rgb);

  vec3 specDir = _UseCustomSpecDir == 1 ? normalize(_SpecDir.xyz) : toLight;
  vec3 toEye = normalize(_WorldSpaceCameraPos - v_WorldPos);
  vec3 halfway = normalize(specDir + toEye);
  color += pow(max(dot(n, halfway), 0.0), max(_Shininess, 1.0)) * _SpecularIntensity * _LightColor.rgb;

  color = ApplyFog(color, v_WorldPos);
  color = ApplyColorGrade(color);
  fragColor = vec4(color, _Color.a * texel.a);
}

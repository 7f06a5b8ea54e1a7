// The game's lit surface with a front and a back colour: the side facing the light takes
// _Color, the side turned away _ColorBack, blended across the surface by a wrapped Lambert term,
// all times _MainTex and the light. The highlight comes from the light, or from _SpecDir when
// _UseCustomSpecDir is 1 (LightSettings sets both). Then a glow of its own (_EmissionColor,
// rgb times a; _EmissionPulse = (speed, depth 0..1, cells per metre) makes it throb in patches
// that drift across the surface) and a rim light on the edges turned away from the eye
// (_RimColor, rgb times a; _RimPower narrows it), with the keyword GLOW only: the surfaces
// without it (most of the screen) pay nothing for them. Then the height fog and the colour grade.
uniform vec4 _Color;
uniform vec4 _ColorBack;
uniform sampler2D _MainTex;
uniform float _Shininess;
uniform float _SpecularIntensity;
uniform int _UseCustomSpecDir;
uniform vec4 _SpecDir;
uniform vec4 _EmissionColor;
uniform vec4 _EmissionPulse;
uniform vec4 _RimColor;
uniform float _RimPower;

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

#ifdef GLOW
  {
    vec2 cell = v_WorldPos.xz * _EmissionPulse.z;
    float t = _Time.y * _EmissionPulse.x;
    float throb = sin(cell.x * 6.2831853 + t) * sin(cell.y * 5.0265482 - t * 0.7);
    color += _EmissionColor.rgb * _EmissionColor.a * (1.0 + _EmissionPulse.y * throb);
    float rim = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), max(_RimPower, 0.1));
    color += _RimColor.rgb * _RimColor.a * rim;
  }
#endif

  color = ApplyFog(color, v_WorldPos);
  color = ApplyColorGrade(color);
  fragColor = vec4(color, _Color.a * texel.a);
}

// Values every draw gets from the engine (see GlRenderBackend.h). The renderer puts the version
// line first: "#version 330 core" on desktop GL, "#version 300 es" (with GL_ES defined) on
// OpenGL ES, so everything here keeps to the part of GLSL the two share.
uniform mat4 _ObjectToWorld;
uniform mat3 _NormalMatrix;
uniform mat4 _MatrixVP;
uniform mat4 _MatrixMVP;
uniform mat4 _InvMatrixVP;
uniform vec3 _WorldSpaceCameraPos;
uniform vec4 _LightDir;      // toward the light
uniform vec4 _LightColor;    // colour × intensity; black without a light
uniform vec4 _AmbientColor;
uniform vec4 _Time;          // (t / 20, t, 2t, 3t)
uniform vec4 _ScreenParams;  // (width, height, 1 + 1 / width, 1 + 1 / height)

#ifdef VERTEX
in vec3 a_Position;
in vec3 a_Normal;
in vec4 a_Uv0;
in vec4 a_Uv3;
in vec4 a_Color;
#endif

/*
 * Draws a RenderFrame with OpenGL: each camera's meshes, with its sky between the opaque queues
 * and the later ones, then the canvas batch on top. Programs, vertex buffers and textures are made
 * on first use and cached by the id of the shader, mesh or texture they come from; meshes and
 * textures are uploaded again when their version changes. The caches hold their owners weakly, and
 * Execute regularly sweeps out entries whose owners are gone. The frame and pass pointers are
 * valid only while Execute runs, and the uniform code reads them. All of it needs the GL context
 * current.
 */
#include "engine/window/GlRenderBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

// Attribute slots, bound by name before linking.
enum Attribute : GLuint { kPosition = 0, kNormal = 1, kUv0 = 2, kColor = 6 };
// The index of a name is its slot: Link binds entry i to location i. The order must therefore
// agree with Attribute, with the UV channels in slots 2 to 5 and the colour in 6.
constexpr const char* kAttributeNames[] = {"a_Position", "a_Normal", "a_Uv0", "a_Uv1", "a_Uv2", "a_Uv3", "a_Color"};
// Floats per vertex in a mesh buffer: position 3, normal 3, four UV channels of 4, colour 4.
constexpr int kMeshFloats = 26;
// Frames between sweeps of cached meshes and textures whose owners are gone.
constexpr long kSweepInterval = 300;

// Must stay in the same order as kBuiltinNames, because Link looks up the location of each value
// by the name at the same index. Count comes last, as it sizes Program::builtins.
enum class Builtin {
  ObjectToWorld, NormalMatrix, MatrixV, MatrixP, MatrixVP, MatrixMVP, InvMatrixVP,
  CameraPos, LightDir, LightColor, Ambient, Time, ScreenParams, Count
};
constexpr const char* kBuiltinNames[] = {"_ObjectToWorld", "_NormalMatrix", "_MatrixV", "_MatrixP",
                                         "_MatrixVP", "_MatrixMVP", "_InvMatrixVP", "_WorldSpaceCameraPos",
                                         "_LightDir", "_LightColor", "_AmbientColor", "_Time", "_ScreenParams"};

// Takes an int because the factor may come from a material property (see ApplyState). A number
// outside BlendMode matches no case and gives GL_ONE.
GLenum BlendFactor(int mode) {
  switch (static_cast<BlendMode>(mode)) {
    case BlendMode::Zero: return GL_ZERO;
    case BlendMode::One: return GL_ONE;
    case BlendMode::DstColor: return GL_DST_COLOR;
    case BlendMode::SrcColor: return GL_SRC_COLOR;
    case BlendMode::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
    case BlendMode::SrcAlpha: return GL_SRC_ALPHA;
    case BlendMode::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
    case BlendMode::DstAlpha: return GL_DST_ALPHA;
    case BlendMode::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
    case BlendMode::SrcAlphaSaturate: return GL_SRC_ALPHA_SATURATE;
    case BlendMode::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
  }
  return GL_ONE;
}

GLenum DepthFunc(CompareFunction f) {
  switch (f) {
    case CompareFunction::Always: return GL_ALWAYS;
    case CompareFunction::Less: return GL_LESS;
    case CompareFunction::LessEqual: return GL_LEQUAL;
    case CompareFunction::Equal: return GL_EQUAL;
    case CompareFunction::GreaterEqual: return GL_GEQUAL;
    case CompareFunction::Greater: return GL_GREATER;
    case CompareFunction::Never: return GL_NEVER;
  }
  return GL_LEQUAL;
}

// Upper-left 3×3 of the inverse transpose: turns normals with the object, whatever its scale.
void NormalMatrix(const Matrix4x4& model, float out[9]) {
  // With a model that scales x by 2, the normal (1, 1, 0) becomes (0.5, 1, 0). It is still
  // perpendicular to the surface direction (1, -1, 0), which the model turns into (2, -1, 0). The
  // result is written column by column, as glUniformMatrix3fv expects without transposing, and is
  // not normalised.
  Matrix4x4 it = model.inverse().transpose();
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) out[c * 3 + r] = it(r, c);
}

}  // namespace

struct GlRenderBackend::Impl {
  struct Uniform {
    int property;  // Shader::PropertyToID of its name
    GLint location;
    GLenum type;
    int unit;  // texture unit of a sampler, else -1
  };
  struct Program {
    GLuint id = 0;
    // A failed program stays in the cache, so broken text is not compiled and logged again at
    // every draw.
    bool failed = false;
    // Filled in by Link once the program has linked; -1 marks a built-in that the program does not
    // use.
    GLint builtins[static_cast<int>(Builtin::Count)];
    std::vector<Uniform> uniforms;
  };
  // A shader asset with one keyword mask, and the program compiled from its text.
  struct ProgramUse {
    // Weak, so that the cache does not keep a shader alive; Sweep drops the entry once the shader
    // is gone.
    std::weak_ptr<const Shader> shader;
    std::shared_ptr<Program> program;
  };
  // The GL copy of one mesh. A vao of 0 means nothing has been generated yet, and version is that
  // of the mesh data last uploaded.
  struct MeshEntry {
    std::weak_ptr<const Mesh> mesh;
    std::uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::vector<std::pair<std::size_t, GLsizei>> subMeshes;  // byte offset, index count
  };
  struct TextureEntry {
    std::weak_ptr<const Texture2D> texture;
    std::uint64_t version = 0;
    GLuint id = 0;
  };

  GlApi api;
  // Shared with whoever owns the GL context. The destructor reads it to learn whether there is
  // still a context to delete objects from.
  std::shared_ptr<const bool> alive;
  std::map<std::pair<std::uint64_t, std::uint32_t>, ProgramUse> programUses;  // by shader id and keyword mask
  // One program per distinct text compiled (both stages, defines included): shaders that differ
  // only in render state or defaults share it, and the software rasteriser keeps a megabyte or
  // so of every program it has linked.
  std::map<std::string, std::shared_ptr<Program>> programs;
  std::unordered_map<std::uint64_t, MeshEntry> meshes;
  std::unordered_map<std::uint64_t, TextureEntry> textures;
  // Ids of shaders whose objects could not be drawn, so that Draw logs this once for each shader.
  std::set<std::uint64_t> reportedShaders;
  std::shared_ptr<const Mesh> fullScreenTriangle;
  GLuint canvasVao = 0, canvasVbo = 0, canvasIbo = 0;
  std::shared_ptr<const Shader> canvasShader;
  bool canvasShaderMissing = false;
  long frameCount = 0;
  bool glErrorReported = false;  // once per backend, not every frame

  // Per frame.
  const RenderFrame* frame = nullptr;
  const CameraPass* pass = nullptr;
  Matrix4x4 viewProjection;
  Matrix4x4 inverseViewProjection;

  Impl(GlApi a, std::shared_ptr<const bool> contextAlive) : api(a), alive(std::move(contextAlive)) {
    auto tri = std::make_shared<Mesh>();
    tri->name = "FullScreenTriangle";
    // The long edge runs along x + y = 2, through the corner (1, 1), so this one triangle covers
    // the whole square from -1 to 1. In normalised device coordinates z = 1 is the far plane.
    tri->SetVertices({{-1, -1, 1}, {3, -1, 1}, {-1, 3, 1}});
    tri->SetTriangles({0, 1, 2});
    fullScreenTriangle = tri;
    glGenVertexArrays(1, &canvasVao);
    glGenBuffers(1, &canvasVbo);
    glGenBuffers(1, &canvasIbo);
    // The vertex array records the attribute layout and the index buffer binding, so DrawCanvas
    // gets both by binding it. The GL_ARRAY_BUFFER binding is not part of that state, which is why
    // DrawCanvas binds canvasVbo again before filling it.
    glBindVertexArray(canvasVao);
    glBindBuffer(GL_ARRAY_BUFFER, canvasVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, canvasIbo);
    const GLsizei stride = sizeof(CanvasVertex);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(CanvasVertex, x)));
    glEnableVertexAttribArray(kUv0);
    glVertexAttribPointer(kUv0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(CanvasVertex, u)));
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(CanvasVertex, color)));
    glBindVertexArray(0);
  }

  ~Impl() {
    if (!alive || !*alive) return;  // the context and everything in it is already gone
    // Deleting through this map deletes each program once; several entries of programUses may
    // point to the same one.
    for (auto& [text, p] : programs)
      if (p->id) glDeleteProgram(p->id);
    for (auto& [id, m] : meshes) DeleteMesh(m);
    for (auto& [id, t] : textures) glDeleteTextures(1, &t.id);
    glDeleteVertexArrays(1, &canvasVao);
    glDeleteBuffers(1, &canvasVbo);
    glDeleteBuffers(1, &canvasIbo);
  }

  static void DeleteMesh(MeshEntry& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }

  // ---- programs ----

  GLuint Compile(GLenum stage, const std::string& source, const std::string& shaderName) {
    // Returns 0 after logging the driver's message if the stage does not compile. Otherwise the
    // caller owns the shader object and has to delete it.
    GLuint s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      char log[4096] = {};
      glGetShaderInfoLog(s, sizeof log, nullptr, log);
      Log::Error("render", "Shader \"" + shaderName + "\" (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                 ") does not compile: " + log);
      glDeleteShader(s);
      return 0;
    }
    return s;
  }

  Program Link(const Shader& shader, const std::vector<std::string>& keywords, const std::string& vertex,
               const std::string& fragment) {
    Program p;
    // Both stages are compiled before either result is checked, so one attempt logs the errors of
    // both.
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, shader.name);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, shader.name);
    if (!vs || !fs) {
      if (vs) glDeleteShader(vs);
      if (fs) glDeleteShader(fs);
      p.failed = true;
      return p;
    }
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    // Locations bound by name take effect at the next link, so this has to come before
    // glLinkProgram. Fixed slots let any mesh's vertex array be used with any program; names the
    // shader does not use are ignored.
    for (GLuint i = 0; i < std::size(kAttributeNames); ++i) glBindAttribLocation(p.id, i, kAttributeNames[i]);
    glLinkProgram(p.id);
    // Detached and deleted, the stages' compiled code is freed now (the driver keeps a few
    // hundred kilobytes per stage otherwise, for as long as the program lives).
    glDetachShader(p.id, vs);
    glDetachShader(p.id, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[4096] = {};
      glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
      Log::Error("render", "Shader \"" + shader.name + "\" does not link: " + log);
      glDeleteProgram(p.id);
      p.id = 0;
      p.failed = true;
      return p;
    }
    std::string variant;
    for (const std::string& k : keywords) variant += " " + k;
    Log::Debug("render", "Compiled shader \"" + shader.name + "\"" + (variant.empty() ? "" : " with" + variant));
    // The program has to be current here, since glUniform1i below writes the sampler units into
    // the program in use.
    glUseProgram(p.id);
    for (int b = 0; b < static_cast<int>(Builtin::Count); ++b) p.builtins[b] = glGetUniformLocation(p.id, kBuiltinNames[b]);
    GLint count = 0;
    glGetProgramiv(p.id, GL_ACTIVE_UNIFORMS, &count);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
      char name[256] = {};
      GLint size = 0;
      GLenum type = 0;
      glGetActiveUniform(p.id, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
      std::string n = name;
      // GL reports an array under the name of its first element, such as "values[0]". The suffix
      // is cut to get the property id of the plain name, while the location is still looked up
      // with the name as reported.
      if (n.size() > 3 && n.compare(n.size() - 3, 3, "[0]") == 0) n.resize(n.size() - 3);
      bool builtin = false;
      for (const char* b : kBuiltinNames) builtin = builtin || n == b;
      if (builtin) continue;
      Uniform u{Shader::PropertyToID(n), glGetUniformLocation(p.id, name), type, -1};
      // Samplers get units 0, 1, 2 and so on in the order GL reports them, with other uniforms not
      // counted. The unit is stored in the program, so it is set once here and each draw only
      // binds textures to it.
      if (type == GL_SAMPLER_2D) {
        u.unit = unit++;
        glUniform1i(u.location, u.unit);
      }
      p.uniforms.push_back(u);
    }
    return p;
  }

  // Bit i stands for shader.keywords[i] and is set when either the material or the globals enable
  // it. With keywords A, B and C, A on in the material and C on globally, the mask is 1 + 4 = 5.
  // The mask has room for 32 keywords.
  static std::uint32_t KeywordMask(const Shader& shader, const Material& material) {
    std::uint32_t mask = 0;
    const ShaderGlobals& globals = ShaderGlobals::Instance();
    for (std::size_t i = 0; i < shader.keywords.size(); ++i)
      if (material.IsKeywordEnabled(shader.keywords[i]) || globals.IsKeywordEnabled(shader.keywords[i])) mask |= 1u << i;
    return mask;
  }

  // The first cache level, keyed by shader id and mask, so that the source text is put together
  // only on a miss and not at every draw. Returns null for a program that failed; otherwise the
  // pointer holds until Sweep drops the program, which happens only after a frame's drawing.
  Program* ProgramFor(const std::shared_ptr<const Shader>& shader, std::uint32_t mask) {
    auto key = std::make_pair(shader->id(), mask);
    auto it = programUses.find(key);
    if (it == programUses.end()) it = programUses.emplace(key, ProgramUse{shader, SharedProgram(*shader, mask)}).first;
    return it->second.program->failed ? nullptr : it->second.program.get();
  }

  // The program compiled from the shader's text with the keywords of `mask`: linked on first
  // use, then shared by every shader whose text is the same.
  std::shared_ptr<Program> SharedProgram(const Shader& shader, std::uint32_t mask) {
    std::vector<std::string> keywords;
    for (std::size_t i = 0; i < shader.keywords.size(); ++i)
      if (mask & (1u << i)) keywords.push_back(shader.keywords[i]);
    std::string vertex = StageSource(api, shader.vertexSource, true, keywords);
    std::string fragment = StageSource(api, shader.fragmentSource, false, keywords);
    // The zero character marks where the vertex text ends, so the same characters divided
    // differently between the stages give a different key.
    std::string text = vertex + '\0' + fragment;
    // A reference to the map's slot, which is empty when the text is new; the assignment below
    // therefore fills the cache itself.
    std::shared_ptr<Program>& program = programs[text];
    if (!program) program = std::make_shared<Program>(Link(shader, keywords, vertex, fragment));
    return program;
  }

  // ---- meshes and textures ----

  MeshEntry& MeshFor(const std::shared_ptr<const Mesh>& mesh) {
    // A new entry has vao 0 and so falls through to the upload. An entry of an older version keeps
    // its GL objects and only has their contents replaced.
    MeshEntry& e = meshes[mesh->id()];
    if (e.vao && e.version == mesh->version()) return e;
    if (!e.vao) {
      glGenVertexArrays(1, &e.vao);
      glGenBuffers(1, &e.vbo);
      glGenBuffers(1, &e.ibo);
    }
    e.mesh = mesh;
    e.version = mesh->version();
    const std::size_t n = mesh->vertices().size();
    // Each attribute fills a block of its own for all n vertices; they are not interleaved. With 4
    // vertices the positions are floats 0 to 11, the normals 12 to 23, the first UV channel 24 to
    // 39, and the colours start at 22 * 4 = 88 and end the 104 floats.
    std::vector<float> data(n * kMeshFloats, 0.0f);
    auto block = [&](int floatsBefore) { return data.data() + n * static_cast<std::size_t>(floatsBefore); };
    std::memcpy(block(0), mesh->vertices().data(), n * sizeof(Vector3));
    float* normals = block(3);
    // Optional channels are used only when they have one value per vertex. Otherwise normals
    // become (0, 0, -1), UVs keep the zeros the buffer was made with, and colours become white.
    if (mesh->normals().size() == n) std::memcpy(normals, mesh->normals().data(), n * sizeof(Vector3));
    else
      for (std::size_t i = 0; i < n; ++i) normals[i * 3 + 2] = -1.0f;
    for (int c = 0; c < Mesh::kUvChannels; ++c)
      if (mesh->uv(c).size() == n) std::memcpy(block(6 + 4 * c), mesh->uv(c).data(), n * sizeof(Vector4));
    float* colors = block(22);
    if (mesh->colors().size() == n) std::memcpy(colors, mesh->colors().data(), n * sizeof(Color));
    else std::fill(colors, colors + n * 4, 1.0f);

    std::vector<std::uint32_t> indices;
    e.subMeshes.clear();
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
      const auto& tri = mesh->GetTriangles(s);
      // All submeshes share one index buffer. Two submeshes of 6 and 3 indices are recorded as (0,
      // 6) and (24, 3), the offset being in bytes as glDrawElements wants it.
      e.subMeshes.emplace_back(indices.size() * sizeof(std::uint32_t), static_cast<GLsizei>(tri.size()));
      indices.insert(indices.end(), tri.begin(), tri.end());
    }
    // Bound before the buffers, because the index buffer binding and the attribute pointers are
    // recorded in the bound vertex array. It is unbound at the end so that later index buffer
    // bindings do not change this mesh.
    glBindVertexArray(e.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    // A stride of 0 means tightly packed values, which fits the separate blocks. With 4 vertices
    // the colour pointer is 4 * 22 * 4 = 352 bytes into the buffer.
    auto attribute = [&](GLuint slot, int size, int floatsBefore) {
      glEnableVertexAttribArray(slot);
      glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, 0,
                            reinterpret_cast<void*>(n * static_cast<std::size_t>(floatsBefore) * sizeof(float)));
    };
    attribute(kPosition, 3, 0);
    attribute(kNormal, 3, 3);
    for (int c = 0; c < Mesh::kUvChannels; ++c) attribute(kUv0 + static_cast<GLuint>(c), 4, 6 + 4 * c);
    attribute(kColor, 4, 22);
    glBindVertexArray(0);
    return e;
  }

  GLuint TextureFor(const std::shared_ptr<const Texture2D>& texture) {
    TextureEntry& e = textures[texture->id()];
    // A cached texture is returned without being bound, while an upload binds it to the active
    // unit. Callers therefore select their unit first and bind the returned id themselves.
    if (e.id && e.version == texture->version()) return e.id;
    if (!e.id) glGenTextures(1, &e.id);
    e.texture = texture;
    e.version = texture->version();
    glBindTexture(GL_TEXTURE_2D, e.id);
    // Rows are tightly packed. Under GL's default alignment of 4, a one-byte-per-pixel texture 5
    // pixels wide would be read as 8 bytes per row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool alpha = texture->format() == TextureFormat::Alpha8;
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, texture->width(), texture->height(), 0, alpha ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, texture->pixels().data());
    if (alpha) {  // read as white with the stored alpha
      const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
      for (int i = 0; i < 4; ++i) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + i, swizzle[i]);
    }
    const bool mips = texture->mipmaps;
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    Log::Debug("render", "Uploaded texture \"" + texture->name + "\" " + std::to_string(texture->width()) + "x" +
                             std::to_string(texture->height()) + (alpha ? " alpha" : " RGBA"));
    texture->ReleaseUploadedPixels();  // the driver holds its own copy now
    // Filter and wrap modes are read only during an upload, so a change to them shows once the
    // texture's version has changed too.
    GLint mag = texture->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    // The minifying filter has to be set even without mipmaps: GL's default one uses them, and a
    // texture lacking them would count as incomplete.
    GLint min = mag;
    if (mips) min = texture->filterMode == FilterMode::Point ? GL_NEAREST_MIPMAP_NEAREST
                    : texture->filterMode == FilterMode::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                                  : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    GLint wrap = texture->wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return e.id;
  }

  void Sweep() {
    for (auto it = meshes.begin(); it != meshes.end();) {
      if (it->second.mesh.expired()) {
        DeleteMesh(it->second);
        it = meshes.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = textures.begin(); it != textures.end();) {
      if (it->second.texture.expired()) {
        glDeleteTextures(1, &it->second.id);
        it = textures.erase(it);
      } else {
        ++it;
      }
    }
    // This has to come before the loop over programs. Each use holds a share of its program, so
    // only after the uses of dead shaders are gone does a count of 1 mean that the map alone still
    // holds it.
    std::erase_if(programUses, [](const auto& use) { return use.second.shader.expired(); });
    for (auto it = programs.begin(); it != programs.end();) {
      if (it->second.use_count() == 1) {  // no shader of the ones alive compiles to it
        if (it->second->id) glDeleteProgram(it->second->id);
        it = programs.erase(it);
      } else {
        ++it;
      }
    }
  }

  // ---- state and uniforms ----

  void ApplyState(const ShaderRenderState& state, const Material& material) {
    // Sets the state afresh for every draw instead of tracking it, since the previous material or
    // the canvas may have left anything behind. The blend function is skipped when blending is
    // off, as it has no effect then.
    if (state.cull == CullMode::Off) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(state.cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(DepthFunc(state.zTest));
    glDepthMask(state.zWrite ? GL_TRUE : GL_FALSE);
    const BlendState& b = state.blend;
    if (!b.enabled) {
      glDisable(GL_BLEND);
      return;
    }
    // A negative property id means that the shader fixes the factor. Otherwise the material's
    // value decides, and the fixed factor is the fallback when the material resolves none.
    auto factor = [&](int property, BlendMode fixed) {
      if (property < 0) return static_cast<int>(fixed);
      const ShaderValue* v = material.Resolve(property);
      return v ? ShaderValueAsInt(*v) : static_cast<int>(fixed);
    };
    glEnable(GL_BLEND);
    glBlendFunc(BlendFactor(factor(b.srcProperty, b.src)), BlendFactor(factor(b.dstProperty, b.dst)));
  }

  // Writes to the program in use, so Draw calls glUseProgram first, and reads frame and pass,
  // which must be set. Built-ins the program lacks are skipped, which also saves working out their
  // values, such as the inverse for the normal matrix.
  void SetBuiltins(const Program& p, const Matrix4x4& model) {
    auto loc = [&](Builtin b) { return p.builtins[static_cast<int>(b)]; };
    const RenderFrame& f = *frame;
    if (loc(Builtin::ObjectToWorld) >= 0) glUniformMatrix4fv(loc(Builtin::ObjectToWorld), 1, GL_FALSE, model.m);
    if (loc(Builtin::NormalMatrix) >= 0) {
      float n[9];
      NormalMatrix(model, n);
      glUniformMatrix3fv(loc(Builtin::NormalMatrix), 1, GL_FALSE, n);
    }
    if (loc(Builtin::MatrixV) >= 0) glUniformMatrix4fv(loc(Builtin::MatrixV), 1, GL_FALSE, pass->view.m);
    if (loc(Builtin::MatrixP) >= 0) glUniformMatrix4fv(loc(Builtin::MatrixP), 1, GL_FALSE, pass->projection.m);
    if (loc(Builtin::MatrixVP) >= 0) glUniformMatrix4fv(loc(Builtin::MatrixVP), 1, GL_FALSE, viewProjection.m);
    if (loc(Builtin::MatrixMVP) >= 0) {
      Matrix4x4 mvp = viewProjection * model;
      glUniformMatrix4fv(loc(Builtin::MatrixMVP), 1, GL_FALSE, mvp.m);
    }
    if (loc(Builtin::InvMatrixVP) >= 0) glUniformMatrix4fv(loc(Builtin::InvMatrixVP), 1, GL_FALSE, inverseViewProjection.m);
    if (loc(Builtin::CameraPos) >= 0) glUniform3f(loc(Builtin::CameraPos), pass->position.x, pass->position.y, pass->position.z);
    if (loc(Builtin::LightDir) >= 0) glUniform4f(loc(Builtin::LightDir), f.toLight.x, f.toLight.y, f.toLight.z, 0.0f);
    if (loc(Builtin::LightColor) >= 0)
      glUniform4f(loc(Builtin::LightColor), f.lightColor.r, f.lightColor.g, f.lightColor.b, f.lightColor.a);
    if (loc(Builtin::Ambient) >= 0) glUniform4f(loc(Builtin::Ambient), f.ambient.r, f.ambient.g, f.ambient.b, f.ambient.a);
    // Time at several speeds: a time of 10 gives (0.5, 10, 20, 30).
    if (loc(Builtin::Time) >= 0) glUniform4f(loc(Builtin::Time), f.time / 20.0f, f.time, f.time * 2.0f, f.time * 3.0f);
    if (loc(Builtin::ScreenParams) >= 0) {
      float w = static_cast<float>(f.width), h = static_cast<float>(f.height);
      // A frame of 800 by 600 gives (800, 600, 1.00125, 1.00167); the last two are one plus the
      // size of a pixel as a fraction of the frame.
      glUniform4f(loc(Builtin::ScreenParams), w, h, 1.0f + 1.0f / w, 1.0f + 1.0f / h);
    }
  }

  void SetProperties(const Program& p, const Material& material) {
    for (const Uniform& u : p.uniforms) {
      const ShaderValue* v = material.Resolve(u.property);
      if (u.type == GL_SAMPLER_2D) {
        std::shared_ptr<const Texture2D> t = v ? ShaderValueAsTexture(*v) : nullptr;
        // The unit is selected before TextureFor runs, because an upload binds the new texture to
        // the active unit. A property with no texture gets the white one, so that no texture of an
        // earlier draw shows through.
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.unit));
        glBindTexture(GL_TEXTURE_2D, TextureFor(t ? t : Texture2D::White()));
      } else {
        SetValue(u, v);
      }
    }
    glActiveTexture(GL_TEXTURE0);
  }

  // A uniform that is not a sampler; no value sets zero, as in a program of its own (the program
  // may be shared, and another shader's draw may have left its value there).
  static void SetValue(const Uniform& u, const ShaderValue* v) {
    switch (u.type) {
      case GL_FLOAT: glUniform1f(u.location, v ? ShaderValueAsFloat(*v) : 0.0f); break;
      case GL_INT:
      case GL_BOOL: glUniform1i(u.location, v ? ShaderValueAsInt(*v) : 0); break;
      case GL_FLOAT_VEC2:
      case GL_FLOAT_VEC3:
      case GL_FLOAT_VEC4: {
        Vector4 x = v ? ShaderValueAsVector(*v) : Vector4();
        if (u.type == GL_FLOAT_VEC2) glUniform2f(u.location, x.x, x.y);
        else if (u.type == GL_FLOAT_VEC3) glUniform3f(u.location, x.x, x.y, x.z);
        else glUniform4f(u.location, x.x, x.y, x.z, x.w);
        break;
      }
      // Other types, matrices among them, are left untouched.
      default: break;
    }
  }

  // ---- drawing ----

  void Draw(const std::shared_ptr<const Mesh>& mesh, int subMesh, const Material& material, const Matrix4x4& model) {
    // The material must have a shader, as it is dereferenced unchecked; DrawCamera tests this for
    // the sky only.
    const std::shared_ptr<const Shader>& shader = material.shader();
    Program* p = ProgramFor(shader, KeywordMask(*shader, material));
    if (!p) {
      // The insertion succeeds only the first time an id is added, which limits the message to one
      // per shader.
      if (reportedShaders.insert(shader->id()).second)
        Log::Error("render", "Objects with the shader \"" + shader->name + "\" are not drawn");
      return;
    }
    MeshEntry& m = MeshFor(mesh);
    // A submesh index the mesh does not have draws nothing.
    if (subMesh < 0 || static_cast<std::size_t>(subMesh) >= m.subMeshes.size()) return;
    // The program must be in use before the uniforms are set. The vertex array is bound after
    // MeshFor has returned, since an upload there leaves none bound.
    glUseProgram(p->id);
    ApplyState(shader->state, material);
    SetBuiltins(*p, model);
    SetProperties(*p, material);
    glBindVertexArray(m.vao);
    auto [offset, count] = m.subMeshes[static_cast<std::size_t>(subMesh)];
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
  }

  void Clear(const CameraPass& c) {
    GLbitfield bits = 0;
    // Skybox clears the colour as well, so the background is defined even if no sky can be drawn.
    // Any flag but Nothing clears the depth.
    if (c.clearFlags == CameraClearFlags::Skybox || c.clearFlags == CameraClearFlags::SolidColor) {
      const Color& b = c.backgroundColor;
      glClearColor(b.r, b.g, b.b, b.a);
      bits |= GL_COLOR_BUFFER_BIT;
    }
    if (c.clearFlags != CameraClearFlags::Nothing) bits |= GL_DEPTH_BUFFER_BIT;
    if (!bits) return;
    // The scissor test and the write masks limit glClear too. An earlier draw may have turned
    // depth writes off, and the depth buffer would then keep its old contents.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClear(bits);
  }

  // The sky goes after the opaque queues and before the rest: its triangle lies on the far plane
  // and is depth tested, so it shades only the pixels no opaque object covers (the software
  // rasteriser pays for every pixel a shader runs on), and transparent objects blend over it.
  void DrawCamera(const CameraPass& c) {
    pass = &c;
    viewProjection = c.projection * c.view;
    inverseViewProjection = viewProjection.inverse();
    Clear(c);
    const bool sky = c.skybox && c.skybox->shader();
    auto first = c.draws.begin();
    // Relies on the draws being sorted by queue: the loop stops at the first one past the opaque
    // queues, and everything from there on is drawn after the sky.
    for (; first != c.draws.end() && first->queue <= Shader::kLastOpaqueQueue; ++first)
      Draw(first->mesh, first->subMesh, *first->material, first->objectToWorld);
    if (sky) Draw(fullScreenTriangle, 0, *c.skybox, Matrix4x4::identity);
    for (; first != c.draws.end(); ++first) Draw(first->mesh, first->subMesh, *first->material, first->objectToWorld);
  }

  void DrawCanvas(const CanvasBatch& canvas) {
    if (canvas.empty()) return;
    if (!canvasShader) {
      // A lookup that failed is remembered, so the library is not searched again every frame.
      if (canvasShaderMissing) return;
      canvasShader = ShaderLibrary::Shared().Find("Engine/Canvas");
      if (!canvasShader) {
        canvasShaderMissing = true;
        return;
      }
    }
    Program* p = ProgramFor(canvasShader, 0);
    if (!p) return;
    glUseProgram(p->id);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Canvas coordinates are pixels with the origin at the bottom left: (0, 0) maps to (-1, -1)
    // and (width, height) to (1, 1). This is also how glScissor counts the clip rectangles below.
    Matrix4x4 ortho = Matrix4x4::Ortho(0.0f, static_cast<float>(frame->width), 0.0f, static_cast<float>(frame->height), -1.0f, 1.0f);
    GLint mvp = p->builtins[static_cast<int>(Builtin::MatrixMVP)];
    if (mvp >= 0) glUniformMatrix4fv(mvp, 1, GL_FALSE, ortho.m);
    for (const Uniform& u : p->uniforms)  // the canvas has no material: its shader's defaults
      if (u.type != GL_SAMPLER_2D) SetValue(u, canvasShader->FindDefault(u.property));
    glBindVertexArray(canvasVao);
    glBindBuffer(GL_ARRAY_BUFFER, canvasVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(canvas.vertices().size() * sizeof(CanvasVertex)),
                 canvas.vertices().data(), GL_STREAM_DRAW);
    // Goes to canvasIbo, which the vertex array bound above brings with it. The whole batch is
    // uploaded once and the draws pick ranges from it.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(canvas.indices().size() * sizeof(std::uint32_t)),
                 canvas.indices().data(), GL_STREAM_DRAW);
    int samplerUnit = -1;
    // Each draw has a single texture, bound to the unit of the last sampler listed; with no
    // sampler, textures are skipped.
    for (const Uniform& u : p->uniforms)
      if (u.type == GL_SAMPLER_2D) samplerUnit = u.unit;
    for (const CanvasDraw& d : canvas.draws()) {
      if (d.clipped) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(d.clipX, d.clipY, d.clipWidth, d.clipHeight);
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      if (samplerUnit >= 0) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(samplerUnit));
        glBindTexture(GL_TEXTURE_2D, TextureFor(d.texture ? d.texture : Texture2D::White()));
      }
      // The offset is in bytes: a first index of 6 starts 24 bytes into the buffer.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<std::size_t>(d.firstIndex) * sizeof(std::uint32_t)));
    }
    // Left on, the last clip rectangle would also cut off the meshes of the next frame.
    glDisable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
  }

  void Execute(const RenderFrame& f) {
    frame = &f;
    glViewport(0, 0, f.width, f.height);
    glFrontFace(GL_CW);  // front faces run clockwise on screen
    // With no camera nothing else would clear the picture, and the canvas would be drawn over old
    // contents.
    if (f.cameras.empty()) {
      glDisable(GL_SCISSOR_TEST);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const CameraPass& c : f.cameras) DrawCamera(c);
    DrawCanvas(f.canvas);
    glBindVertexArray(0);
    // Sweeping waits until the drawing is done, so no cache entry disappears while a draw is using
    // it.
    if (++frameCount % kSweepInterval == 0) Sweep();
    GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
      if (!glErrorReported) Log::Warning("render", "OpenGL reported error " + std::to_string(error) + " while drawing a frame");
      glErrorReported = true;
    }
    // The frame belongs to the caller and may not outlive this call, so no pointer into it is
    // kept.
    frame = nullptr;
    pass = nullptr;
  }
};

GlRenderBackend::GlRenderBackend(GlApi api, std::shared_ptr<const bool> contextAlive)
    : impl_(std::make_unique<Impl>(api, std::move(contextAlive))) {}

// Defaulted here, where Impl is complete, because the unique_ptr needs the full type to delete it.
GlRenderBackend::~GlRenderBackend() = default;

void GlRenderBackend::Execute(const RenderFrame& frame) { impl_->Execute(frame); }

// Fills rgba with tightly packed rows, the bottom row first as GL delivers them. A size of zero or
// less returns false and leaves rgba alone. An error still pending from earlier GL calls also
// makes the result false.
bool GlRenderBackend::ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba) {
  if (width <= 0 || height <= 0) return false;
  rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // The frame's alpha is whatever blending left there; a picture of the screen is opaque.
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return glGetError() == GL_NO_ERROR;
}

std::string GlRenderBackend::Describe() const {
  auto text = [](GLenum name) {
    // glGetString gives null when it fails, for instance without a current context; "?" then takes
    // its place.
    const GLubyte* s = glGetString(name);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  return "OpenGL " + text(GL_VERSION) + ", " + text(GL_RENDERER);
}

std::string GlRenderBackend::StageSource(GlApi api, const std::string& body, bool vertex,
                                         const std::vector<std::string>& keywords) {
  std::string s = api == GlApi::Es30 ? "#version 300 es\n#define STICKSTRIDE_GLES 1\nprecision highp float;\nprecision highp int;\n"
                                     : "#version 330 core\n";
  s += vertex ? "#define VERTEX 1\n" : "#define FRAGMENT 1\n";
  for (const std::string& k : keywords) s += "#define " + k + " 1\n";
  s += "#line 1\n";
  return s + body;
}

}  // namespace Engine

/*
 * Gives a mesh its phase by rewriting one texture coordinate component in every vertex. Awake
 * picks the number and SetOffset reads the channel, changes it and stores it back.
 */
#include "visual/VertexAnimationShifter.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/core/RuntimeContext.h"
#include "engine/scene/GameObject.h"

namespace VertexAnimation {

namespace {
// Each runtime draws its own offsets.
struct OffsetGenerator {
  std::mt19937 generator{std::random_device{}()};
};

// A uniform number in [0, 1) × 1000, truncated: 0 to 999.
int RandomOffset() {
  std::mt19937& generator = Engine::RuntimeContext::Current().Get<OffsetGenerator>().generator;
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  int value = static_cast<int>(unit(generator) * 1000.0f);
  // Float rounding can make the distribution return 1.0 itself, which would give 1000.
  return value > 999 ? 999 : value;
}
}  // namespace

void VertexAnimationShifter::Reset() { filter = GetComponent<Engine::MeshFilter>(); }

// A drawn number is not stored in the field, so offset still reads 0 or less afterwards.
void VertexAnimationShifter::Awake() { SetOffset(offset > 0 ? offset : RandomOffset()); }

void VertexAnimationShifter::SetOffset(int value) {
  Engine::Mesh* mesh = filter ? filter->mesh() : nullptr;
  if (!mesh) {
    Engine::Log::Error("visual", "VertexAnimationShifter on \"" + gameObject().name() + "\" has no mesh to shift");
    return;
  }
  std::vector<Engine::Vector4> uvs;
  mesh->GetUVs(3, uvs);
  for (Engine::Vector4& uv : uvs) uv.z = static_cast<float>(value);
  mesh->SetUVs(3, std::move(uvs));
}

}  // namespace VertexAnimation

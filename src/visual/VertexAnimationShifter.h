#pragma once
#include "engine/data/Fields.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Component.h"

namespace VertexAnimation {

/// Gives this copy of a vertex-animated mesh its own phase: the z of UV channel 3 of every vertex
/// of its own mesh copy, which the "VertexAnimation/Wave" shader adds to its sway.
class VertexAnimationShifter final : public Engine::Component {
 public:
  /// The mesh holder whose mesh is shifted.
  Engine::MeshFilter* filter = nullptr;
  /// The phase to write; 0 or less picks one at random in 0..999 when the component is created.
  int offset = 0;

  /// Writes `value` into the z of every vertex's UV channel 3 of the filter's own mesh copy
  /// (x, y and w stay; a mesh without that channel is left as it is).
  void SetOffset(int value);
  /// For design tools, when the component is added: takes the mesh holder on the same object.
  void Reset();

  static void Describe(Engine::Fields<VertexAnimationShifter>& f) {
    f.Field("filter", &VertexAnimationShifter::filter).Field("offset", &VertexAnimationShifter::offset);
  }

 protected:
  void Awake() override;
};

}  // namespace VertexAnimation

#pragma once
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {
class Transform;
}

namespace Visual {

/// A short burst on the root of an effect template (a cut's flash): as soon as the copy is made
/// its object swells to `peakScale` in the first `rise` share of `duration`, then shrinks to
/// nothing, and with it every child placed at its centre (the core); each other child (a spark)
/// keeps its own size and flies from the centre out to `spread` times the place the template
/// gives it, sinking by `fall` metres and shrinking as it goes. The copy destroys itself
/// when the burst is over. Looks only, with no colliders; it ticks only while it lives and
/// allocates nothing after it is made.
class BurstEffect final : public Engine::Component {
 public:
  float duration = 0.35f;  // seconds, more than 0, at most 3
  float rise = 0.2f;       // share of the duration spent swelling, 0 to 1
  float peakScale = 1.0f;  // the root's scale at its biggest, more than 0, at most 20
  float spread = 1.0f;     // how far the sparks fly, times their template places, 0 to 20
  float fall = 0.0f;       // metres the sparks sink over the burst, 0 to 20

  /// Seconds since the copy was made.
  float Elapsed() const { return elapsed_; }

  /// Designer fields "duration", "rise", "peakScale", "spread", "fall", each checked as read.
  static void Describe(Engine::Fields<BurstEffect>& f);
  static std::string DurationFault(float seconds);
  static std::string ShareFault(float share);
  static std::string ScaleFault(float scale);
  static std::string DistanceFault(float metres);

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Spark {
    Engine::Handle<Engine::Transform> transform;
    Engine::Vector3 to;     // its place at the end of the flight
    Engine::Vector3 scale;  // its template scale
  };
  void Pose(float t);

  std::vector<Spark> sparks_;
  float elapsed_ = 0.0f;
};

}  // namespace Visual

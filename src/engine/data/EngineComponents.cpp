/*
 * Ties the engine's own components to the names and fields that designer files use. Each
 * registration supplies a function that lists fields, and each field pairs a JSON name with a
 * setter call on the component, some with a check on the value. Fields shared by several colliders
 * are described once in templates, which the individual registrations call.
 */
#include "engine/data/EngineComponents.h"

#include "engine/data/AnimatorControllerAsset.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ResourceStore.h"
#include "engine/data/TemplateSlot.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {
namespace {

// These checks return the wording of what was expected when a value does not fit. Zero fails here
// but passes NotNegative; NaN fails both, since its comparisons are false.
std::string Positive(float value) { return value > 0.0f ? "" : "a number greater than 0"; }
std::string NotNegative(float value) { return value >= 0.0f ? "" : "a number of 0 or more"; }
std::string Axis(int value) { return value >= 0 && value <= 2 ? "" : "an axis: 0 (x), 1 (y) or 2 (z)"; }

// The settings every collider shares.
template <typename C>
void DescribeCollider(Fields<C>& f) {
  // The "template" keyword is required because the type of f depends on C; without it the "<"
  // would be parsed as a comparison.
  f.template Setter<bool>("isTrigger", [](C& c, bool trigger) { c.SetTrigger(trigger); })
      .template Setter<Vector3>("center", [](C& c, Vector3 center) { c.SetCenter(center); })
      .template Setter<float>(
          "friction",
          [](C& c, float friction) {
            // Starts from the collider's present material and changes one value, so friction and
            // restitution can be given in either order, or alone, without resetting each other.
            PhysicsMaterial m = c.material();
            m.friction = friction;
            c.SetMaterial(m);
          },
          NotNegative)
      .template Setter<float>(
          "restitution",
          [](C& c, float restitution) {
            // Same read, change and write back as for friction, which keeps a friction set
            // earlier.
            PhysicsMaterial m = c.material();
            m.restitution = restitution;
            c.SetMaterial(m);
          },
          NotNegative);
}

// Capsules and cylinders: a radius, a height along one axis.
template <typename C>
void DescribeRound(Fields<C>& f) {
  // Adds the shared collider fields first, so callers of this function must not call
  // DescribeCollider as well.
  DescribeCollider(f);
  f.template Setter<float>(
       "radius", [](C& c, float r) { c.SetRadius(r); }, NotNegative)
      .template Setter<float>(
          "height", [](C& c, float h) { c.SetHeight(h); }, NotNegative)
      .template Setter<int>(
          "direction", [](C& c, int d) { c.SetDirection(d); }, Axis);
}

}  // namespace

// The names given here are the ones designer files write, so renaming one breaks the files that
// use it.
void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Register<Animator>("Animator", [](Fields<Animator>& f) {
    // Hands over the shared pointer itself, so components naming the same controller share one
    // definition. An empty reference passes a null pointer.
    f.Setter<AssetRef<const AnimatorControllerDef>>(
         "controller", [](Animator& a, const AssetRef<const AnimatorControllerDef>& c) { a.SetController(c.shared()); })
        .Setter<float>("speed", [](Animator& a, float speed) { a.SetSpeed(speed); })
        .Setter<AnimatorUpdateMode>("updateMode", [](Animator& a, AnimatorUpdateMode mode) { a.SetUpdateMode(mode); });
  });
  registry.Register<Rigidbody>("Rigidbody", [](Fields<Rigidbody>& f) {
    // Mass must be above 0, whereas the two drags further down also accept 0.
    f.Setter<float>(
         "mass", [](Rigidbody& b, float m) { b.SetMass(m); }, Positive)
        .Setter<bool>("useGravity", [](Rigidbody& b, bool use) { b.SetUseGravity(use); })
        .Setter<bool>("isKinematic", [](Rigidbody& b, bool kinematic) { b.SetKinematic(kinematic); })
        .Setter<std::vector<RigidbodyConstraints>>("constraints",
                                                   [](Rigidbody& b, const std::vector<RigidbodyConstraints>& locks) {
                                                     // The names in the list are merged into one set of
                                                     // flags and applied in a single call.
                                                     // ["FreezePositionX", "FreezeRotation"] gives both
                                                     // locks together, and an empty list gives None.
                                                     RigidbodyConstraints all = RigidbodyConstraints::None;
                                                     for (RigidbodyConstraints lock : locks) all = all | lock;
                                                     b.SetConstraints(all);
                                                   })
        .Setter<CollisionDetectionMode>(
            "collisionDetectionMode",
            [](Rigidbody& b, CollisionDetectionMode mode) { b.SetCollisionDetectionMode(mode); })
        .Setter<float>(
            "drag", [](Rigidbody& b, float d) { b.SetDrag(d); }, NotNegative)
        .Setter<float>(
            "angularDrag", [](Rigidbody& b, float d) { b.SetAngularDrag(d); }, NotNegative)
        .Setter<bool>("canSleep", [](Rigidbody& b, bool can) { b.SetCanSleep(can); });
  });
  registry.Register<BoxCollider>("BoxCollider", [](Fields<BoxCollider>& f) {
    DescribeCollider(f);
    f.Setter<Vector3>("size", [](BoxCollider& c, Vector3 size) { c.SetSize(size); });
  });
  registry.Register<SphereCollider>("SphereCollider", [](Fields<SphereCollider>& f) {
    DescribeCollider(f);
    f.Setter<float>(
        "radius", [](SphereCollider& c, float r) { c.SetRadius(r); }, NotNegative);
  });
  registry.Register<CapsuleCollider>("CapsuleCollider", [](Fields<CapsuleCollider>& f) { DescribeRound(f); });
  registry.Register<CylinderCollider>("CylinderCollider", [](Fields<CylinderCollider>& f) { DescribeRound(f); });
  // No field function is passed, so the fields come from the type's own Describe.
  registry.Register<TemplateSlot>("TemplateSlot");
}

}  // namespace Engine

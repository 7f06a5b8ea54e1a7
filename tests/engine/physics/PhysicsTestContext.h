#pragma once
// Small physics scenes in game terms: a floor, boxes, the character with its stick, and time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace Engine::Testing {

inline constexpr int kGroundLayer = 8;  // where the game's data puts the ground

/// Writes down every physics event its object hears, as "enter:Other", "exit:Other",
/// "hit:Other", "apart:Other".
struct EventLog : Component, PhysicsListener {
  std::vector<std::string> lines;
  std::vector<Collision> hits;
  void OnTriggerEnter(Collider& other) override { lines.push_back("enter:" + other.gameObject().name()); }
  void OnTriggerExit(Collider& other) override { lines.push_back("exit:" + other.gameObject().name()); }
  void OnCollisionEnter(const Collision& c) override {
    lines.push_back("hit:" + c.gameObject->name());
    hits.push_back(c);
  }
  void OnCollisionExit(const Collision& c) override { lines.push_back("apart:" + c.gameObject->name()); }
};

/// The character: a capsule body (feet at the object's y - 0.9) holding a stick across, a box
/// on a child object "Stick".
struct Character {
  GameObject& root;
  Rigidbody& body;
  CapsuleCollider& capsule;
  GameObject& stick;
  BoxCollider& stickBox;
};

class PhysicsTestContext : public ::testing::Test {
 protected:
  Runtime runtime;
  PhysicsWorld& world = runtime.Module<PhysicsWorld>();

  GameObject& CreateObject(const std::string& name, Vector3 position) {
    GameObject& go = runtime.scenes().ActiveOrDefault().CreateGameObject(name);
    go.transform().SetPosition(position);
    return go;
  }

  /// A static box on the ground layer whose top is at y = 0.
  BoxCollider& CreateFloor(Vector3 size = {40.0f, 1.0f, 40.0f}, Vector3 at = {0.0f, 0.0f, 0.0f}) {
    GameObject& go = CreateObject("Floor", at + Vector3(0.0f, -size.y * 0.5f, 0.0f));
    go.SetLayer(kGroundLayer);
    return go.AddComponent<BoxCollider>(size);
  }

  /// A box; with a mass it is a simulated body, without one it is static.
  BoxCollider& CreateBox(const std::string& name, Vector3 position, Vector3 size, float mass = 0.0f) {
    GameObject& go = CreateObject(name, position);
    if (mass > 0.0f) go.AddComponent<Rigidbody>().SetMass(mass);
    return go.AddComponent<BoxCollider>(size);
  }

  BoxCollider& CreateTrigger(const std::string& name, Vector3 position, Vector3 size) {
    BoxCollider& box = CreateBox(name, position, size);
    box.SetTrigger(true);
    return box;
  }

  Character CreateCharacter(Vector3 position, float stickLength = 4.0f, Vector3 stickAt = {0.0f, 0.4f, 0.3f}) {
    GameObject& root = CreateObject("Player", position);
    auto& body = root.AddComponent<Rigidbody>();
    body.SetConstraints(RigidbodyConstraints::FreezeRotation);
    auto& capsule = root.AddComponent<CapsuleCollider>(0.3f, 1.8f);
    GameObject& stick = CreateObject("Stick", Vector3::zero);
    stick.transform().SetParent(&root.transform(), false);
    stick.transform().SetLocalPosition(stickAt);
    auto& box = stick.AddComponent<BoxCollider>(Vector3(stickLength, 0.1f, 0.1f));
    return Character{root, body, capsule, stick, box};
  }

  /// Runs the frame loop for `seconds` in frames of one fixed step each.
  void Simulate(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / 0.02f));
    for (int i = 0; i < frames; ++i) runtime.loop().Frame(0.02);
  }
};

}  // namespace Engine::Testing

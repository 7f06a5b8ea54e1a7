#include "game/player/StickFeedbackView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace Game::Player::Views {

namespace {
std::string Within(float value, float low, float high, const char* expected) {
  return std::isfinite(value) && value >= low && value <= high ? "" : expected;
}
bool Drawn() { return Engine::RenderSystem::Current().framesBuilt(); }
// Throws playing at once: cuts come one a physics step at most, each throw lasts under a second.
constexpr std::size_t kThrowsReserved = 8;
}  // namespace

std::string StickFeedbackView::PulseScaleFault(float s) { return Within(s, 1.0f, 4.0f, "a scale from 1 to 4"); }
std::string StickFeedbackView::DurationFault(float s) { return Within(s, 0.0f, 2.0f, "seconds from 0 to 2"); }
std::string StickFeedbackView::DistanceFault(float m) { return Within(m, 0.0f, 5.0f, "metres from 0 to 5"); }
std::string StickFeedbackView::SpinFault(float d) { return Within(d, -2000.0f, 2000.0f, "degrees a second, -2000 to 2000"); }

void StickFeedbackView::Describe(Engine::Fields<StickFeedbackView>& f) {
  f.Field("flash", &StickFeedbackView::flash)
      .Field("thickening", &StickFeedbackView::thickening)
      .Field("glow", &StickFeedbackView::glow)
      .Setter<float>("pulseScale", [](StickFeedbackView& v, float x) { v.pulseScale = x; }, PulseScaleFault)
      .Setter<float>("pulseDuration", [](StickFeedbackView& v, float x) { v.pulseDuration = x; }, DurationFault)
      .Setter<float>("throwDistance", [](StickFeedbackView& v, float x) { v.throwDistance = x; }, DistanceFault)
      .Setter<float>("throwHeight", [](StickFeedbackView& v, float x) { v.throwHeight = x; }, DistanceFault)
      .Setter<float>("throwDuration", [](StickFeedbackView& v, float x) { v.throwDuration = x; }, DurationFault)
      .Setter<float>("throwSpin", [](StickFeedbackView& v, float x) { v.throwSpin = x; }, SpinFault);
}

void StickFeedbackView::Awake() {
  if (Engine::Transform* look = thickening.Get()) thickness_ = look->localScale();
  if (Engine::Transform* shine = glow.Get()) {
    glowScale_ = shine->localScale();
    shine->gameObject().SetActive(false);
  }
  throws_.reserve(kThrowsReserved);
}

void StickFeedbackView::Cut(Engine::GameObject* piece, Engine::Vector3 end, float direction) {
  if (!Drawn()) return;
  if (const Engine::TemplateDef* burst = flash.get()) Engine::Instantiate(*burst, end, Engine::Quaternion::identity);
  if (!piece || piece->transform().childCount() == 0 || throwDuration <= 0.0f) return;
  // The piece's look leaves its body, which falls unseen as before: the arc is the look's own.
  Engine::Transform& body = piece->transform();
  Engine::Transform& look = *body.GetChild(0);
  // Its true size along its own axes (a turned child of a stretched body: lossyScale would not do).
  const Engine::Quaternion turn = look.localRotation();
  const Engine::Vector3 s = look.localScale();
  const Engine::Vector3 size(body.TransformVector(turn * Engine::Vector3(s.x, 0, 0)).magnitude(),
                             body.TransformVector(turn * Engine::Vector3(0, s.y, 0)).magnitude(),
                             body.TransformVector(turn * Engine::Vector3(0, 0, s.z)).magnitude());
  look.SetParent(nullptr, true);
  look.SetLocalScale(size);
  Engine::Destroy(&look.gameObject(), throwDuration);
  // From the stick's own depth: the piece's body lies at the wall's face, half inside the wall.
  Engine::Vector3 from = look.position();
  from.z = end.z;
  look.SetPosition(from);
  throws_.push_back({Engine::Handle<Engine::Transform>(look), from, size, direction, 0.0f});
}

void StickFeedbackView::Pulse() {
  if (!Drawn() || pulseDuration <= 0.0f) return;
  pulseElapsed_ = 0.0f;
  if (Engine::Transform* shine = glow.Get()) shine->gameObject().SetActive(true);
  PosePulse();
}

void StickFeedbackView::Update() {
  if (!Playing()) return;
  const float dt = Engine::Time::deltaTime();
  if (pulseElapsed_ < pulseDuration) {
    pulseElapsed_ += dt;
    PosePulse();
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < throws_.size(); ++i) {
    Throw& t = throws_[i];
    t.elapsed += dt;
    if (!t.look || t.elapsed >= throwDuration) continue;  // gone or over (it destroys itself)
    PoseThrow(t);
    throws_[kept++] = t;
  }
  throws_.resize(kept);
}

// Swollen at once, easing back to the usual thickness; the glow fades with it.
void StickFeedbackView::PosePulse() {
  const float t = std::min(1.0f, pulseElapsed_ / pulseDuration);
  const float left = (1.0f - t) * (1.0f - t);
  const float k = 1.0f + (pulseScale - 1.0f) * left;
  if (Engine::Transform* look = thickening.Get())
    look->SetLocalScale(Engine::Vector3(thickness_.x * k, thickness_.y, thickness_.z * k));
  if (Engine::Transform* shine = glow.Get()) {
    shine->SetLocalScale(Engine::Vector3(glowScale_.x * k, glowScale_.y, glowScale_.z * k));
    if (t >= 1.0f) shine->gameObject().SetActive(false);
  }
}

// Out and up in an arc, down past where it started, tumbling away from the runner and shrinking
// in its last third.
void StickFeedbackView::PoseThrow(Throw& t) {
  Engine::Transform& look = *t.look;
  const float u = std::min(1.0f, t.elapsed / throwDuration);
  const float arc = throwHeight * 4.0f * u * (1.0f - u) - throwHeight * u * u;
  look.SetPosition(t.from + Engine::Vector3(t.direction * throwDistance * u, arc, 0.0f));
  const float angle = -t.direction * throwSpin * Engine::Time::deltaTime();
  look.SetRotation(Engine::Quaternion::AngleAxis(angle, Engine::Vector3::forward) * look.rotation());
  const float shrink = u < 2.0f / 3.0f ? 1.0f : 3.0f * (1.0f - u);
  look.SetLocalScale(t.scale * std::max(shrink, 1e-3f));
}

}  // namespace Game::Player::Views

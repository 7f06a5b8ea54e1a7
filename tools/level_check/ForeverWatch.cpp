/*
 * Follows one run frame by frame and records the first sign that the level will not end. Observe
 * hooks itself to a level it has not seen, waits for the runner to leave Idle, then checks three
 * clocks in order: finish, death, stall. A finish or a death returns early, so a runner standing
 * still for a good reason is not taken for a stalled one.
 */
#include "ForeverWatch.h"

#include <cstdio>
#include <utility>

#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/scales/ScalesController.h"
#include "game/session/LevelController.h"
#include "game/session/LevelView.h"
#include "game/track/FinishZone.h"

namespace Tools {
namespace {

using Game::Enums::PlayerBehaviourType;

std::string Format(const char* format, double value) {
  char text[160];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

void ForeverWatch::Watch(Game::Levels::LevelController& level) {
  watched_ = &level;
  ended_ = started_ = false;
  diedAt_.reset();
  finishedAt_.reset();
  death_.clear();
  // The handlers hold `this`, so the watch must stay in place for as long as the level can fire
  // them.
  level.OnComplete.Join([this](Game::Level::LevelFinishData) { ended_ = true; });
  level.OnFail.Join([this](Game::Level::LevelFinishData) { ended_ = true; });
  if (auto* view = level.levelView())
    noFinish_ = view->gameObject().GetComponentsInChildren<Game::Level::Zones::FinishZone>().empty();
}

void ForeverWatch::Found(std::string what, double now) {
  // Later findings are dropped. `now` is turned into time since the runner started.
  if (!finding_) finding_ = Finding{std::move(what), now - startedAt_};
}

void ForeverWatch::Observe(Game::Levels::LevelController* level, double now) {
  if (!level || finding_) return;
  if (level != watched_) Watch(*level);
  auto* player = level->playerController();
  auto* view = player ? player->View() : nullptr;
  if (ended_ || !view) return;
  const PlayerBehaviourType state = player->CurrentBehaviourType();
  const float z = view->gameObject().transform().position().z;
  if (!started_) {
    if (state == PlayerBehaviourType::Idle) return;  // waiting for the press
    started_ = true;
    startedAt_ = now;
    // The stall clock starts from here, so time spent waiting for the press does not count.
    bestZ_ = z;
    advancedAt_ = now;
  }
  const auto* scales = level->levelView() ? level->levelView()->ScalesController.Get() : nullptr;
  if (scales && scales->Started() && !finishedAt_) finishedAt_ = now;
  if (finishedAt_) {
    if (now - *finishedAt_ > kScalesSeconds)
      Found(Format("the scales never settle: the finish was reached at %.1f s and the level is not won",
                   *finishedAt_ - startedAt_),
            now);
    return;
  }
  if (state == PlayerBehaviourType::Death || state == PlayerBehaviourType::FalingDeath) {
    // Only the first frame of the death sets the clock; setting it each frame would keep the limit
    // from being reached.
    if (!diedAt_) {
      diedAt_ = now;
      death_ = Format(state == PlayerBehaviourType::Death ? "struck down at z %.1f" : "fell at z %.1f", z);
    }
    if (now - *diedAt_ > kDeathSeconds)
      Found(Format("the runner died at %.1f s and the level is never lost", *diedAt_ - startedAt_), now);
    return;
  }
  diedAt_.reset();
  // Measured from the furthest point, so running back and forth is no advance. Slow progress adds
  // up: from 20.00, z 20.04 leaves the mark alone and 20.06 then moves it.
  if (z > bestZ_ + kMinAdvance) {
    bestZ_ = z;
    advancedAt_ = now;
  } else if (now - advancedAt_ > kStallSeconds) {
    Found(Format("the runner stops advancing at z %.1f", bestZ_) + Format(" (since %.1f s)", advancedAt_ - startedAt_),
          now);
  }
}

}  // namespace Tools

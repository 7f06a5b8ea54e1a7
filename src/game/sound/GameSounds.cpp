/*
 * Turns events and polled game state into clips played on the runtime's audio back end. Initialize
 * loads the clips, joins the events and applies the current switch, which starts the music;
 * Dispose leaves the events and stops playback. Clicks, coins, stick changes, wins and losses
 * arrive as callbacks, while Tick compares the runner's behaviour and the scales' coin count with
 * the values last seen. The switch decides only whether a sound is played: counters and timestamps
 * move on while it is off.
 */
#include "game/sound/GameSounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/PcmClip.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/ResourceStore.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiSystem.h"
#include "game/player/PlayerController.h"
#include "game/player/StickController.h"
#include "game/session/GameController.h"
#include "game/session/LevelController.h"
#include "game/session/LevelView.h"
#include "game/sound/SoundController.h"
#include "game/sound/SoundSettings.h"
#include "ui/widgets/CoinWidgetProvider.h"

namespace Game::Sound {

using Game::Enums::PlayerBehaviourType;

GameSounds::GameSounds(Settings::SoundSettings& settings, SoundController& soundSwitch, Level::GameController& session,
                       UI::Widgets::CoinWidgetProvider& coins, Engine::ResourceStore& store)
    : settings_(settings), switch_(soundSwitch), session_(session), coins_(coins), store_(store) {
  // Makes clip() return kNoAudioClip for every moment until LoadClips has run.
  clips_.fill(Engine::kNoAudioClip);
}

// The order matters: loading needs player_, and OnSwitch needs the music clip.
// SoundController::Initialize has to come earlier still, because it sets the switch without
// raising OnChanged.
void GameSounds::Initialize() {
  player_ = &Engine::AudioOutput::BackEnd();
  LoadClips();
  Listen();
  initialized_ = true;
  OnSwitch(switch_.IsSoundEnabled());
}

void GameSounds::LoadClips() {
  // The order must match the Moment enum, since m indexes this list, clips_ and volumes_ alike.
  // ScalesCount is not a Moment and is loaded separately below.
  const Settings::SoundClip* moments[kMoments] = {&settings_.Press, &settings_.Pickup, &settings_.Cut,
                                                  &settings_.Coin,  &settings_.Vault,  &settings_.Victory,
                                                  &settings_.Loss,  &settings_.Music};
  for (int m = 0; m < kMoments; ++m) {
    clips_[static_cast<std::size_t>(m)] = Load(*moments[m], 1.0f);
    volumes_[static_cast<std::size_t>(m)] = moments[m]->Volume;
  }
  // One decoded count, resampled once per step: a voice has no pitch of its own.
  std::shared_ptr<Engine::PcmClip> count;
  const Engine::AudioClipId first = Load(settings_.ScalesCount, 1.0f, &count);
  if (first != Engine::kNoAudioClip) {
    countSteps_.push_back(first);
    // Step n has the pitch ScalesPitchStep to the power n: with 1.06 and 8 steps that is 1, 1.06,
    // 1.1236 and so on up to about 1.50.
    for (int step = 1; step < settings_.ScalesPitchSteps; ++step)
      countSteps_.push_back(player_->AddClip(*count, std::pow(settings_.ScalesPitchStep, static_cast<float>(step))));
  }
}

void GameSounds::Listen() {
  // Dispose nulls the inner pointer and destruction releases it, so callbacks test both before
  // they use the object.
  std::weak_ptr<GameSounds*> self = self_;
  clickId_ = Engine::Runtime::Current().Module<Engine::Ui::UiSystem>().router().onClick.Join([self] {
    if (auto host = self.lock(); host && *host) (*host)->Play(Press);
  });
  coinId_ = coins_.OnCoinSpawn.Join([self](Engine::Vector3, const std::function<void()>&) {
    if (auto host = self.lock(); host && *host) (*host)->OnCoinSpawn();
  });
  // This observer and the three session ones below hold a plain this, so Dispose must remove them
  // before the object goes away.
  switchId_ = switch_.OnChanged.Join([this](bool enabled) { OnSwitch(enabled); });
  session_.OnStartLevel.Join(this, &GameSounds::OnStartLevel);
  session_.OnVictoryLevel.Join(this, &GameSounds::OnVictoryLevel);
  session_.OnLoseLevel.Join(this, &GameSounds::OnLoseLevel);
}

void GameSounds::Dispose() {
  // Returns at once unless Initialize has finished, so a second call does nothing.
  if (!initialized_) return;
  if (Engine::Runtime::HasCurrent())
    if (auto* ui = Engine::Runtime::Current().FindModule<Engine::Ui::UiSystem>()) ui->router().onClick.Leave(clickId_);
  coins_.OnCoinSpawn.Leave(coinId_);
  switch_.OnChanged.Leave(switchId_);
  session_.OnStartLevel.Leave(this, &GameSounds::OnStartLevel);
  session_.OnVictoryLevel.Leave(this, &GameSounds::OnVictoryLevel);
  session_.OnLoseLevel.Leave(this, &GameSounds::OnLoseLevel);
  // The back end outlives the scene, so the music would play on if it were not stopped here.
  player_->StopAll();
  *self_ = nullptr;
  initialized_ = false;
}

// An empty clip name means silence by choice and is not logged; a failed decode was already logged
// by Decode. keep is written only on success.
Engine::AudioClipId GameSounds::Load(const Settings::SoundClip& clip, float pitch, std::shared_ptr<Engine::PcmClip>* keep) {
  if (clip.Clip.empty()) return Engine::kNoAudioClip;
  std::shared_ptr<Engine::PcmClip> pcm = Decode(clip.Clip);
  if (!pcm) return Engine::kNoAudioClip;
  if (keep) *keep = pcm;
  return player_->AddClip(*pcm, pitch);
}

std::shared_ptr<Engine::PcmClip> GameSounds::Decode(const std::string& file) {
  const Engine::IAssetFiles& files = store_.files();
  try {
    // The one extra byte lets a file over the limit be told from one exactly at it.
    std::optional<std::string> bytes = files.ReadAtMost(file, Engine::WavReader::kMaxBytes + 1);
    // Caught just below, so a missing file ends like an unreadable one: a warning and a null
    // result.
    if (!bytes) throw Engine::Error("there is no such file in " + files.Describe());
    return std::make_shared<Engine::PcmClip>(Engine::WavReader::Read(*bytes));
  } catch (const Engine::Error& e) {
    Engine::Log::Warning("sound", "The sound \"" + file + "\" cannot be played (" + e.what() + "); it stays silent");
    return nullptr;
  }
}

void GameSounds::Play(Moment moment) {
  if (!switch_.IsSoundEnabled()) return;
  player_->Play(clips_[static_cast<std::size_t>(moment)], volumes_[static_cast<std::size_t>(moment)]);
}

void GameSounds::OnSwitch(bool enabled) {
  player_->StopAll();
  countPlayed_ = countHeard_;  // a count under way is not taken up again
  if (enabled) player_->PlayMusic(clips_[Music], volumes_[Music]);
}

void GameSounds::OnStartLevel() {
  auto* level = session_.levelController();
  auto* player = level ? level->playerController() : nullptr;
  auto* stick = player ? player->Stick() : nullptr;
  // The baseline for Tick: a runner already vaulting when the level starts is not heard as a new
  // vault.
  lastBehaviour_ = player ? player->CurrentBehaviourType() : PlayerBehaviourType::Idle;
  // A new level's stick may sit at the address the last one had; its view is a new object.
  auto* view = player ? player->View() : nullptr;
  // A view seen before already has its stick observer; joining again would play each pickup and
  // cut twice.
  if (!stick || (view && watchedView_ == view)) return;
  watchedView_ = view;
  stick->OnScaleChanged.Join([self = std::weak_ptr<GameSounds*>(self_)](float change) {
    if (auto host = self.lock(); host && *host) (*host)->OnStickScaleChanged(change);
  });
}

void GameSounds::OnVictoryLevel() { Play(Victory); }

void GameSounds::OnLoseLevel() { Play(Loss); }

void GameSounds::OnStickScaleChanged(float change) {
  if (change > 0.0f) {
    Play(Pickup);
    return;
  }
  // A wall cuts the stick step after step while the stick runs into it.
  const float now = Engine::Time::time();
  // Measured from the last cut, heard or not: with a 0.3 s limit, cuts at 1.0, 1.2 and 1.4 s sound
  // once, and one at 1.8 s sounds again.
  if (change < 0.0f && now - lastCut_ >= kOneWallSeconds) Play(Cut);
  if (change < 0.0f) lastCut_ = now;
}

void GameSounds::OnCoinSpawn() {
  const float now = Engine::Time::time();
  if (now - lastCoin_ >= kCoinGapSeconds) Play(Coin);
  // Coins that made no chime move the time too, so a dense row chimes once until a gap of
  // kCoinGapSeconds opens.
  lastCoin_ = now;
}

void GameSounds::Tick() {
  auto* level = session_.levelController();
  if (auto* player = level ? level->playerController() : nullptr) {
    const PlayerBehaviourType now = player->CurrentBehaviourType();
    // Only the change into JumpUsingStick plays, not each frame spent in it.
    if (now == PlayerBehaviourType::JumpUsingStick && lastBehaviour_ != PlayerBehaviourType::JumpUsingStick) Play(Vault);
    lastBehaviour_ = now;
  }
  WatchScales();
}

// Plays the scales' coins as a queue, at most one per Tick: countHeard_ is how many have landed,
// countPlayed_ how many are dealt with. Three coins landing together at 5.0 s with a 0.08 s
// interval sound at about 5.0, 5.08 and 5.16 s.
void GameSounds::WatchScales() {
  auto* level = session_.levelController();
  auto* view = level ? level->levelView() : nullptr;
  Scales::ScalesController* scales = view ? view->ScalesController.Get() : nullptr;
  if (!scales) return;
  if (scales_ != scales) {  // another level's scales
    scales_ = scales;
    countHeard_ = countPlayed_ = 0;
  }
  const float now = Engine::Time::time();
  if (scales->CoinsCount() > countHeard_) {
    // Only an empty queue restarts the clock; coins that join a running count wait their turn.
    if (countPlayed_ == countHeard_) nextCountAt_ = now;  // the first coin at once
    countHeard_ = scales->CoinsCount();
  }
  if (countPlayed_ >= countHeard_ || now < nextCountAt_) return;
  if (switch_.IsSoundEnabled() && !countSteps_.empty()) {
    // Beyond the last step its clip repeats: with 8 steps, the eighth coin and the ninth both use
    // index 7.
    const auto step = static_cast<std::size_t>(std::min<int>(countPlayed_, static_cast<int>(countSteps_.size()) - 1));
    player_->Play(countSteps_[step], settings_.ScalesCount.Volume);
  }
  // Advances even when nothing was played, so coins counted in silence are not caught up later.
  ++countPlayed_;
  nextCountAt_ = now + settings_.ScalesCountInterval;
}

}  // namespace Game::Sound

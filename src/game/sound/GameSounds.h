#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/IAudioPlayer.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/scene/Handle.h"
#include "game/player/PlayerBehaviourType.h"
#include "game/player/PlayerView.h"
#include "game/scales/ScalesController.h"

namespace Engine {
class ResourceStore;
struct PcmClip;
}  // namespace Engine
namespace Game::Level {
class GameController;
}
namespace Game::Settings {
struct SoundClip;
struct SoundSettings;
}  // namespace Game::Settings
namespace UI::Widgets {
class CoinWidgetProvider;
}

namespace Game::Sound {

class SoundController;

/// The game's sounds: it loads the clips SoundSettings names into the runtime's audio back end
/// once, starts the music, and plays the sound of each moment of play as it happens: a click
/// on any control, a pickup and a cut of the stick (cuts close together are one wall), a coin
/// taken, the start of a vault, every coin the finish scales count (one after another, each a
/// step higher), a won and a lost level. With the sound switch off it plays nothing and the
/// music stops; switched on again, the music starts over. A clip that cannot be read is logged
/// once and that moment stays silent. It only listens: nothing of the game waits for it.
/// Frame thread.
class GameSounds final : public Engine::Di::IInitializable, public Engine::Di::IDisposable, public Engine::Di::ITickable {
 public:
  using Inject = Engine::Di::Deps<Settings::SoundSettings&, SoundController&, Level::GameController&,
                                  UI::Widgets::CoinWidgetProvider&, Engine::ResourceStore&>;
  GameSounds(Settings::SoundSettings& settings, SoundController& soundSwitch, Level::GameController& session,
             UI::Widgets::CoinWidgetProvider& coins, Engine::ResourceStore& store);

  void Initialize() override;
  void Dispose() override;
  /// Watches the runner for a vault and the scales for their count, and plays the count's steps.
  void Tick() override;

  /// Cuts closer together than this (game seconds) come from one wall.
  static constexpr float kOneWallSeconds = 0.3f;
  /// Coins taken closer together than this (game seconds) chime once.
  static constexpr float kCoinGapSeconds = 0.04f;

  enum Moment { Press, Pickup, Cut, Coin, Vault, Victory, Loss, Music, kMoments };
  // Read access for tests: the back end's clip of each moment (kNoAudioClip when it could not
  // be loaded) and the scales' count at each pitch, lowest first.
  Engine::AudioClipId clip(Moment moment) const { return clips_[static_cast<std::size_t>(moment)]; }
  const std::vector<Engine::AudioClipId>& countSteps() const { return countSteps_; }

 private:

  void LoadClips();
  /// Joins the moments of play: clicks, coins, the switch and the session's events.
  void Listen();
  Engine::AudioClipId Load(const Settings::SoundClip& clip, float pitch, std::shared_ptr<Engine::PcmClip>* keep = nullptr);
  std::shared_ptr<Engine::PcmClip> Decode(const std::string& file);
  void Play(Moment moment);
  void OnSwitch(bool enabled);
  void OnStartLevel();
  void OnVictoryLevel();
  void OnLoseLevel();
  void OnStickScaleChanged(float change);
  void OnCoinSpawn();
  void WatchScales();

  Settings::SoundSettings& settings_;
  SoundController& switch_;
  Level::GameController& session_;
  UI::Widgets::CoinWidgetProvider& coins_;
  Engine::ResourceStore& store_;
  Engine::IAudioPlayer* player_ = nullptr;  // the runtime's back end, which outlives the scenes

  std::array<Engine::AudioClipId, kMoments> clips_{};
  std::array<float, kMoments> volumes_{};
  std::vector<Engine::AudioClipId> countSteps_;  // the count's clip at each pitch, lowest first

  // Lets the callbacks of a level or a router that outlive this object find it gone.
  std::shared_ptr<GameSounds*> self_ = std::make_shared<GameSounds*>(this);
  Engine::EventId clickId_ = 0, coinId_ = 0, switchId_ = 0;
  Engine::Handle<Game::Player::Views::PlayerView> watchedView_;  // the level whose stick is heard
  Game::Enums::PlayerBehaviourType lastBehaviour_ = Game::Enums::PlayerBehaviourType::Idle;
  float lastCut_ = -1000.0f;
  float lastCoin_ = -1000.0f;
  // The scales' count: coins heard so far on the scales watched, steps still to play and when.
  Engine::Handle<Game::Scales::ScalesController> scales_;
  int countHeard_ = 0;
  int countPlayed_ = 0;
  float nextCountAt_ = 0.0f;
  bool initialized_ = false;
};

}  // namespace Game::Sound

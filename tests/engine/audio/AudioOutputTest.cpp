// The runtime's audio back end: silent until a run with a device installs its own, and the
// silent one counts what the game asked of it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SilentAudioPlayer.h"
#include "engine/scene/Runtime.h"

namespace {

using Engine::AudioOutput;
using Engine::SilentAudioPlayer;

// The back end belongs to the runtime whose Scope is current, so the same static calls reach
// different players as scopes change. Swapping one in hands the old one back to the caller.
TEST(AudioOutput, EachRuntimeStartsSilentAndKeepsTheBackEndInstalledOnIt) {
  Engine::Runtime first;
  Engine::Runtime::Scope inFirst(first);
  ASSERT_NE(dynamic_cast<SilentAudioPlayer*>(&AudioOutput::BackEnd()), nullptr);
  auto mine = std::make_shared<SilentAudioPlayer>();
  AudioOutput::SetBackEnd(mine);
  EXPECT_EQ(&AudioOutput::BackEnd(), mine.get());
  {
    Engine::Runtime second;
    Engine::Runtime::Scope inSecond(second);
    // mine is still held here, so its address cannot be reused and unequal addresses really mean
    // two players.
    EXPECT_NE(&AudioOutput::BackEnd(), mine.get()) << "another runtime has its own";
  }
  // Makes first current by name, so the checks below do not rest on what the end of inSecond's
  // scope left behind.
  Engine::Runtime::Scope again(first);
  EXPECT_EQ(AudioOutput::SetBackEnd(nullptr), mine) << "handed back";
  EXPECT_NE(&AudioOutput::BackEnd(), mine.get());
  EXPECT_NE(dynamic_cast<SilentAudioPlayer*>(&AudioOutput::BackEnd()), nullptr) << "null puts a silent one back";
}

// A clip id of none, or one the player never gave out, must be dropped without being counted: the
// total stays 1 + 2 = 3 after five calls to Play.
TEST(SilentAudioPlayer, CountsEffectsPerClipKeepsTheMusicAndIgnoresClipsItDoesNotHold) {
  SilentAudioPlayer player;
  const Engine::PcmClip clip{22050, 1, {0, 1, 0}};
  const Engine::AudioClipId a = player.AddClip(clip);
  const Engine::AudioClipId b = player.AddClip(clip, 1.5f);
  player.Play(a, 1.0f);
  player.Play(b, 0.5f);
  player.Play(b, 0.5f);
  player.Play(Engine::kNoAudioClip, 1.0f);
  player.Play(99, 1.0f);
  EXPECT_EQ(player.Plays(a), 1);
  EXPECT_EQ(player.Plays(b), 2);
  EXPECT_EQ(player.TotalPlays(), 3);
  EXPECT_FLOAT_EQ(player.Pitch(b), 1.5f);

  player.PlayMusic(a, 0.3f);
  EXPECT_EQ(player.music(), a);
  player.StopAll();
  EXPECT_EQ(player.music(), Engine::kNoAudioClip);
  // Asking for no clip as music is accepted and leaves the player without music.
  player.PlayMusic(Engine::kNoAudioClip, 0.3f);
  EXPECT_EQ(player.music(), Engine::kNoAudioClip);
}

}  // namespace

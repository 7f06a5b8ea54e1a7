#pragma once
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/data/AssetRef.h"
#include "engine/data/DataNode.h"
#include "engine/data/Fields.h"
#include "engine/data/TemplateDef.h"

namespace Game::Settings {

/// Tuning of the character, its stick, the vault and the camera distance (designer data,
/// "PlayerSettings"). The values here are those the record holds before its file is applied.
struct PlayerSettings {
  float MaxAbsSideVelocity = 60.0f;     // bound of the sideways speed; also the range of "RunBlend"
  float MaxAbsForwardVelocity = 80.0f;  // bound of the forward speed
  float SideSpeed = 1.5f;               // sideways speed per unit of finger movement
  float ForwardSpeed = 5.0f;            // forward running speed
  float CentralizeLerp = 2.0f;          // rate at which the stick slides back under the hands
  float DelayBeforCentralize = 1.0f;    // real seconds after a cut before the stick re-centres
  float CameraDeadScale = 12.0f;        // stick length up to which the camera keeps its distance
  float CameraOffsetPerScaleUnit = 0.0f;  // camera pull-back per unit of stick growth
  float RoofJumpForce = 20.0f;          // upward impulse of a roof-jump zone
  float JumpDuration = 20.0f;           // seconds over which the vault's curve is run through
  Engine::AnimationCurve StickJumpCurve;  // vault rotation over normalised time; 1 means 270 degrees
  Engine::AssetRef<const Engine::TemplateDef> PlayerPrefab;   // the character, a PlayerView at its root
  Engine::AssetRef<const Engine::TemplateDef> DropStickPref;  // the falling piece of a cut stick

  static void Describe(Engine::Fields<PlayerSettings>& f) {
    f.Field("MaxAbsSideVelocity", &PlayerSettings::MaxAbsSideVelocity)
        .Field("MaxAbsForwardVelocity", &PlayerSettings::MaxAbsForwardVelocity)
        .Field("SideSpeed", &PlayerSettings::SideSpeed)
        .Field("ForwardSpeed", &PlayerSettings::ForwardSpeed)
        .Field("CentralizeLerp", &PlayerSettings::CentralizeLerp)
        .Field("DelayBeforCentralize", &PlayerSettings::DelayBeforCentralize)
        .Field("CameraDeadScale", &PlayerSettings::CameraDeadScale)
        .Field("CameraOffsetPerScaleUnit", &PlayerSettings::CameraOffsetPerScaleUnit)
        .Field("RoofJumpForce", &PlayerSettings::RoofJumpForce)
        // A vault runs until the runner lands: a duration or a curve that never brings the runner
        // down would leave every level with a vault in it unending.
        .Setter<float>(
            "JumpDuration", [](PlayerSettings& s, float value) { s.JumpDuration = value; }, JumpDurationFault)
        .Setter<Engine::AnimationCurve>(
            "StickJumpCurve",
            [](PlayerSettings& s, const Engine::AnimationCurve& curve) { s.StickJumpCurve = curve; },
            StickJumpCurveFault)
        .Field("PlayerPrefab", &PlayerSettings::PlayerPrefab)
        .Field("DropStickPref", &PlayerSettings::DropStickPref);
  }
  /// Refuses a file that leaves the vault's curve out: the record's own curve has no keys.
  static void Check(const PlayerSettings& record, const Engine::DataNode& root);

  /// What a vault's duration must be ("" when `seconds` will do): more than 0, at most a minute.
  static std::string JumpDurationFault(float seconds);
  /// What the vault's curve must be ("" when `curve` will do): keys with finite numbers, reaching
  /// normalised time 1, ending higher than it starts (so the stick turns the runner forward).
  static std::string StickJumpCurveFault(const Engine::AnimationCurve& curve);
};

}  // namespace Game::Settings

#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/data/AssetRef.h"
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
        .Field("JumpDuration", &PlayerSettings::JumpDuration)
        .Field("StickJumpCurve", &PlayerSettings::StickJumpCurve)
        .Field("PlayerPrefab", &PlayerSettings::PlayerPrefab)
        .Field("DropStickPref", &PlayerSettings::DropStickPref);
  }
};

}  // namespace Game::Settings

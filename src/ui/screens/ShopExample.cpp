/*
 * Shows the shop view at the start, then draws an ImGui overlay each frame that changes the wallet
 * and reads it back. Construct must come before AddCoins or AddKeys, which use the profile
 * unchecked; Update tests it.
 */
#include "ui/screens/ShopExample.h"

#include <string>

#include <imgui.h>

#include "shared/profile/Currencies.h"

namespace UI::Windows {

using QuorlinCommon::UserProfile::Currencies;

void ShopExample::Construct(QuorlinCommon::UserProfile::BaseUserProfileModel& profile) { profile_ = &profile; }

void ShopExample::Start() {
  if (auto* v = view.Get()) v->Show();
}

void ShopExample::AddCoins(double amount) { profile_->TryUpdateWallet(Currencies::COINS, amount); }
void ShopExample::AddKeys(double amount) { profile_->TryUpdateWallet(Currencies::KEYS, amount); }

void ShopExample::Update() {
  // Only a program that runs a GUI frame (the window run of an example scene) has a context.
  if (profile_ && ImGui::GetCurrentContext() != nullptr) DrawOverlay();
}

void ShopExample::DrawOverlay() {
  // Applies only when ImGui has no stored position for the window, so a dragged window stays where
  // it was put.
  ImGui::SetNextWindowPos(ImVec2(16.0f, 260.0f), ImGuiCond_FirstUseEver);
  ImGui::Begin(WINDOW_TITLE, nullptr, ImGuiWindowFlags_AlwaysAutoResize);
  if (ImGui::Button("+100 coins")) AddCoins(100);
  ImGui::SameLine();
  if (ImGui::Button("+1 key")) AddKeys(1);
  // Read after the buttons, so a credit can show in the same frame. The cast drops fractions: 12.9
  // reads as 12.
  const std::string wallet = "Coins : " + std::to_string(static_cast<long long>(profile_->GetCurrencyCount(Currencies::COINS))) +
                             "  Keys : " + std::to_string(static_cast<long long>(profile_->GetCurrencyCount(Currencies::KEYS)));
  ImGui::TextUnformatted(wallet.c_str());
  // ImGui needs End for every Begin, whatever Begin returned.
  ImGui::End();
}

}  // namespace UI::Windows

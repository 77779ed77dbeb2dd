#pragma once
// The registration of each account window's view, gathered by RegisterAccountViews.

namespace kal {

// The web buttons' addresses unless "\INIT\ConfigKV.DAT" [WEB] SITIO / DONACIONES say otherwise.
inline constexpr const char* kDefaultSiteAddress = "https://kalvoria.example/";
inline constexpr const char* kDefaultDonationsAddress = "https://kalvoria.example/donaciones";

void RegisterConnectView();
void RegisterNewAccountView();
void RegisterAccountWindowView();
void RegisterCharacterCreationView();
void RegisterSecretChangeViews();
void RegisterHeadChoiceView();

}  // namespace kal

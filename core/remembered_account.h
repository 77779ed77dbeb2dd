#pragma once
// The account the connect window remembers between runs, kept in "\RECURSOS\DATOS.KV"
// (section "ACCOUNT": "NAME", "PASSWD", "STATE"). The password is never written in the
// clear: "PASSWD" holds it sealed with AES-256-GCM under a random key of this user, kept
// in a file only he can read ($XDG_CONFIG_HOME/kalvoria/account.key). A clear password
// left by an older client is still read, and sealed at the next save.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kal {

inline constexpr const char* kRememberedAccountFile = "\\RECURSOS\\DATOS.KV";

struct RememberedAccount {
  std::string Name;
  std::string Password;
  uint8_t State = 0;  // 1 = remembered
};

// What the file remembers; nothing remembered when the file is missing, its "STATE" is
// not a number, or the sealed password cannot be opened.
RememberedAccount ReadRememberedAccount();

// Ticked: remembers name and password; unticked: writes "0" into the three keys.
// False when nothing could be written (the caller carries on regardless).
bool SaveRememberedAccount(bool remember, std::string_view name, std::string_view password);

// Where the per-user key lives.
std::filesystem::path RememberedAccountKeyFile();

}  // namespace kal

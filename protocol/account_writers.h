#pragma once
// Writers of the account messages. Their fields are secrets: nothing here logs them.
#include <cstdint>
#include <string_view>

namespace kal {

void WriteCreateAccount(std::string_view name, std::string_view password, std::string_view pin,
                        std::string_view email);
void WriteLoginAccount(std::string_view name, std::string_view password);
void WriteLoginChar(std::string_view name, std::string_view password, std::string_view characterName);
void WriteCreateChar(std::string_view name, std::string_view password, std::string_view characterName,
                     uint8_t charClass, uint8_t race, uint8_t gender);
// slot: the character's position 1..8 in the account's list.
void WriteRemoveChar(std::string_view name, std::string_view password, uint8_t slot);
void WriteRecoverAccount(std::string_view name, std::string_view pin, std::string_view email);
void WriteChangePasswdAccount(std::string_view name, std::string_view pin, std::string_view email,
                              std::string_view password, std::string_view newPassword);

void WriteDiceRoll();
void WritePasswordChange(std::string_view current, std::string_view newPassword);
void WritePinChange(std::string_view current, std::string_view newPin);

}  // namespace kal

// Message 123 and the other account messages: log in, create, recover, change secrets,
// roll the dice, create, remove and enter characters.
#include <algorithm>
#include "server/server_log.h"

#include "core/game_tables_fixed.h"
#include "net/messages/server_chat.h"
#include "net/messages/server_player.h"
#include "net/messages/server_session.h"
#include "server/character_rules.h"
#include "server/game_server.h"
#include "server/decode_whole.h"
#include "server/item_rules.h"
#include "server/name_rules.h"
#include "server/password_hash.h"

namespace kal::server {

namespace {

const char* kBadLogin = "Nombre de cuenta o contraseña incorrectos.";

}  // namespace

void GameServer::HandleAccount(Client& c, const uint8_t* data, size_t size) {
  // This reader is used only to peek at the common header; each branch decodes the whole message
  // again from the start.
  WireReader peek(data, size);
  const AccountOperationHeader header = DecodeMessage<AccountOperationHeader>(peek);
  // Any version mismatch sends the error and marks the connection to close.
  if (header.Major != kClientVersionMajor || header.Minor != kClientVersionMinor ||
      header.Revision != kClientVersionRevision) {
    SendError(c, "Esta versión del juego es obsoleta, descarga la última versión.");
    c.Closing = true;
    return;
  }
  // Once the client has a character in the world, account operations are dropped without a reply.
  if (c.CharIndex != 0) return;  // account operations end at the world's door
  const std::string& op = header.Operation;
  if (op == CreateAccountFields::kOperation) return CreateAccount(c, DecodeWhole<ClientCreateAccount>(data, size));
  if (op == LoginAccountFields::kOperation) {
    auto m = DecodeWhole<ClientLoginAccount>(data, size);
    if (!CheckAccount(c, m.Name, m.Password)) return;
    // CheckAccount returns true only after finding the row, so the lookup here finds the same
    // account.
    return SendCharacterList(c, store_.FindAccount(m.Name)->Id);
  }
  if (op == LoginCharFields::kOperation) return LoginCharacter(c, DecodeWhole<ClientLoginChar>(data, size));
  if (op == CreateCharFields::kOperation) return CreateCharacter(c, DecodeWhole<ClientCreateChar>(data, size));
  if (op == RemoveCharFields::kOperation) return RemoveCharacter(c, DecodeWhole<ClientRemoveChar>(data, size));
  if (op == RecoverAccountFields::kOperation) return RecoverAccount(c, DecodeWhole<ClientRecoverAccount>(data, size));
  if (op == ChangePasswdAccountFields::kOperation) {
    return ChangePassword(c, DecodeWhole<ClientChangePasswdAccount>(data, size));
  }
  // Unknown operation names throw instead of being ignored.
  throw BadMessage("Operación desconocida");
}

void GameServer::LoginRefused(Client& c, const std::string& account) {
  // The throttle is keyed by both account name and address and returns the delay to apply.
  const uint32_t delay = throttle_.Failed(account, c.Address, now_);
  // The refusal goes out only after the delay; the client's further messages wait too.
  std::vector<uint8_t> pending;
  // Output already queued stays ahead of the error: if Out held A, DelayedOut becomes A followed
  // by the error, and Out is left empty until ReleaseAt.
  pending.swap(c.Out);
  SendError(c, kBadLogin);
  pending.insert(pending.end(), c.Out.begin(), c.Out.end());
  c.Out.clear();
  c.Delayed = true;
  c.ReleaseAt = now_ + delay;
  c.DelayedOut = std::move(pending);
  c.Closing = true;
}

bool GameServer::CheckAccount(Client& c, const std::string& name, const std::string& password) {
  const std::optional<AccountRow> row = store_.FindAccount(name);
  if (!row || !VerifySecret(password, row->PasswordHash)) {
    // The log records only the address, not the account name.
    ServerLog() << "inicio de sesión rechazado desde " << c.Address << "\n";
    LoginRefused(c, name);
    return false;
  }
  throttle_.Succeeded(name);
  return true;
}

void GameServer::SendCharacterList(Client& c, int64_t accountId) {
  MsgAccountCharacters list;
  // Every slot starts as "0", which marks it as empty; filled slots overwrite it.
  for (auto& e : list.Entries) e.Name = std::string(1, '0');  // an empty place
  for (const CharacterRecord& r : store_.Characters(accountId)) {
    // Stored slots outside 1..kAccountCharacterSlots are skipped, never indexed.
    if (r.Slot < 1 || r.Slot > kAccountCharacterSlots) continue;
    auto& e = list.Entries[size_t(r.Slot - 1)];
    e = {r.Name, 0, r.Class, r.Level, r.Race};
  }
  Send(c, list);
}

void GameServer::CreateAccount(Client& c, const CreateAccountFields& f) {
  const char* refusal = nullptr;
  // The first failing check decides the refusal. A failed insert is reported as a duplicate name,
  // and every refusal closes the connection.
  if (!ValidAccountName(f.Name)) {
    refusal = "El nombre de la cuenta debe tener entre 3 y 20 letras o números.";
  } else if (!ValidSecret(f.Password)) {
    refusal = "La contraseña debe tener entre 4 y 30 caracteres.";
  } else if (!ValidSecret(f.Pin)) {
    refusal = "El PIN debe tener entre 4 y 30 caracteres.";
  } else if (!ValidEmail(f.Email)) {
    refusal = "La dirección de correo no es válida.";
  } else if (!store_.CreateAccount(f.Name, f.Password, f.Pin, f.Email)) {
    refusal = "Ya existe una cuenta con ese nombre.";
  }
  if (refusal) {
    SendError(c, refusal);
    c.Closing = true;
    return;
  }
  ServerLog() << "cuenta creada desde " << c.Address << "\n";
  Send(c, MsgMessageWindow{.Text = "¡La cuenta fue creada con éxito!"});
  SendCharacterList(c, store_.FindAccount(f.Name)->Id);
}

void GameServer::RollDice(Client& c) {
  MsgRolledAttributes m;
  for (size_t i = 0; i < c.Rolled.size(); ++i) {
    // Three dice of six and a base of 3, kept between 6 and 18.
    c.Rolled[i] = uint8_t(std::clamp(Roll(1, 6) + Roll(1, 6) + Roll(1, 6) + 3, 6, 18));
    m.Values[i] = c.Rolled[i];
  }
  c.HasRolled = true;
  // The whole map is dropped once it passes 1000 addresses, to keep it bounded.
  if (rollsByAddress_.size() > 1000) rollsByAddress_.clear();
  // The roll is kept by address, so CreateCharacter can use it on a connection that has not rolled
  // itself.
  rollsByAddress_[c.Address] = c.Rolled;
  Send(c, m);
}

void GameServer::CreateCharacter(Client& c, const CreateCharFields& f) {
  if (!CheckAccount(c, f.Name, f.Password)) return;
  const AccountRow account = *store_.FindAccount(f.Name);
  const std::vector<CharacterRecord> existing = store_.Characters(account.Id);
  const char* refusal = nullptr;
  int slot = 0;
  // Picks the lowest free slot: with slots {1, 3} taken, it picks 2; with every slot taken, it
  // stays 0.
  for (int s = 1; s <= kAccountCharacterSlots && slot == 0; ++s) {
    if (std::none_of(existing.begin(), existing.end(), [s](const auto& r) { return r.Slot == s; })) slot = s;
  }
  if (slot == 0) {
    refusal = "No puedes crear más personajes en esta cuenta.";
  } else if (!ValidCharacterName(f.CharacterName)) {
    refusal = "Nombre inválido: usa entre 3 y 20 letras y espacios simples.";
  } else if (f.Class < 1 || f.Class > kClassCount) {
    refusal = "Clase inválida.";
  } else if (f.Race < 1 || f.Race > kRaceCount) {
    refusal = "Raza inválida.";
  } else if (f.Gender != kGenderMale && f.Gender != kGenderFemale) {
    refusal = "Género inválido.";
  } else if (store_.CharacterNameTaken(f.CharacterName)) {
    refusal = "Ya existe un personaje con ese nombre.";
  }
  // Character refusals keep the connection open, unlike account creation.
  if (refusal) {
    SendError(c, refusal);
    return;
  }
  // Attributes come from this connection's roll, then from the address's stored roll, and
  // otherwise from a fresh roll, which also sends the values to the client.
  if (!c.HasRolled) {
    if (auto it = rollsByAddress_.find(c.Address); it != rollsByAddress_.end()) {
      c.Rolled = it->second;
      c.HasRolled = true;
    } else {
      RollDice(c);
    }
  }
  // The address's roll is used up at most once.
  rollsByAddress_.erase(c.Address);
  CharacterRecord r;
  r.AccountId = account.Id;
  r.Slot = slot;
  r.Name = f.CharacterName;
  r.Class = f.Class;
  r.Race = f.Race;
  r.Gender = f.Gender;
  r.Map = data::kStartMap;
  r.X = uint8_t(data::kStartX);
  r.Y = uint8_t(data::kStartY);
  const std::vector<int16_t>& heads = HeadTables(f.Race, f.Gender);
  // An empty head table gives head 1; otherwise a random entry, since Roll includes both ends.
  r.Head = heads.empty() ? int16_t(1) : heads[size_t(Roll(0, int(heads.size()) - 1))];
  r.Attributes = c.Rolled;
  // The next character needs a new roll.
  c.HasRolled = false;
  r.Skills.fill(5);
  r.FreeSkillPoints = kNewCharacterSkillPoints;
  r.Health = MaxHealth(r);
  r.Mana = MaxMana(r);
  r.Stamina = MaxStamina(r);
  r.Gold = 100;
  r.Inventory[0] = {1, 5, false};   // red potions
  r.Inventory[1] = {2, 5, false};   // blue potions
  r.Inventory[2] = {8, 1, true};    // dagger
  r.Inventory[3] = {f.Gender == kGenderFemale ? int16_t(32) : int16_t(20), 1, true};  // clothes
  r.Inventory[4] = {5, 3, false};   // apples
  r.Spells = {1, 2, 3, 6};
  // Name uniqueness is enforced again by the store's unique name key, so the same message covers a
  // name taken between the check and the insert.
  if (!store_.CreateCharacter(r)) {
    SendError(c, "Ya existe un personaje con ese nombre.");
    return;
  }
  ServerLog() << "personaje creado: " << r.Name << "\n";
  EnterWorld(c, std::move(r));
}

void GameServer::LoginCharacter(Client& c, const LoginCharFields& f) {
  if (!CheckAccount(c, f.Name, f.Password)) return;
  const AccountRow account = *store_.FindAccount(f.Name);
  for (CharacterRecord& r : store_.Characters(account.Id)) {
    // Matched exactly here, with case counting, while the store's own lookups use lowercased keys.
    if (r.Name != f.CharacterName) continue;
    // Scans every actor so the same stored character cannot enter twice.
    for (const auto& [index, a] : actors_) {
      if (a.IsPlayer() && a.Record.Id == r.Id) {
        SendError(c, "El personaje ya está conectado.");
        return;
      }
    }
    return EnterWorld(c, std::move(r));
  }
  SendError(c, "El personaje no pertenece a esta cuenta.");
}

void GameServer::RemoveCharacter(Client& c, const RemoveCharFields& f) {
  if (!CheckAccount(c, f.Name, f.Password)) return;
  const AccountRow account = *store_.FindAccount(f.Name);
  for (const CharacterRecord& r : store_.Characters(account.Id)) {
    // Characters are removed by slot, not by name.
    if (r.Slot != f.Slot) continue;
    for (const auto& [index, a] : actors_) {
      if (a.IsPlayer() && a.Record.Id == r.Id) {
        SendError(c, "El personaje está conectado.");
        return;
      }
    }
    store_.RemoveCharacter(account.Id, r.Id);
    return SendCharacterList(c, account.Id);
  }
  SendError(c, "No hay ningún personaje en ese lugar.");
}

void GameServer::RecoverAccount(Client& c, const RecoverAccountFields& f) {
  const std::optional<AccountRow> row = store_.FindAccount(f.Name);
  // A failed proof is treated like a failed login: throttled, delayed, then closed.
  if (!row || !VerifySecret(f.Pin, row->PinHash) || row->Email != f.Email) {
    LoginRefused(c, f.Name);
    return;
  }
  // With no mail to send, whoever proves the PIN and the address gets a new password.
  static constexpr char kAlphabet[] = "abcdefghjkmnpqrstuvwxyz23456789";
  std::string password;
  // sizeof counts the terminating NUL, so the highest index is size − 2 = 30, the last letter of
  // the 31-letter alphabet.
  for (int i = 0; i < 10; ++i) password += kAlphabet[Roll(0, int(sizeof kAlphabet) - 2)];
  store_.SetPassword(row->Id, password);
  throttle_.Succeeded(f.Name);
  Send(c, MsgMessageWindow{.Text = "Tu nueva contraseña es: " + password});
  // The connection closes after the new password is shown.
  c.Closing = true;
}

void GameServer::ChangePassword(Client& c, const ChangePasswdAccountFields& f) {
  const std::optional<AccountRow> row = store_.FindAccount(f.Name);
  // The PIN, the e-mail and the current password must all match.
  if (!row || !VerifySecret(f.Pin, row->PinHash) || row->Email != f.Email ||
      !VerifySecret(f.Password, row->PasswordHash)) {
    LoginRefused(c, f.Name);
    return;
  }
  // An invalid new password is refused without closing the connection or counting as a failed
  // login.
  if (!ValidSecret(f.NewPassword)) {
    SendError(c, "La contraseña debe tener entre 4 y 30 caracteres.");
    return;
  }
  store_.SetPassword(row->Id, f.NewPassword);
  Send(c, MsgMessageWindow{.Text = "La contraseña fue cambiada."});
}

void GameServer::ChangeSecretInGame(Client& c, const std::string& current, const std::string& next, bool pin) {
  // Only a player already in the world can change secrets this way; these failures are neither
  // throttled nor delayed.
  Actor* a = PlayerOf(c);
  if (!a) return;
  const std::optional<AccountRow> row = store_.FindAccountById(a->Record.AccountId);
  if (!row || !VerifySecret(current, pin ? row->PinHash : row->PasswordHash)) {
    SendConsole(c, pin ? "El PIN actual no es correcto." : "La contraseña actual no es correcta.", 1);
    return;
  }
  if (!ValidSecret(next)) {
    SendConsole(c, "Debe tener entre 4 y 30 caracteres.", 1);
    return;
  }
  if (pin) {
    store_.SetPin(row->Id, next);
  } else {
    store_.SetPassword(row->Id, next);
  }
  SendConsole(c, pin ? "El PIN fue cambiado." : "La contraseña fue cambiada.", 7);
}

}  // namespace kal::server

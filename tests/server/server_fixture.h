/*
 * Builds a GameServer over an AccountStore kept in a fresh temporary folder, and drives it by
 * direct calls instead of sockets. Start must run first, since every other call reaches the server
 * through game_. Connect opens a numbered connection, and Say and Raw hand it encoded bytes at the
 * current fake time. Advance moves that time and ticks the server, and Heard decodes what the
 * server has queued for a connection. NewPlayer, PlayStored and Login bring players into the
 * world.
 */
#pragma once
// A demo server in a temporary folder, driven directly (no sockets) with a fake time.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "protocol/messages/client_account.h"
#include "server/account_store.h"
#include "server/game_server.h"
#include "server/world_maps.h"
#include "server/server_log.h"
#include "server_test_support.h"
#include "tools/data/demo_world_table.h"

namespace kal::test {

class ServerFixture {
 public:
  ServerFixture() {
    server::SetServerLogQuiet(true);
    // A random number in the folder name keeps fixtures in separate folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("kalvoria_server_test_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
  }
  ~ServerFixture() {
    // The server is destroyed before the store because Start hands it *store_ by reference. The
    // error_code form of remove_all keeps a failed cleanup from throwing out of the destructor.
    game_.reset();
    store_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  const std::filesystem::path& Folder() const { return dir_; }
  std::filesystem::path Database() const { return dir_ / "cuentas.db"; }

  // No map files: open ground, with one wall north of the start.
  static server::WorldMaps TestMaps() {
    std::vector<std::string> problems;
    // The path does not exist, so no map files load, and the complaints gathered in problems are
    // ignored. Map 1 must still be found, since the wall is set on it.
    server::WorldMaps maps = server::LoadWorldMaps("/nonexistent-kalvoria-data", problems);
    maps.Find(1)->SetTile(50, 52, true, false);
    return maps;
  }

  server::GameServer& Start(server::ServerLimits limits = {}) {
    // Calling Start again tears down the old server and store, in that order, and opens a new
    // store on the same database path.
    game_.reset();
    store_.reset();
    store_ = std::make_unique<server::AccountStore>(Database(), 1000);
    game_ = std::make_unique<server::GameServer>(*store_, TestMaps(), limits, 7);
    return *game_;
  }
  server::GameServer& Game() { return *game_; }
  server::AccountStore& Store() { return *store_; }

  int Connect(std::string address = {}) {
    const int id = nextId_++;
    // Connection ids count up from 1. Without an address each one gets 10.0.0.<id>, so every
    // connection looks like a separate address.
    game_->Open(id, address.empty() ? "10.0.0." + std::to_string(id) : address, now_);
    return id;
  }
  void Raw(int conn, const std::vector<uint8_t>& bytes) { game_->Receive(conn, bytes, now_); }
  template <class M>
  void Say(int conn, M message) { Raw(conn, EncodeMessage(std::move(message))); }
  void Advance(uint32_t ms) {
    // The fake clock moves only here. Connect and Raw stamp their calls with the current now_.
    now_ += ms;
    game_->Tick(now_);
  }
  // Everything the server has said to the connection since the last call.
  std::vector<std::vector<uint8_t>> Heard(int conn) {
    // Bytes taken from the server are appended to this connection's stream, which persists across
    // calls, and then messages are read out of it.
    MessageStream& s = streams_[conn];
    s.Append(game_->TakeOutput(conn));
    std::vector<std::vector<uint8_t>> out;
    while (auto m = s.Next()) out.push_back(*m);
    return out;
  }
  template <class M>
  static std::vector<M> Only(const std::vector<std::vector<uint8_t>>& messages) {
    std::vector<M> out;
    for (const auto& m : messages) {
      if (auto v = As<M>(m)) out.push_back(*v);
    }
    return out;
  }

  // Creates the account and a character on two connections; returns the second (in the world).
  // An account with one character in the store, as a past session left it, then played.
  int PlayStored(const std::string& account, const std::string& name, int32_t gold,
                 server::InventorySlot carried = {}) {
    // The character is written straight into the store at the start position, with slot 1, the
    // given gold and the given first inventory slot. It is then logged in, and the login output is
    // discarded.
    EXPECT_TRUE(Store().CreateAccount(account, "secreto1", "1234", account + "@correo.com"));
    server::CharacterRecord r;
    r.AccountId = Store().FindAccount(account)->Id;
    r.Slot = 1;
    r.Name = name;
    r.Map = data::kStartMap;
    r.X = uint8_t(data::kStartX);
    r.Y = uint8_t(data::kStartY);
    r.Health = 30;
    r.Gold = gold;
    r.Inventory[0] = carried;
    EXPECT_TRUE(Store().CreateCharacter(r));
    const int conn = Connect();
    ClientLoginChar login;
    login.Name = account;
    login.Password = "secreto1";
    login.CharacterName = name;
    Say(conn, login);
    Heard(conn);
    return conn;
  }

  int NewPlayer(const std::string& account, const std::string& character) {
    const int a = Connect();
    ClientCreateAccount create;
    create.Name = account;
    create.Password = "secreto1";
    create.Pin = "1234";
    create.Email = account + "@correo.com";
    Say(a, create);
    // The account is made on its own connection, which is then closed. The character's connection
    // is returned with its output unread, so the caller's first Heard includes the entry into the
    // world.
    Heard(a);
    game_->Close(a);
    const int c = Connect();
    Say(c, ClientDiceRoll{});
    ClientCreateChar cc;
    cc.Name = account;
    cc.Password = "secreto1";
    cc.CharacterName = character;
    cc.Class = 1;
    cc.Race = 1;
    cc.Gender = 1;
    Say(c, cc);
    return c;
  }

  // Enters the world again with a character made by NewPlayer.
  int Login(const std::string& account, const std::string& character) {
    const int c = Connect();
    ClientLoginChar login;
    login.Name = account;
    login.Password = "secreto1";
    login.CharacterName = character;
    Say(c, login);
    return c;
  }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<server::AccountStore> store_;
  std::unique_ptr<server::GameServer> game_;
  std::map<int, MessageStream> streams_;
  uint32_t now_ = 1000;
  int nextId_ = 1;
};

}  // namespace kal::test

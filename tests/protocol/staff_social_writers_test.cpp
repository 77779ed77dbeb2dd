/*
 * Checks the exact bytes that staff, clan, party, duel, event, bet, exchange and market writers
 * queue, and the refusal texts that the Submit functions return. Every write runs through
 * Captured, so an empty expected list means the writer refused before sending anything. Strings in
 * the expected lists carry a 16-bit little-endian length, then Windows-1252 bytes, so source text
 * such as "¿hola?" is compared as single-byte characters. The fixture makes character 1 the
 * player's own, and its Rank decides whether Telep sends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/characters.h"
#include "protocol/event_bet_writers.h"
#include "protocol/exchange_market_writers.h"
#include "protocol/guild_writers.h"
#include "protocol/outgoing_capture.h"
#include "protocol/party_duel_writers.h"
#include "protocol/staff_writers.h"

namespace kal {
namespace {

using test::B;
using test::Bytes;
using test::Captured;

struct WriterCase {
  const char* name;
  std::function<void()> write;
  Bytes expected;
};

// Prints the case name on failure, because the list has no per-case trace.
void ExpectCases(std::initializer_list<WriterCase> cases) {
  for (const WriterCase& c : cases) EXPECT_EQ(Captured(c.write), c.expected) << c.name;
}

class StaffAndSocialWriters : public ::testing::Test {
 protected:
  // SetRank writes CharacterAt(1), which is only the player's character because of the
  // OwnCharIndex set here.
  void SetUp() override {
    ResetCharacters();
    OwnCharIndex() = 1;
  }
  void TearDown() override { ResetCharacters(); }
  static void SetRank(uint8_t rank) { CharacterAt(1).Rank = rank; }
};

// Staff commands all start with 92 and a sub-code. IP2Nick packs the four address parts as bytes
// and refuses three or five parts. BanIP's flag byte picks an address (1, then four bytes) or a
// name (0, then a string). Signed 16-bit values go out as two's complement, so -2 becomes 0xFE,
// 0xFF.
TEST_F(StaffAndSocialWriters, StaffCommands) {
  ExpectCases({
      {"GMsg", [] { WriteGMsg("¿hola?"); }, B{92, 1}.S("\xBFhola?")},
      {"ShowName", [] { WriteShowName(); }, B{92, 2}},
      {"Carcel", [] { WriteCarcel("Ana", "spam", 30); }, B{92, 22}.S("Ana").S("spam").U({30})},
      {"CT", [] { WriteCT(1, 50, 60, 0); }, B{92, 50}.I(1).U({50, 60, 0})},
      {"ForceWavMap", [] { WriteForceWavMap(3, 0, 0, 0); }, B{92, 55, 3}.I(0).U({0, 0})},
      {"IP2Nick", [] { WriteIP2Nick("10.0.0.255"); }, B{92, 48, 10, 0, 0, 255}},
      {"IP2Nick, three parts", [] { WriteIP2Nick("10.0.0"); }, B{}},
      {"UnbanIP, five parts", [] { WriteUnbanIP("1.2.3.4.5"); }, B{}},
      {"BanIP by address", [] { WriteBanIP(true, "1.2.3.4", "bot"); }, B{92, 75, 1, 1, 2, 3, 4}.S("bot")},
      {"BanIP by name", [] { WriteBanIP(false, "Ana", "bot"); }, B{92, 75, 0}.S("Ana").S("bot")},
      {"BanIP by a bad address", [] { WriteBanIP(true, "1.2.3", "bot"); }, B{}},
      {"AI", [] { WriteAI(7, -2); }, B{92, 91, 7}.I(-2)},
      {"MapInfoPK", [] { WriteMapInfoPK(true); }, B{92, 108, 1}},
      {"ChatColor", [] { WriteChatColor(0, 255, 0); }, B{92, 130, 0, 255, 0}},
      {"Slot", [] { WriteSlot("Ana", 4); }, B{92, 135}.S("Ana").U({4})},
      {"Dias", [] { WriteDias(1, "Ana", "30"); }, B{92, 146, 1}.S("Ana").S("30")},
      {"Puntos", [] { WritePuntos(-5, "Ana"); }, B{92, 147}.I(-5).S("Ana")},
      {"CreateInvasion", [] { WriteCreateInvasion("n", "d", 2, 300); }, B{92, 148}.S("n").S("d").U({2}).I(300)},
      {"Buscador", [] { WriteBuscador(); }, B{92, 152}},
  });
}

// At rank 0 Telep sends nothing; at rank 1 it sends 92, 12, the name, a 16-bit 1 and then two
// bytes.
TEST_F(StaffAndSocialWriters, TelepOnlyForGameMasters) {
  SetRank(0);
  EXPECT_EQ(Captured([] { WriteTelep("YO", 1, 50, 50); }), Bytes{});
  SetRank(1);
  EXPECT_EQ(Captured([] { WriteTelep("YO", 1, 50, 50); }), Bytes(B{92, 12}.S("YO").I(1).U({50, 50})));
}

// Line breaks, whether \r\n or \n, become one 0xBA byte. The codex goes out as a single string:
// its eight entries joined by seven NULs, 24 bytes here. Rejections turn both commas and breaks
// into spaces, so "no,\r\nno" becomes "no  no". Applications turn commas into ';'. An empty web
// address sends nothing.
TEST_F(StaffAndSocialWriters, ClanTextsAreTransformed) {
  const Codex codex = {"uno", "dos", "tres", "cua\r\ntro", "", "", "", ""};
  ExpectCases({
      {"Found: description and codex",
       [&] { WriteClanFound("a\r\nb\nc", "Clan", "web", codex); },
       B{36}.S("a\xBA" "b\xBA" "c").S("Clan").S("web").S(std::string("uno\0dos\0tres\0cua\xBAtro\0\0\0\0", 24))},
      {"Reject: commas and breaks become spaces", [] { WriteClanMemberReject("Ana", "no,\r\nno"); },
       B{71}.S("Ana").S("no  no")},
      {"Apply: commas to ;", [] { WriteClanApply("C", "a,b\nc"); }, B{73}.S("C").S("a;b\xBA" "c")},
      {"Web address empty", [] { WriteClanWebAddress(""); }, B{}},
      {"Reanudar", [] { WriteReanudarClan("C"); }, B{165, 1}.S("C")},
      {"Disolver", [] { WriteDisolverClan(); }, B{165, 0}},
  });
  // CodexRefusal accepts four non-empty entries and refuses three.
  EXPECT_EQ(CodexRefusal(codex), "");
  EXPECT_EQ(CodexRefusal({"a", "b", "c", "", "", "", "", ""}), "Debes definir al menos cuatro mandamientos.");
}

// An empty message is refused with a text and nothing is sent. An alliance with text sends 38, the
// clan name and the message.
TEST_F(StaffAndSocialWriters, ClanCommentWindow) {
  std::string refusal;
  EXPECT_EQ(Captured([&] { refusal = SubmitClanComment(ClanCommentMode::Peace, "Rojos", ""); }), Bytes{});
  EXPECT_EQ(refusal, "RojosDebes redactar un mensaje solicitando la paz o alianza al líder de ");
  EXPECT_EQ(Captured([&] { refusal = SubmitClanComment(ClanCommentMode::Rejection, "Ana", ""); }), Bytes{});
  EXPECT_EQ(refusal, "AnaDebes indicar el motivo por el cual rechazas la membresía de ");
  EXPECT_EQ(Captured([] { SubmitClanComment(ClanCommentMode::Alliance, "Rojos", "x"); }),
            Bytes(B{38}.S("Rojos").S("x")));
}

// Same interleaved layout as the window save. A column not summing to 100 is refused, and so is a
// negative share even when the column sums to 100.
TEST_F(StaffAndSocialWriters, PartyShares) {
  EXPECT_EQ(Captured([] { WritePartySetPercentages({50, 50, 0, 0, 0}, {100, 0, 0, 0, 0}); }),
            (Bytes{117, 50, 100, 50, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Captured([] { WritePartySetPercentages({50, 40, 0, 0, 0}, {100, 0, 0, 0, 0}); }), Bytes{});
  EXPECT_EQ(Captured([] { WritePartySetPercentages({150, -50, 0, 0, 0}, {100, 0, 0, 0, 0}); }), Bytes{});
}

// The checks run in a fixed order and only the first failure is reported. KVP above 30.000 is
// reported before gold above 50.000.000 even when both fail. An accepted form sends 12, 0, gold
// and KVP as 32-bit values, the red potion limit as 16-bit, then the upper-cased opponents. When
// companions are set, they are joined after the opponents with '-', as in "X-Y-BO".
TEST_F(StaffAndSocialWriters, DuelWindowChecksInOrder) {
  const struct {
    DuelForm form;
    const char* refusal;
    Bytes sent;
  } cases[] = {
      {{.Kvp = 30001, .Opponents = ""}, "No puedes elegir más de 30.000 KVP", {}},
      {{.Gold = 50000001, .Kvp = 30001}, "No puedes elegir más de 30.000 KVP", {}},
      {{.Gold = 50000001}, "No puedes elegir más de 50.000.000 monedas de oro.", {}},
      {{.WithCompanions = true, .Opponents = "a"}, "Selecciona a tu/s compañero/s", {}},
      {{}, "Debes elegir a tu/s enemigo/s", {}},
      {{.WithCompanions = true, .Companions = "b-c-d", .Opponents = "w-x-y-z"}, "El máximo de luchas es de 3vs3", {}},
      {{.Opponents = "ana-bob"}, "Si lo que buscas es realizar un enfrentamiento 1vs1 no hace falta poner el '-'", {}},
      {{.WithCompanions = true, .Companions = "b", .Opponents = "x"},
       "Recuerda y ten encuenta que por cada compañero que elijas, deberás poner un enemigo más.", {}},
      {{.Gold = 100, .Kvp = 2, .RedPotionLimit = 5, .Opponents = "Ñoño"}, "",
       B{12, 0}.L(100).L(2).I(5).S("\xD1" "O\xD1O")},
      {{.WithCompanions = true, .Companions = "bo", .Opponents = "x-y"}, "",
       B{12, 0}.L(0).L(0).I(0).S("X-Y-BO")},
  };
  for (const auto& c : cases) {
    std::string refusal;
    EXPECT_EQ(Captured([&] { refusal = SubmitDuelRequest(c.form); }), c.sent) << c.refusal;
    EXPECT_EQ(refusal, c.refusal);
  }
  // A clan duel with an empty leader name is refused.
  EXPECT_EQ(SubmitClanDuelRequest(""), "Elije el nombre del lider del clan al que quieras enfrentar.");
}

// Modality 2 appears as the third byte of EventCreate. The packet ends with the four flags and
// eleven class bytes in order. A bet with nothing staked, or an empty award name, sends nothing.
// Market publishing joins the chosen names with '-', and the accepted PIN is upper-cased.
TEST_F(StaffAndSocialWriters, EventsBetsExchangeAndMarket) {
  ClientEventCreate settings;
  settings.Modality = 2;
  settings.SecondsToStart = 600;
  settings.WinnerStays = true;
  settings.Flags = {1, 0, 0, 1};
  settings.Classes = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
  ExpectCases({
      {"EventCreate", [&] { WriteEventCreate(settings); },
       B{164, 1, 2, 0, 0, 0}.L(0).L(0).L(600).L(0).U({0, 0}).I(0).I(0).L(0).I(0).I(0).U(
           {0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0})},
      {"Ingresar", [] { WriteIngresarEvento("Dm"); }, B{164, 5}.S("Dm")},
      {"BetAward empty", [] { WriteBetAward(""); }, B{}},
      {"BetPlace", [] { SubmitBetPlace(0, 10, 0); }, B{179, 3, 0}.L(10).L(0)},
      {"BetPlace nothing staked", [] { SubmitBetPlace(1, 0, 0); }, B{}},
      {"BetCreate", [] { SubmitBetCreate("a-b", "d", 5, 10); }, B{179, 0}.S("a-b").S("d").I(5).U({10})},
      {"CanjeBuy", [] { WriteCanjeBuy({10, 20, -1}); }, B{13}.I(10).I(20).I(-1)},
      {"MarketPublish", [] { SubmitMarketPublish({"Ana", "Bob"}, 5, 0, "Vendo pjs"); },
       B{183}.L(5).L(0).S("Ana-Bob").S("Vendo pjs").U({0})},
      {"MarketAcceptOffer upper-cases the PIN", [] { SubmitMarketAcceptOffer("abñ1", 0); },
       B{189}.S("AB\xD1" "1").U({0})},
  });
  EXPECT_EQ(SubmitBetCreate("a", "", 5, 10), "No puedes dejar la descripción vacia");
  EXPECT_EQ(SubmitBetCreate("a", "d", std::nullopt, 10), "Selecciona un tiempo para que terminen las apuestas");
  EXPECT_EQ(SubmitBetCreate("a", "d", 5, std::nullopt),
            "Selecciona la cantidad de usuarios máximos que pueden apostar");
  EXPECT_EQ(SubmitBetPlace(std::nullopt, 1, 1), "Selecciona a quien quieres realizarle la apuesta");
  EXPECT_EQ(SubmitBetPlace(0, 0, 0), "Debes elegir que apostar");
  EXPECT_EQ(SubmitMarketPublish({}, 0, 0, "12345678"), "Tienes que seleccionar al menos 1 personaje");
  EXPECT_EQ(SubmitMarketPublish({"a"}, -1, 0, "12345678"), "El valor de las Monedas de Oro debe ser positivo o cero.");
  EXPECT_EQ(SubmitMarketPublish({"a"}, 0, -1, "12345678"), "El valor de las monedas Kvp debe ser positivo o cero.");
  // Seven 'ñ' characters are refused against the minimum of 8. The length is counted per
  // character, not per UTF-8 byte, which would be 14.
  EXPECT_EQ(SubmitMarketPublish({"a"}, 0, 0, "ñññññññ"),
            "El título debe contener 8 carácteres como mínimo. Ten en cuenta que es una linea por publicación.");
  EXPECT_EQ(SubmitMarketInfo(std::nullopt, false),
            "Selecciona una publicación previamente. También podes utilizar Doble Click.");
  EXPECT_EQ(SubmitMarketInfo(3, true), "Selecciona una publicación que no esté vacía");
  // A non-empty publication sends 182 with its number and remembers it as the selection.
  EXPECT_EQ(Captured([] { SubmitMarketInfo(3, false); }), (Bytes{182, 3}));
  EXPECT_EQ(SelectedMarketPublication(), 3);
  EXPECT_EQ(SubmitMarketAcceptOffer("", 0), "No puede estar vacío");
}

}  // namespace
}  // namespace kal

#pragma once
// The demo world's shared numbers: what kalvoria-data draws and writes into the program
// folder, and what the demo server sends (object graphics, bodies, heads, spells, sounds,
// maps). Header-only so that the server can include it without linking the tool.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/fixed_graphics.h"

namespace kal::data {

// --- Graphic numbers ------------------------------------------------------------------
// The numbers the client treats specially are engine/fixed_graphics.h's. The demo's water
// is the first water range: deep, then shallow.
inline constexpr GrhRange kDemoWaterGrhs = kWaterGrhs[0];
inline constexpr int32_t kShallowWaterGrhFirst = kDemoWaterGrhs.First + 8;
// The block holding water, the fire and their frames; nothing else is numbered in it.
inline constexpr int32_t kFixedArtFirst = 1400;
inline constexpr int32_t kFixedArtLast = kCampFireGrh;
static_assert(kDemoWaterGrhs.First > kFixedArtFirst && kDemoWaterGrhs.Last < kFixedArtLast);
// Object graphics: object n is drawn with graphic kObjectGrhBase + n (gold, object 11, is 511).
inline constexpr int32_t kObjectGrhBase = 500;
inline constexpr int32_t kObjectGrhLast = 599;

// --- Equipment numbers ----------------------------------------------------------------
// Index 2 of the weapon, shield and helmet tables is "nothing" (what the server's 0 means).
enum DemoBody : int16_t {
  kBodyTunic = 1, kBodyLeather = 2, kBodyPlate = 3, kBodyBlueRobe = 4, kBodyRedRobe = 5,
  kBodyDress = 6, kBodyGuard = 7, kBodySpectre = 8,
  kBodyWolf = 10, kBodySpider = 11, kBodySkeleton = 12, kBodyRat = 13, kBodyGoblin = 14,
  kBodyGhost = 87, kBodyWraith = 145,
};
inline constexpr int16_t kBodyCount = 145;
enum DemoWeapon : int16_t { kWeaponDagger = 1, kWeaponNone = 2, kWeaponSword = 3, kWeaponAxe = 4,
                            kWeaponStaff = 5, kWeaponBow = 6, kWeaponPick = 7 };
inline constexpr int16_t kWeaponCount = 7;
enum DemoShield : int16_t { kShieldWood = 1, kShieldNone = 2, kShieldIron = 3 };
inline constexpr int16_t kShieldCount = 3;
enum DemoHelmet : int16_t { kHelmetNone = 2, kHelmetIron = 3, kHelmetHood = 4, kHelmetWizard = 5 };
inline constexpr int16_t kHelmetCount = 5;
inline constexpr int16_t kGhostHeadNumber = 500;  // 501 is its translucent twin
inline constexpr int16_t kHeadCount = 501;

// --- Effects, sounds and music --------------------------------------------------------
// The client lowers effects 1, 7, 8, 9, 12, 17, 18 and 19 by fixed amounts; the blood is
// drawn for that, and 7..9 are left empty.
enum DemoFx : int16_t { kFxBlood = 1, kFxHeal = 2, kFxFireball = 3, kFxSpark = 4, kFxLevelUp = 5,
                        kFxMeditate = 6, kFxParalyze = 10, kFxResurrect = 11 };
inline constexpr std::array<int16_t, 8> kDemoFxNumbers{kFxBlood, kFxHeal, kFxFireball, kFxSpark,
                                                       kFxLevelUp, kFxMeditate, kFxParalyze, kFxResurrect};
inline constexpr int16_t kFxCount = 11;
// Sound n is the file "<n>.wav" in the sound folder (footsteps 23, 24, 501..506 too).
enum DemoSound : int16_t { kSoundSwing = 2, kSoundHit = 10, kSoundDeath = 11, kSoundDrink = 46,
                           kSoundLevelUp = 6, kSoundMagicDart = 16, kSoundHeal = 17,
                           kSoundFireball = 18, kSoundSpark = 19, kSoundParalyze = 20,
                           kSoundResurrect = 21, kSoundGold = 12, kSoundWolf = 30,
                           kSoundSpider = 31 };
// Music n is "<n>.mid" in the music folder; 2 plays on the connect window.
enum DemoMusic : int16_t { kMusicTown = 1, kMusicLogin = 2, kMusicForest = 3, kMusicDungeon = 4 };

// --- Maps -----------------------------------------------------------------------------
struct DemoMap {
  int16_t number;
  std::string_view name;
  int16_t music;
  bool safe;  // no fighting
};
inline constexpr std::array kDemoMaps{
    DemoMap{1, "Villa Alborada", kMusicTown, true},
    DemoMap{2, "Bosque de Brumas", kMusicForest, false},
    DemoMap{3, "Cueva del Eco", kMusicDungeon, false},
};
inline constexpr int16_t kStartMap = 1, kStartX = 50, kStartY = 53;
// Walking onto a link tile takes the player to the target map and tile.
struct DemoMapLink {
  int16_t map, x, y, toMap, toX, toY;
};
// Town east edge <-> forest west edge along rows 45..55; the cave mouth in the forest.
inline constexpr std::array kDemoMapLinks{
    DemoMapLink{1, 100, 50, 2, 2, 50}, DemoMapLink{2, 1, 50, 1, 99, 50},
    DemoMapLink{2, 78, 24, 3, 50, 88}, DemoMapLink{3, 50, 90, 2, 78, 26},
};

// --- Objects (Obj.dat) ----------------------------------------------------------------
enum class ObjKind : uint8_t { Food, Drink, Potion, Weapon, Armour, Shield, Helmet, Gold, Tool,
                               Resource, Ammo, Key, Scroll };
struct DemoObject {
  int16_t number;
  std::string_view name;
  ObjKind kind;
  int16_t equip;  // body, weapon, shield or helmet number; 0 for the rest
  int32_t price;
};
inline constexpr int32_t ObjectGrh(int16_t number) { return kObjectGrhBase + number; }
inline constexpr std::array kDemoObjects{
    DemoObject{1, "Poción roja", ObjKind::Potion, 0, 20},
    DemoObject{2, "Poción azul", ObjKind::Potion, 0, 25},
    DemoObject{3, "Poción amarilla", ObjKind::Potion, 0, 60},
    DemoObject{4, "Poción verde", ObjKind::Potion, 0, 60},
    DemoObject{5, "Manzana", ObjKind::Food, 0, 3},
    DemoObject{6, "Pan de trigo", ObjKind::Food, 0, 5},
    DemoObject{7, "Cantimplora", ObjKind::Drink, 0, 8},
    DemoObject{8, "Daga", ObjKind::Weapon, kWeaponDagger, 60},
    DemoObject{9, "Espada larga", ObjKind::Weapon, kWeaponSword, 300},
    DemoObject{10, "Hacha de leñador", ObjKind::Weapon, kWeaponAxe, 120},
    DemoObject{11, "Monedas de oro", ObjKind::Gold, 0, 1},
    DemoObject{12, "Báculo de roble", ObjKind::Weapon, kWeaponStaff, 220},
    DemoObject{13, "Arco simple", ObjKind::Weapon, kWeaponBow, 180},
    DemoObject{14, "Flechas", ObjKind::Ammo, 0, 1},
    DemoObject{15, "Escudo de madera", ObjKind::Shield, kShieldWood, 90},
    DemoObject{16, "Escudo de hierro", ObjKind::Shield, kShieldIron, 350},
    DemoObject{17, "Casco de hierro", ObjKind::Helmet, kHelmetIron, 250},
    DemoObject{18, "Capucha de viajero", ObjKind::Helmet, kHelmetHood, 40},
    DemoObject{19, "Sombrero de mago", ObjKind::Helmet, kHelmetWizard, 200},
    DemoObject{20, "Ropa de campesino", ObjKind::Armour, kBodyTunic, 30},
    DemoObject{21, "Armadura de cuero", ObjKind::Armour, kBodyLeather, 200},
    DemoObject{22, "Armadura de placas", ObjKind::Armour, kBodyPlate, 900},
    DemoObject{23, "Túnica azul", ObjKind::Armour, kBodyBlueRobe, 250},
    DemoObject{24, "Túnica roja", ObjKind::Armour, kBodyRedRobe, 250},
    DemoObject{25, "Caña de pescar", ObjKind::Tool, 0, 50},
    DemoObject{26, "Piquete de minero", ObjKind::Tool, kWeaponPick, 70},
    DemoObject{27, "Pescado", ObjKind::Food, 0, 4},
    DemoObject{28, "Leña", ObjKind::Resource, 0, 2},
    DemoObject{29, "Mineral de hierro", ObjKind::Resource, 0, 6},
    DemoObject{30, "Pergamino de runas", ObjKind::Scroll, 0, 150},
    DemoObject{31, "Llave de bronce", ObjKind::Key, 0, 10},
    DemoObject{32, "Vestido de lino", ObjKind::Armour, kBodyDress, 60},
};

// The gold lying on the ground looks like the gold slot of the trade windows.
static_assert([] {
  for (const DemoObject& o : kDemoObjects)
    if (o.kind == ObjKind::Gold) return ObjectGrh(o.number) == kGoldGrh;
  return false;
}());

// --- Spells (Hechizos.dat) ------------------------------------------------------------
struct DemoSpell {
  std::string_view name, description, magicWords, casterText, targetText, selfText;
  int16_t fx, sound;
  int16_t manaCost;
};
inline constexpr std::array kDemoSpells{
    DemoSpell{"Dardo mágico", "Un dardo de energía que hiere al objetivo.", "OHL VOR PEK",
              "Has lanzado un dardo mágico sobre ", " te ha lanzado un dardo mágico.",
              "Te has lanzado un dardo mágico.", kFxSpark, kSoundMagicDart, 10},
    DemoSpell{"Curar heridas leves", "Cierra las heridas pequeñas.", "CORP SANC",
              "Has curado a ", " te ha curado.", "Te has curado.", kFxHeal, kSoundHeal, 12},
    DemoSpell{"Bola de fuego", "Una esfera de llamas.", "FLAM VAS ORT",
              "Has lanzado una bola de fuego sobre ", " te ha lanzado una bola de fuego.",
              "Te has quemado con tu propia bola de fuego.", kFxFireball, kSoundFireball, 30},
    DemoSpell{"Descarga eléctrica", "Un rayo cae sobre el objetivo.", "T'HY KOOR",
              "Has lanzado una descarga eléctrica sobre ", " te ha lanzado una descarga eléctrica.",
              "Te has electrocutado.", kFxSpark, kSoundSpark, 45},
    DemoSpell{"Paralizar", "Inmoviliza al objetivo por un tiempo.", "HOAX VORP",
              "Has paralizado a ", " te ha paralizado.", "Te has paralizado.", kFxParalyze,
              kSoundParalyze, 40},
    DemoSpell{"Resucitar", "Devuelve la vida a un espíritu.", "AHIL KNÄ XÄR",
              "Has resucitado a ", " te ha resucitado.", "No puedes resucitarte.", kFxResurrect,
              kSoundResurrect, 300},
};

// --- Creatures (NPC.dat) --------------------------------------------------------------
struct DemoNpc {
  int16_t number;
  std::string_view name, description;
  int16_t body, head;  // head 0: a creature drawn by its body alone
  bool hostile;
};
inline constexpr std::array kDemoNpcs{
    DemoNpc{1, "Lobo", "Lobo gris", kBodyWolf, 0, true},
    DemoNpc{2, "Araña gigante", "Araña gigante", kBodySpider, 0, true},
    DemoNpc{3, "Esqueleto", "Esqueleto guerrero", kBodySkeleton, 0, true},
    DemoNpc{4, "Rata", "Rata de alcantarilla", kBodyRat, 0, true},
    DemoNpc{5, "Goblin", "Goblin saqueador", kBodyGoblin, 0, true},
    DemoNpc{6, "Banquero", "Banquero de Alborada: ¡Tu oro está a salvo conmigo!", kBodyTunic, 12, false},
    DemoNpc{7, "Comerciante", "Comerciante: ¡Pociones y armas a buen precio!", kBodyLeather, 7, false},
    DemoNpc{8, "Guardia", "Guardia de la villa", kBodyGuard, 3, false},
    DemoNpc{9, "Sacerdote", "Sacerdote: Acércate y te devolveré la vida.", kBodyBlueRobe, 20, false},
    DemoNpc{10, "Pescador", "Pescador del puerto", kBodyTunic, 15, false},
    DemoNpc{11, "Herrero", "Herrero: Tráeme mineral de hierro y lo forjaré en mi yunque.", kBodyLeather, 3, false},
    DemoNpc{12, "Carpintero", "Carpintero: Con leña hago arcos y escudos en mi banco.", kBodyTunic, 7, false},
    DemoNpc{13, "Entrenador", "Entrenador: Elige la criatura con la que quieres practicar.", kBodyGuard, 15, false},
    DemoNpc{14, "Canjeador", "Canjeador: Cambia tus puntos de canje por objetos.", kBodyRedRobe, 9, false},
    DemoNpc{15, "Subastador", "Subastador: Aquí se publican los personajes en venta.", kBodyPlate, 4, false},
};

// The townsfolk the player trades with, and what the Comerciante sells (in his window's
// order, each at the object's price; he buys back at half of it).
inline constexpr int16_t kBankerNpc = 6, kMerchantNpc = 7;
inline constexpr std::array<int16_t, 10> kDemoMerchantStock{1, 2, 5, 6, 7, 8, 9, 15, 17, 21};

// The smith's anvil, the carpenter's bench and the trainer: a click on them opens their
// window. A recipe turns `amount` of the object `material` into the object made; the smith's
// lists give the iron as the first of their three amounts, the carpenter's the wood.
inline constexpr int16_t kSmithNpc = 11, kCarpenterNpc = 12, kTrainerNpc = 13;
struct DemoRecipe {
  int16_t object, material, amount;
};
inline constexpr std::array kDemoSmithWeapons{DemoRecipe{8, 29, 2}, DemoRecipe{9, 29, 6}};
inline constexpr std::array kDemoSmithArmours{DemoRecipe{16, 29, 5}, DemoRecipe{17, 29, 4}};
inline constexpr std::array kDemoCarpentry{DemoRecipe{13, 28, 5}, DemoRecipe{15, 28, 3}};
// The creatures the trainer summons, in his window's order.
inline constexpr std::array<int16_t, 3> kDemoTrainerCreatures{4, 1, 5};

// Where the demo server places its creatures when a map loads (heading 3 faces south).
struct DemoSpawn {
  int16_t npc, map, x, y, heading;
};
inline constexpr std::array kDemoSpawns{
    DemoSpawn{6, 1, 32, 35, 3},  DemoSpawn{7, 1, 66, 35, 3},  DemoSpawn{9, 1, 50, 22, 3},
    DemoSpawn{8, 1, 47, 43, 3},  DemoSpawn{8, 1, 97, 48, 4},  DemoSpawn{10, 1, 52, 80, 3},
    DemoSpawn{4, 1, 20, 80, 2},  DemoSpawn{11, 1, 59, 45, 3}, DemoSpawn{12, 1, 41, 45, 3},
    DemoSpawn{13, 1, 59, 55, 3}, DemoSpawn{1, 2, 40, 62, 4},  DemoSpawn{1, 2, 58, 70, 2},
    DemoSpawn{1, 2, 28, 30, 3},  DemoSpawn{2, 2, 66, 36, 4},  DemoSpawn{2, 2, 80, 60, 1},
    DemoSpawn{5, 2, 85, 80, 4},  DemoSpawn{3, 3, 50, 60, 3},  DemoSpawn{3, 3, 30, 40, 2},
    DemoSpawn{2, 3, 70, 30, 4},  DemoSpawn{4, 3, 45, 75, 1},  DemoSpawn{5, 3, 65, 50, 3},
    DemoSpawn{14, 1, 54, 47, 3}, DemoSpawn{15, 1, 46, 47, 3},
};

// --- Quests ---------------------------------------------------------------------------
// What a quest asks: speaking beside a creature, killing creatures, or carrying objects.
enum class QuestGoal : uint8_t { Talk, Kill, Fetch };
struct DemoQuest {
  std::string_view name, details;
  uint8_t level;  // required
  QuestGoal goal;
  int16_t target;  // Talk and Kill: the creature (NPC.dat); Fetch: the object (Obj.dat)
  int16_t amount;
  int32_t gold, exp;
  int16_t rewardObject, rewardAmount;  // 0: no object
};
inline constexpr std::array kDemoQuests{
    DemoQuest{"Saludos al pescador", "El Sacerdote de la villa manda saludos al pescador del puerto: "
              "ve junto a él y dile algo.", 1, QuestGoal::Talk, 10, 1, 50, 30, 0, 0},
    DemoQuest{"Lobos del bosque", "Los lobos del Bosque de Brumas acechan a los viajeros: mata dos.", 1,
              QuestGoal::Kill, 1, 2, 150, 90, 1, 2},
    DemoQuest{"Leña para el invierno", "La guardia de la villa necesita leña: consigue tres leños.", 1,
              QuestGoal::Fetch, 28, 3, 80, 60, 0, 0},
};

// --- Travel ---------------------------------------------------------------------------
// The boatman's five destinations, in the travel window's order, and their prices.
struct DemoTravel {
  int16_t map, x, y;
  int32_t price;
};
inline constexpr int16_t kBoatmanNpc = 10;  // the fisherman; a click on him opens the travel window
inline constexpr std::array kDemoTravels{
    DemoTravel{1, 52, 76, 10000}, DemoTravel{2, 20, 50, 7000}, DemoTravel{3, 50, 84, 15000},
    DemoTravel{2, 60, 80, 15000}, DemoTravel{3, 50, 50, 350000},
};

// --- Exchange -------------------------------------------------------------------------
// The Canjeador's catalogue, in his window's order: what each entry gives, what it costs in
// exchange points, and the objects it takes (the first one is the entry's requirement the
// client sends back). Every character starts a session with kDemoExchangePoints.
inline constexpr int16_t kExchangerNpc = 14;
inline constexpr int32_t kDemoExchangePoints = 100;
struct DemoRequirement {
  int16_t object, amount;
};
struct DemoExchange {
  int16_t object, amount;
  int32_t points;
  std::array<DemoRequirement, 2> requirements;  // object 0: none
};
inline constexpr std::array kDemoExchange{
    DemoExchange{3, 5, 10, {}},
    DemoExchange{16, 1, 40, {}},
    DemoExchange{19, 1, 30, {DemoRequirement{30, 1}, {}}},
    DemoExchange{22, 1, 60, {DemoRequirement{29, 3}, DemoRequirement{28, 2}}},
};

// --- Character market -------------------------------------------------------------------
// What the seeded accounts offer at the Subastador's: each publication's title, price and
// characters. The market here is read-only: nobody publishes or buys.
inline constexpr int16_t kAuctioneerNpc = 15;
struct DemoMarketCharacter {
  std::string_view name;
  uint8_t level, klass, race;
  int16_t health, mana;
  int32_t gold;
  std::array<int16_t, 3> objects;  // carried, one of each
};
struct DemoPublication {
  std::string_view account, title;
  int32_t gold, kvp;
  std::array<DemoMarketCharacter, 2> characters;  // an empty name: none
};
inline constexpr std::array kDemoPublications{
    DemoPublication{"veterano", "Guerrero nivel 30 con armadura de placas", 250000, 0,
                    {DemoMarketCharacter{"Brandor", 30, 3, 1, 320, 0, 12000, {9, 22, 16}}, {}}},
    DemoPublication{"hechicera", "Maga y clériga, pack de dos", 180000, 50,
                    {DemoMarketCharacter{"Ilwen", 24, 1, 2, 140, 520, 3000, {12, 23, 19}},
                     DemoMarketCharacter{"Sorel", 18, 2, 3, 190, 260, 800, {8, 24, 2}}}},
};

}  // namespace kal::data

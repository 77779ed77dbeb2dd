/*
 * Builds the client's "INIT" files, plus a copy of the head table in "RECURSOS/Clases", from the
 * drawn character art and the demo world tables. Each graphic table is created as an IndexedTable
 * whose range comes from a count constant. Only the numbers the art defines get graphic indices,
 * and a Write... function turns the table into bytes. Tips, spells, objects, NPCs, name colours,
 * race modifiers and two settings records follow the same path: build a value, encode it, hand it
 * to the output folder. The head table is encoded once and stored under two names.
 */
#include "tools/data/init_files.h"

#include <string>

#include "core/game_tables_files.h"
#include "core/settings_records.h"
#include "engine/body_index_files.h"
#include "engine/equipment_files.h"
#include "engine/grh_index_file.h"
#include "tools/data/demo_world_table.h"

namespace kal::data {

namespace {

// Copies headings 1 to 4 into the member array picked by the pointer-to-member `field`. Slot 0 of
// both arrays is never touched, so these arrays are indexed by heading number rather than from
// zero.
template <class Info, class Field>
void FillHeadings(Info& info, Field field, const HeadingGrhs& grhs) {
  for (int heading = 1; heading <= 4; ++heading) (info.*field)[size_t(heading)].GrhIndex = grhs[size_t(heading)];
}

// The table covers numbers 0 to kBodyCount. Every body in c.bodies must fall in that range,
// because Find's result is used directly. It must also have an entry in bodyHeadOffset, since at()
// throws otherwise.
std::vector<uint8_t> Bodies(const CharacterArt& c) {
  IndexedTable<BodyInfo> table{"bodies"};
  table.Reset(0, kBodyCount);
  for (const auto& [number, grhs] : c.bodies) {
    BodyInfo& b = *table.Find(number);
    FillHeadings(b, &BodyInfo::Walk, grhs);
    // Index 0 of the offset pair is the horizontal offset and index 1 the vertical one.
    b.HeadOffsetX = c.bodyHeadOffset.at(number)[0];
    b.HeadOffsetY = c.bodyHeadOffset.at(number)[1];
  }
  return WriteBodies(table);
}

// Serves both the head and the helmet tables. The range starts at 0 and ends at `count`, which is
// kHeadCount or kHelmetCount.
std::vector<uint8_t> Heads(const std::map<int, HeadingGrhs>& heads, int count) {
  IndexedTable<HeadInfo> table{"heads"};
  table.Reset(0, count);
  for (const auto& [number, grhs] : heads) FillHeadings(*table.Find(number), &HeadInfo::Head, grhs);
  return WriteHeads(table);
}

// Returns the table rather than bytes because weapons and shields go through different writers.
// Unlike bodies and heads, this range starts at 1.
template <class Info>
IndexedTable<Info> Equipment(const std::map<int, HeadingGrhs>& items, int count) {
  IndexedTable<Info> table{"equipment"};
  table.Reset(1, count);
  for (const auto& [number, grhs] : items) FillHeadings(*table.Find(number), &Info::Walk, grhs);
  return table;
}

std::vector<uint8_t> Fxs(const CharacterArt& c) {
  IndexedTable<FxInfo> table{"effects"};
  table.Reset(1, kFxCount);
  // Each effect keeps a single graphic index, narrowed to int16_t.
  for (const auto& [number, grh] : c.fx) table.Find(number)->Animation = int16_t(grh);
  return WriteFxs(table);
}

std::vector<uint8_t> Tips() {
  const char* tips[] = {
      "Para hablar con los demás jugadores presiona Enter, escribe tu mensaje y vuelve a presionar Enter.",
      "Las pociones rojas recuperan tu vida y las azules tu maná. Cómpralas en la tienda de Villa Alborada.",
      "El banquero guarda tu oro y tus objetos: nadie podrá robártelos mientras estén en el banco.",
      "Si mueres, tu espíritu puede volver a la vida visitando al sacerdote del templo.",
      "En el Bosque de Brumas viven lobos y arañas gigantes. No te adentres sin un arma.",
      "Descansa junto a la fogata de la plaza: es el lugar de encuentro de los aventureros.",
      "Con una caña de pescar puedes pescar en el puerto. El pescado se vende bien en la tienda.",
      "Presiona la tecla de seguro antes de atacar para no herir por error a un ciudadano.",
      "La Cueva del Eco guarda tesoros, pero los esqueletos no perdonan a los descuidados.",
      "Los hechizos se aprenden leyendo pergaminos de runas. Usa la pestaña de hechizos para lanzarlos.",
  };
  IndexedTable<std::string> table{"tips"};
  // Tips are numbered from 1, so array entry i is stored as tip i + 1. The ten texts become tips 1
  // to 10.
  table.Reset(1, int32_t(std::size(tips)));
  for (int i = 0; i < int(std::size(tips)); ++i) *table.Find(i + 1) = tips[i];
  return WriteTips(table);
}

// Ranks 0 to 48 first get a light-blue ramp whose red rises 4 per rank, so rank 10 is {80,200,255}
// and rank 48 is {232,200,255]. Ranks 0 to 5 are then overwritten, and the citizen and criminal
// slots are set last, so those win wherever they fall. The array must hold at least 49 entries.
std::array<RgbColor, kCharColorCount> NameColors() {
  std::array<RgbColor, kCharColorCount> colors{};
  for (int rank = 0; rank <= 48; ++rank) colors[size_t(rank)] = {uint8_t(40 + rank * 4), 200, 255};
  colors[0] = {255, 255, 255};
  colors[1] = {30, 255, 30};     // counsellors
  colors[2] = {30, 150, 30};
  colors[3] = {210, 140, 40};    // game masters
  colors[4] = {250, 220, 40};
  colors[5] = {255, 120, 40};    // administrators
  colors[kCitizenColor] = {0, 128, 255};
  colors[kCriminalColor] = {255, 0, 0};
  return colors;
}

// Builds one ini section whose keys are race name plus attribute name, with CRLF line endings. Row
// r of `mods` belongs to races[r] and column a to attributes[a]. For example, mods[4][2] yields
// "EnanoInteligencia=-6".
std::string RaceModifiers() {
  const char* races[] = {"Humano", "Elfo", "ElfoOscuro", "Gnomo", "Enano"};
  const char* attributes[] = {"Fuerza", "Agilidad", "Inteligencia", "Carisma", "Constitucion"};
  const int mods[5][5] = {{1, 1, 0, 0, 2}, {-1, 3, 2, 2, 1}, {2, 2, 2, -3, 0}, {-5, 3, 3, 1, 0}, {3, 0, -6, -1, 3}};
  std::string ini = "[MODRAZA]\r\n";
  for (int r = 0; r < 5; ++r)
    for (int a = 0; a < 5; ++a) ini += std::string(races[r]) + attributes[a] + "=" + std::to_string(mods[r][a]) + "\r\n";
  return ini;
}

}  // namespace

void WriteInitFiles(const DemoArt& art, const OutputFolder& out) {
  const CharacterArt& c = art.characters;
  // The index comes from the same registry whose bitmaps the graphics archive packs, so graphic
  // numbers and bitmap files agree.
  out.Write("INIT/Graficos.ind", WriteGrhIndex(art.registry.Table()));
  out.Write("INIT/Personajes.ind", Bodies(c));
  // Encoded once and written twice, so the two head files are byte-identical.
  const std::vector<uint8_t> heads = Heads(c.heads, kHeadCount);
  out.Write("RECURSOS/Clases/Clases.ind", heads);
  out.Write("INIT/CABEZAS.IND", heads);
  out.Write("INIT/Cascos.ind", Heads(c.helmets, kHelmetCount));
  out.Write("INIT/Fxs.ind", Fxs(c));
  out.Write("INIT/Tips.ayu", Tips());
  out.Write("INIT/armas.dat", WriteWeapons(Equipment<WeaponInfo>(c.weapons, kWeaponCount)));
  out.Write("INIT/escudos.dat", WriteShields(Equipment<ShieldInfo>(c.shields, kShieldCount)));
  out.Write("INIT/colores.dat", WriteColors(NameColors()));
  out.Write("INIT/CharInfo.dat", RaceModifiers());

  // Spells, objects and NPCs are copied into owned strings in the order of the demo world arrays,
  // so entry order in each file follows those arrays.
  std::vector<SpellEntry> spells;
  for (const DemoSpell& s : kDemoSpells)
    spells.push_back({std::string(s.name), std::string(s.description), std::string(s.magicWords),
                      std::string(s.casterText), std::string(s.targetText), std::string(s.selfText)});
  out.Write("INIT/Hechizos.dat", EncodeSpellTable(spells));
  std::vector<std::string> objects;
  for (const DemoObject& o : kDemoObjects) objects.emplace_back(o.name);
  out.Write("INIT/Obj.dat", EncodeObjectTable(objects));
  std::vector<NpcEntry> npcs;
  for (const DemoNpc& n : kDemoNpcs) npcs.push_back({std::string(n.name), std::string(n.description)});
  out.Write("INIT/NPC.dat", EncodeNpcTable(npcs));

  // Both records start from their default-constructed values; only the fields set here differ.
  StartupFile startup;
  startup.settings.ShowTips = 1;
  startup.settings.SoundFolder = "WAV";
  startup.settings.MusicFolder = "MIDI";
  out.Write("INIT/Inicio.con", EncodeStartupFile(startup));
  DisplayFile display;
  display.config.CombatEffects = true;
  display.config.LimitFps = true;
  out.Write("INIT/Config.con", EncodeDisplayFile(display));
}

}  // namespace kal::data

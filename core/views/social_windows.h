#pragma once
// Guild, character sheet, profile, party, quest, ranking, travel, head-change, trainer and
// request windows as the server messages fill them; the windows draw from here.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kal {

struct Rgb {
  uint8_t R = 0, G = 0, B = 0;
  bool operator==(const Rgb&) const = default;
};

struct GuildListsKept {  // kept between messages, read by the guild windows
  std::vector<std::string> GuildNames;
  std::vector<std::string> GuildMembers;
  bool CreatingGuild = false;  // read by the guild details window when it confirms
  // Typed in the foundation window, sent by the details window's confirmation.
  std::string PendingClanName, PendingClanWeb;
};

struct GuildAdminView {  // frmGuildAdm
  std::vector<std::string> GuildsList;
  std::string txtBuscar;
  int Selected = -1;  // in GuildsList, -1 with nothing selected
};

struct GuildLeaderView {  // frmGuildLeader
  std::vector<std::string> guildslist;
  std::string Miembros;
  std::vector<std::string> members;
  std::string txtguildnews;
  std::vector<std::string> solicitudes;
  std::string txtFiltrarMiembros, txtFiltrarClanes;
  int SelectedMember = -1, SelectedClan = -1, SelectedRequest = -1;
};

struct GuildMemberView {  // frmGuildMember
  std::vector<std::string> lstClanes;
  std::string lblCantMiembros;
  std::vector<std::string> lstMiembros;
  std::string txtSearch;
  int SelectedClan = -1, SelectedMember = -1;
};

// frmGuildFoundation's alignment options, in the order the window shows them.
enum class ClanOption { None, ArmadaReal, Neutral, LegionOscura };

struct GuildFoundationView {  // frmGuildFoundation
  std::string txtClanName, txtWeb;
  ClanOption Alignment = ClanOption::None;
};

struct GuildDetailsView {  // frmGuildDetails
  std::string txtDesc;
  std::array<std::string, 8> txtCodex1;
};

struct GuildUrlView {  // frmGuildURL
  std::string txtUrl;
};

struct GuildApplicationView {  // frmGuildSol
  std::string Clan;  // RecieveSolicitud
  std::string Text1;
};

struct CommentView {  // frmCommet
  int t = 0;  // 1 alliance offer, 2 peace offer, 3 rejection reason
  std::string Nombre;
  std::string Text1;
};

struct GuildBriefView {  // frmGuildBrief
  std::string nombre, fundador, creacion, lider, web, Miembros, eleccion, lblAlineacion;
  std::string Enemigos, Aliados, antifaccion, Desc;
  std::array<std::string, 8> Codex;
  bool EsLeader = false;  // set by whoever asks for the details
  bool DiplomacyButtonsVisible = false;  // peace, alliance and war
};

struct GuildNewsView {  // frmGuildNews
  std::string news;
  std::string txtClanesGuerra;   // one name per line
  std::string txtClanesAliados;  // one name per line
};

struct PeaceProposalView {  // frmPeaceProp
  std::vector<std::string> lista;
  int ProposalType = 0;  // 1 peace, 2 alliance
  int Selected = -1;      // in lista, -1 with nothing selected
};

struct UserRequestView {  // frmUserRequest
  std::string Peticion;  // recievePeticion, its line breaks restored
};

struct CharacterSheetView {  // frmCharInfo
  int frmType = 0;  // set by whoever asks for the sheet; 0: a member's own view
  std::string Nombre, Raza, Clase, Genero, Nivel, Oro, Banco, reputacion;
  std::string txtPeticiones, guildactual, txtMiembro, ejercito, Ciudadanos, criminales;
  std::string status;
  Rgb statusColour;
  bool AcceptVisible = false, RejectVisible = false, RequestVisible = false;
  bool ExpelVisible = false;
};

struct ProfileView {  // frmPerfil
  std::string lblName, lblClan, lblClase, lblRaza, lblElv;
  std::array<bool, 24> PicLogroVisible{};
};

enum class PartyFace { Members, Requests, Totals };  // the background and view shown

struct PartyView {  // frmParty
  PartyFace Face = PartyFace::Members;
  int SelectedRequest = -1;  // lstRequest, -1 with nothing selected
  // Rows without a member, as the window opens and as "X" leaves them.
  std::array<std::string, 5> lblUser{"<Vacio>", "<Vacio>", "<Vacio>", "<Vacio>", "<Vacio>"};
  std::array<std::string, 5> lblExp{"0", "0", "0", "0", "0"}, lblOro{"0", "0", "0", "0", "0"};
  std::array<std::string, 4> imgBons;  // game paths of the pictures
  std::array<std::string, 10> RequestNames;  // kept as the server sent them
  std::vector<std::string> lstRequest;
  std::string lblExpObtenida, lblOroObtenido;
};

struct QuestsView {  // frmQuests
  std::vector<std::string> lstQuests;
  int Selected = -1;  // -1 with nothing selected
  std::string txtInfo;
};

struct QuestInfoView {  // frmQuestInfo
  std::string txtInfo;
};

struct RankingView {  // FrmRanking2
  std::string Background;  // game path, set by the ranking button that asked
  std::array<std::string, 10> Names, Values;
  std::array<std::string, 10> Label1;
};

struct HeadChangeView {  // FrmNewCara
  uint8_t CharGender = 0, CharRace = 0;
  std::string PicHead;  // game path of the picture, empty when none
};

struct TravelView {  // FrmViajes
  int Selected = -1;  // List1, -1 with nothing selected
  std::string LblPrecio;
};

struct TrainerView {  // frmEntrenador
  std::vector<std::string> lstCriaturas;
};

struct SocialWindowsView {
  GuildListsKept Guilds;
  GuildAdminView GuildAdm;
  GuildLeaderView GuildLeader;
  GuildMemberView GuildMember;
  GuildBriefView GuildBrief;
  GuildNewsView GuildNews;
  GuildFoundationView GuildFoundation;
  GuildDetailsView GuildDetails;
  GuildUrlView GuildURL;
  GuildApplicationView GuildSol;
  CommentView Commet;
  PeaceProposalView PeaceProp;
  UserRequestView UserRequest;
  CharacterSheetView CharInfo;
  ProfileView Perfil;
  PartyView Party;
  QuestsView Quests;
  QuestInfoView QuestInfo;
  RankingView Ranking;
  TravelView Viajes;
  HeadChangeView NewCara;
  TrainerView Entrenador;
};

inline SocialWindowsView& SocialWindows() {
  static SocialWindowsView view;
  return view;
}

}  // namespace kal

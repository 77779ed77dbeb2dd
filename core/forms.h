#pragma once
// Which windows are loaded and shown, and how. Windows are created on first use and
// unloaded when closed; logic and handlers switch them here and the UI draws what is
// loaded and visible. Every window has a typed id and one row in the window table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace kal {

enum class FormId : uint8_t {
  // Start-up and the way in.
  frmCargando,
  frmConnect,
  FrmCuenta,
  FrmNuevaCuenta,
  frmNewPassword,
  frmNewpin,
  frmCrearPersonaje,
  FrmNewCara,
  // The game window and what it opens itself.
  frmMain,
  frmMensaje,
  frmMapa,
  frmCustomKeys,
  frmMessageTxt,
  frmScreenshots,
  // Merchants, bank, trade, options, sheet, crafting.
  frmComerciar,
  frmBancoObj,
  FrmCantidad,
  frmComerciarUsu,
  frmOpciones,
  frmSkills3,
  frmHerrero,
  frmCarp,
  frmEntrenador,
  // Clans.
  frmGuildAdm,
  frmGuildMember,
  frmGuildLeader,
  frmGuildBrief,
  frmGuildNews,
  frmPeaceProp,
  frmCharInfo,
  frmUserRequest,
  frmGuildFoundation,
  frmGuildDetails,
  frmGuildURL,
  frmGuildSol,
  frmCommet,
  // Party, quests, rankings, profile, travel, tips.
  frmParty,
  frmQuests,
  frmQuestInfo,
  FrmRanking,
  FrmRanking2,
  frmPerfil,
  FrmViajes,
  frmtip,
  // Market, exchange, duels, bets.
  FrmPjsMmo,
  FrmInfoMmo,
  FrmOfferMmo,
  FrmInfoMmoPjs,
  FrmCanje,
  FrmDuelos,
  FrmApuestas,
  // Staff.
  frmPanelGm,
  frmPanelGMS,
  frmSpawnList,
  frmBuscar,
  frmMSG,
  frmPanelSeguimiento,
  frmPanelTorneo,
  FrmApuestasGM,
  // Client integrity reports.
  frmCaptions,
};

inline constexpr std::size_t kFormCount = static_cast<std::size_t>(FormId::frmCaptions) + 1;

struct FormInfo {
  FormId id;
  std::string_view name;  // the form's own name, as the support log and traces show it
  bool modal;             // how it is shown unless its opening path says otherwise
};

const FormInfo& FormTable(FormId id);
const std::array<FormInfo, kFormCount>& AllForms();
std::string_view FormName(FormId id);

enum class MousePointer { Default, Arrow, Hourglass, Hand };

struct FormState {
  bool loaded = false;
  bool visible = false;
  bool modal = false;
  bool minimised = false;
  std::optional<FormId> owner;  // the form this one was shown over, if any
  MousePointer pointer = MousePointer::Default;
  int left = -1;  // -1: centred in the game window
  int top = -1;
  int zOrder = 0;  // later shows draw on top
};

class FormRegistry {
 public:
  // Loads on first use, as referencing a form does.
  FormState& Get(FormId id);
  const FormState* Find(FormId id) const;
  bool IsLoaded(FormId id) const;
  bool IsVisible(FormId id) const;

  void Load(FormId id);
  // The user interface tells which forms it can draw, before anything is shown.
  void SetHasView(FormId id);
  bool HasView(FormId id) const;

  // Shows the form with the table's modality. A form without a view is not shown (an
  // invisible window would hold the player): the support log names it once, and false
  // tells the caller to leave the player's state as it was.
  bool Show(FormId id, std::optional<FormId> owner = std::nullopt);
  // The opening paths that show a normally modeless form modally.
  bool ShowModal(FormId id, std::optional<FormId> owner = std::nullopt);
  void Hide(FormId id);
  // Forgets the form, runs its unload actions (the view's pictures...) and clears its
  // view state (core/window_views.h).
  void Unload(FormId id);
  void UnloadAll();
  void UnloadAllExcept(std::initializer_list<FormId> keep);
  std::vector<FormId> LoadedForms() const;

  // The topmost visible modal form, if any: only it takes input.
  std::optional<FormId> ActiveModal() const;
  // The visible form drawn over all the others, modal or not.
  std::optional<FormId> Front() const;

  // Called whenever the form is unloaded, e.g. to release the window's pictures.
  void OnUnload(FormId id, std::function<void()> action);
  // Called whenever the form is shown (the windows' Load/Activate steps).
  void OnShow(FormId id, std::function<void()> action);

 private:
  bool ShowAs(FormId id, bool modal, std::optional<FormId> owner);
  std::optional<FormId> TopVisible(bool modalOnly) const;

  std::array<FormState, kFormCount> forms_{};
  std::array<std::vector<std::function<void()>>, kFormCount> unloadActions_{};
  std::array<std::vector<std::function<void()>>, kFormCount> showActions_{};
  std::array<bool, kFormCount> hasView_{};
  std::array<bool, kFormCount> refusalLogged_{};
  int nextZ_ = 1;
};

FormRegistry& Forms();

}  // namespace kal

/*
 * Tracks each window's load, visibility, modality and stacking in arrays indexed by FormId,
 * alongside a constant table of names and default modality. Getting a form's state loads it.
 * Showing a form stamps a rising z-order, which TopVisible uses to find the front form or the
 * active modal, and runs the form's show actions. Showing is refused for forms the UI never
 * registered with SetHasView. Unloading resets the state, runs the unload actions and clears the
 * view state; registered actions, view flags and refusal flags survive it.
 */
#include "core/forms.h"

#include <algorithm>
#include <string>

#include "core/error_log.h"
#include "core/window_views.h"

namespace kal {
namespace {

constexpr bool kModal = true;
constexpr bool kModeless = false;

// One row per window, in the order of FormId.
constexpr std::array<FormInfo, kFormCount> kForms{{
    {FormId::frmCargando, "frmCargando", kModeless},
    {FormId::frmConnect, "frmConnect", kModeless},
    {FormId::FrmCuenta, "FrmCuenta", kModeless},
    {FormId::FrmNuevaCuenta, "FrmNuevaCuenta", kModeless},
    {FormId::frmNewPassword, "frmNewPassword", kModal},
    {FormId::frmNewpin, "frmNewpin", kModeless},
    {FormId::frmCrearPersonaje, "frmCrearPersonaje", kModeless},
    {FormId::FrmNewCara, "FrmNewCara", kModeless},
    {FormId::frmMain, "frmMain", kModeless},
    {FormId::frmMensaje, "frmMensaje", kModeless},
    {FormId::frmMapa, "frmMapa", kModeless},
    {FormId::frmCustomKeys, "frmCustomKeys", kModal},
    {FormId::frmMessageTxt, "frmMessageTxt", kModeless},
    {FormId::frmScreenshots, "frmScreenshots", kModeless},
    {FormId::frmComerciar, "frmComerciar", kModeless},
    {FormId::frmBancoObj, "frmBancoObj", kModeless},
    {FormId::FrmCantidad, "FrmCantidad", kModeless},
    {FormId::frmComerciarUsu, "frmComerciarUsu", kModeless},
    {FormId::frmOpciones, "frmOpciones", kModeless},
    {FormId::frmSkills3, "frmSkills3", kModeless},
    {FormId::frmHerrero, "frmHerrero", kModeless},
    {FormId::frmCarp, "frmCarp", kModeless},
    {FormId::frmEntrenador, "frmEntrenador", kModeless},
    {FormId::frmGuildAdm, "frmGuildAdm", kModeless},
    {FormId::frmGuildMember, "frmGuildMember", kModeless},
    {FormId::frmGuildLeader, "frmGuildLeader", kModeless},
    {FormId::frmGuildBrief, "frmGuildBrief", kModeless},
    {FormId::frmGuildNews, "frmGuildNews", kModeless},
    {FormId::frmPeaceProp, "frmPeaceProp", kModeless},
    {FormId::frmCharInfo, "frmCharInfo", kModeless},
    {FormId::frmUserRequest, "frmUserRequest", kModeless},
    {FormId::frmGuildFoundation, "frmGuildFoundation", kModeless},
    {FormId::frmGuildDetails, "frmGuildDetails", kModeless},  // modal over the leader window
    {FormId::frmGuildURL, "frmGuildURL", kModeless},
    {FormId::frmGuildSol, "frmGuildSol", kModal},
    {FormId::frmCommet, "frmCommet", kModeless},  // modal over the clan details
    {FormId::frmParty, "frmParty", kModeless},
    {FormId::frmQuests, "frmQuests", kModeless},
    {FormId::frmQuestInfo, "frmQuestInfo", kModeless},
    {FormId::FrmRanking, "FrmRanking", kModeless},
    {FormId::FrmRanking2, "FrmRanking2", kModeless},
    {FormId::frmPerfil, "frmPerfil", kModeless},
    {FormId::FrmViajes, "FrmViajes", kModeless},
    {FormId::frmtip, "frmtip", kModeless},
    {FormId::FrmPjsMmo, "FrmPjsMmo", kModeless},
    {FormId::FrmInfoMmo, "FrmInfoMmo", kModeless},
    {FormId::FrmOfferMmo, "FrmOfferMmo", kModeless},
    {FormId::FrmInfoMmoPjs, "FrmInfoMmoPjs", kModeless},
    {FormId::FrmCanje, "FrmCanje", kModeless},
    {FormId::FrmDuelos, "FrmDuelos", kModeless},
    {FormId::FrmApuestas, "FrmApuestas", kModeless},
    {FormId::frmPanelGm, "frmPanelGm", kModeless},
    {FormId::frmPanelGMS, "frmPanelGMS", kModeless},
    {FormId::frmSpawnList, "frmSpawnList", kModeless},
    {FormId::frmBuscar, "frmBuscar", kModeless},
    {FormId::frmMSG, "frmMSG", kModeless},
    {FormId::frmPanelSeguimiento, "frmPanelSeguimiento", kModeless},
    {FormId::frmPanelTorneo, "frmPanelTorneo", kModeless},
    {FormId::FrmApuestasGM, "FrmApuestasGM", kModeless},
    {FormId::frmCaptions, "frmCaptions", kModeless},
}};

constexpr bool RowsFollowIds() {
  for (std::size_t i = 0; i < kForms.size(); ++i)
    if (static_cast<std::size_t>(kForms[i].id) != i) return false;
  return true;
}
// This compile-time check lets Index(id) pick a row directly: a FormId added without its row in
// the matching place fails the build.
static_assert(RowsFollowIds(), "the window table lists every window in the order of FormId");

// FormId values run from 0 with no gaps, so the cast is a valid index into every kFormCount array.
constexpr std::size_t Index(FormId id) { return static_cast<std::size_t>(id); }

}  // namespace

const FormInfo& FormTable(FormId id) { return kForms[Index(id)]; }
const std::array<FormInfo, kFormCount>& AllForms() { return kForms; }
std::string_view FormName(FormId id) { return kForms[Index(id)].name; }

FormState& FormRegistry::Get(FormId id) {
  // Any access through Get marks the form loaded even if it is never shown; Load relies on exactly
  // this.
  FormState& form = forms_[Index(id)];
  form.loaded = true;
  return form;
}

const FormState* FormRegistry::Find(FormId id) const {
  const FormState& form = forms_[Index(id)];
  return form.loaded ? &form : nullptr;
}

bool FormRegistry::IsLoaded(FormId id) const { return forms_[Index(id)].loaded; }

bool FormRegistry::IsVisible(FormId id) const {
  const FormState& form = forms_[Index(id)];
  return form.loaded && form.visible;
}

void FormRegistry::Load(FormId id) { Get(id); }

bool FormRegistry::Show(FormId id, std::optional<FormId> owner) {
  return ShowAs(id, FormTable(id).modal, owner);
}

bool FormRegistry::ShowModal(FormId id, std::optional<FormId> owner) { return ShowAs(id, true, owner); }

void FormRegistry::SetHasView(FormId id) { hasView_[Index(id)] = true; }
bool FormRegistry::HasView(FormId id) const { return hasView_[Index(id)]; }

bool FormRegistry::ShowAs(FormId id, bool modal, std::optional<FormId> owner) {
  if (!hasView_[Index(id)]) {
    // The refusal is logged only the first time per form for the whole run, because Unload never
    // resets this flag; false is still returned every time.
    if (!refusalLogged_[Index(id)])
      WriteErrorLog("La ventana " + std::string(FormName(id)) + " no existe en este cliente; no se muestra.");
    refusalLogged_[Index(id)] = true;
    return false;
  }
  FormState& form = Get(id);
  form.visible = true;
  form.minimised = false;
  form.modal = modal;
  form.owner = owner;
  // Each show takes a fresh, strictly increasing z-order, so the form shown last is drawn on top
  // even if it was already visible.
  form.zOrder = nextZ_++;
  // Show actions run after the state is updated, so they see the form visible with its new
  // modality and owner.
  for (const auto& action : showActions_[Index(id)]) action();
  return true;
}

void FormRegistry::Hide(FormId id) { forms_[Index(id)].visible = false; }

void FormRegistry::Unload(FormId id) {
  // Unloading a form that is not loaded does nothing, so its unload actions run only for a loaded
  // form.
  if (!forms_[Index(id)].loaded) return;
  // The state is reset before the actions run, so an action that checks IsLoaded already sees the
  // form as gone.
  forms_[Index(id)] = FormState{};
  for (const auto& action : unloadActions_[Index(id)]) action();
  ResetWindowView(id);
}

void FormRegistry::UnloadAll() {
  // Iterates a snapshot of the loaded ids, so unload actions that load or unload other forms do
  // not break the loop.
  for (FormId id : LoadedForms()) Unload(id);
}

void FormRegistry::UnloadAllExcept(std::initializer_list<FormId> keep) {
  // Every loaded form not named in the keep list is unloaded; kept forms stay exactly as they
  // were.
  for (FormId id : LoadedForms())
    if (std::find(keep.begin(), keep.end(), id) == keep.end()) Unload(id);
}

std::vector<FormId> FormRegistry::LoadedForms() const {
  std::vector<FormId> ids;
  for (const FormInfo& info : kForms)
    if (forms_[Index(info.id)].loaded) ids.push_back(info.id);
  return ids;
}

std::optional<FormId> FormRegistry::TopVisible(bool modalOnly) const {
  std::optional<FormId> top;
  // Starting at 0 skips forms that were never shown, whose zOrder is still 0; shown forms get
  // stamps from 1 upward, each unique, so the highest stamp wins without ties.
  int best = 0;
  for (const FormInfo& info : kForms) {
    const FormState& state = forms_[Index(info.id)];
    if (state.loaded && state.visible && (state.modal || !modalOnly) && state.zOrder > best) {
      best = state.zOrder;
      top = info.id;
    }
  }
  return top;
}

std::optional<FormId> FormRegistry::ActiveModal() const { return TopVisible(true); }
std::optional<FormId> FormRegistry::Front() const { return TopVisible(false); }

void FormRegistry::OnUnload(FormId id, std::function<void()> action) {
  // Actions accumulate per form and are never removed, so registering the same action twice runs
  // it twice.
  unloadActions_[Index(id)].push_back(std::move(action));
}

void FormRegistry::OnShow(FormId id, std::function<void()> action) {
  showActions_[Index(id)].push_back(std::move(action));
}

FormRegistry& Forms() {
  static FormRegistry registry;
  return registry;
}

}  // namespace kal

// frmPeaceProp, the peace or alliance offers received, and frmCommet, the text of an offer
// or of a rejection, each on the background of its kind.
#include <imgui.h>

#include "core/views/clan_layout.h"
#include "core/views/social_windows.h"
#include "protocol/clan_diplomacy_actions.h"
#include "protocol/clan_list_filters.h"
#include "ui/clans/clan_views.h"
#include "ui/clans/clan_widgets.h"

namespace kal {
namespace {

namespace P = peace_prop_layout;
namespace C = commet_layout;

// Both start on the peace picture; Begin is also given a function that chooses the picture each
// frame.
SocialWindow proposals(FormId::frmPeaceProp, P::kPeaceBackground, P::kWidth, P::kHeight);
SocialWindow comment(FormId::frmCommet, C::kPeaceBackground, C::kWidth, C::kHeight);

// Type 2 selects the alliance picture; any other value selects peace.
const char* ProposalsPicture() {
  return SocialWindows().PeaceProp.ProposalType == 2 ? P::kAllianceBackground : P::kPeaceBackground;
}

// t 1 selects alliance and 3 selects rejection; any other value, 2 included, falls back to peace.
const char* CommentPicture() {
  switch (SocialWindows().Commet.t) {
    case 1: return C::kAllianceBackground;
    case 3: return C::kRejectionBackground;
    default: return C::kPeaceBackground;
  }
}

void DrawProposals() {
  if (!proposals.Begin(ProposalsPicture)) return;
  const bool pictured = proposals.Pictured();
  PeaceProposalView& v = SocialWindows().PeaceProp;
  // The caption follows the same test as ProposalsPicture, so it matches the picture drawn.
  PlainLabel(pictured, 20, 12, v.ProposalType == 2 ? "Ofertas de alianza" : "Ofertas de paz");
  {
    InsetFrames frames(pictured);
    // The list selection is kept in v.Selected, which the text, accept and reject actions use.
    SlotList("##lista", P::kList, v.lista, v.Selected);
  }
  if (ClanButton(proposals, 0, P::kText)) proposals.Later(AskProposalText);
  if (ClanButton(proposals, 1, P::kAccept)) proposals.Later(AcceptProposal);
  if (ClanButton(proposals, 2, P::kReject)) proposals.Later(RejectProposal);
  if (ClanButton(proposals, 3, P::kClose) || proposals.KeyPressedHere(ImGuiKey_Escape)) proposals.Later(CloseProposals);
  proposals.End();
}

void DrawComment() {
  if (!comment.Begin(CommentPicture)) return;
  const bool pictured = comment.Pictured();
  CommentView& v = SocialWindows().Commet;
  PlainLabel(pictured, 20, 12, "Oferta de paz o alianza");
  TextAt(20, float(C::kTargetTop), v.Nombre);
  // Drawn before the Enter check, so Enter typed in the box counts as a line break and does not
  // send.
  ClanTextArea(pictured, "##Text1", C::kText, v.Text1, kCommentLimit);
  // Send by button, or by Enter when no multi-line box was active this frame.
  if (ClanButton(comment, 0, C::kSend) || ClanEnterPressed(comment)) comment.Later(SendClanComment);
  if (ClanButton(comment, 1, C::kClose) || comment.KeyPressedHere(ImGuiKey_Escape)) comment.Later(CloseClanComment);
  comment.End();
}

}  // namespace

void RegisterClanDiplomacyWindows() {
  proposals.Register(DrawProposals);
  comment.Register(DrawComment);
}

}  // namespace kal

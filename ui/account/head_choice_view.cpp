// FrmNewCara, "Cambio de cara": the heads allowed for the character's race and gender.
#include <imgui.h>

#include <memory>
#include <string>

#include "core/forms.h"
#include "core/views/account_windows.h"
#include "account/account_actions.h"
#include "ui/account/account_view_parts.h"
#include "ui/account/account_widgets.h"
#include "ui/widgets/window_picture.h"
#include "ui/form_views.h"

namespace kal {
namespace {

constexpr float kWidth = 260, kHeight = 250;
// The inset of CambioCara.jpg that frames PicHead.
const ImVec2 kHeadAt{82, 50};
// The 96-pixel square at x 82 has its middle at 130, the middle of the 260-pixel window.
constexpr float kHeadSize = 96;

WindowPicture background("\\RECURSOS\\CambioCara.jpg");

// PicHead: "\HEAD\" + head number + ".jpg" under the resource folder, reloaded on each move.
int shownHead = 0;
// Replaced whenever the shown head changes; reset with the window's other pictures on unload.
std::unique_ptr<WindowPicture> headPicture;

struct HeadButtons {
  GraphicalButtonOwner owner;
  clsGraphicalButton left, right, accept, close;  // DirPJ(0), DirPJ(1)
};
std::unique_ptr<HeadButtons> buttons;
DeferredClick clicked;

HeadButtons& Buttons() {
  if (buttons) return *buttons;
  buttons = std::make_unique<HeadButtons>();
  HeadButtons& b = *buttons;
  InitializeAccountButton(b.left, b.owner, {36, 83, 30, 30, "<"}, "BotonIzquierda");
  InitializeAccountButton(b.right, b.owner, {194, 83, 30, 30, ">"}, "BotonDerecha");
  InitializeAccountButton(b.accept, b.owner, {15, 200, 110, 30, "Aceptar"}, "BotonAceptar");
  InitializeAccountButton(b.close, b.owner, {135, 200, 110, 30, "Cerrar"}, "BotonCerrar");
  return b;
}

void ShowHeadPicture(int head) {
  // Loads only on a change: moving from head 3 to 4 releases 3's picture and makes one for
  // "\RECURSOS\HEAD\4.jpg"; staying on 4 reuses it.
  if (head == shownHead && headPicture) return;
  if (headPicture) headPicture->Release();
  headPicture = std::make_unique<WindowPicture>("\\RECURSOS\\HEAD\\" + std::to_string(head) + ".jpg");
  shownHead = head;
}

void DrawHeadChoice() {
  if (!clicked.Run(FormId::FrmNewCara)) return;
  background.Draw(kWidth, kHeight);
  PlainLabel(background.Available(), 20, 14, "Cambio de cara");
  HeadChoiceView& view = HeadChoiceWindow();
  HeadButtons& b = Buttons();
  const int head = ChosenHead(view);
  ShowHeadPicture(head);
  ImGui::SetCursorPos(kHeadAt);
  ImGui::BeginChild("PicHead", ImVec2(kHeadSize, kHeadSize), !background.Available());
  // Never null here: ShowHeadPicture has just made it.
  headPicture->Draw(kHeadSize, kHeadSize);
  ImGui::EndChild();
  const std::string number = std::to_string(head);
  // The number is centred 12 pixels below the head: y = 50 + 96 + 12 = 158.
  ImGui::SetCursorPos(ImVec2((kWidth - ImGui::CalcTextSize(number.c_str()).x) / 2, kHeadAt.y + kHeadSize + 12));
  ImGui::TextUnformatted(number.c_str());
  // The arrows act at once, since they only move the choice in the view.
  if (b.left.Draw()) MoveHeadChoice(view, -1);
  if (b.right.Draw()) MoveHeadChoice(view, +1);
  if (b.accept.Draw()) clicked.Set(AcceptHeadChoice);
  // Deferred because unloading runs ReleasePictures, which frees these buttons while they are
  // being drawn.
  if (b.close.Draw()) clicked.Set([] { Forms().Unload(FormId::FrmNewCara); });
  b.owner.EndFrame();
}

void ReleasePictures() {
  clicked.Clear();
  buttons.reset();
  background.Release();
  if (headPicture) headPicture->Release();
  headPicture.reset();
  // With the picture gone, the next show loads its head picture again.
  shownHead = 0;
}

}  // namespace

void RegisterHeadChoiceView() {
  RegisterFormView(FormId::FrmNewCara, DrawHeadChoice, {static_cast<int>(kWidth), static_cast<int>(kHeight), false});
  Forms().OnUnload(FormId::FrmNewCara, ReleasePictures);
}

}  // namespace kal

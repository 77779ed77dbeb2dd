/*
 * Checks the window table and FormRegistry. A window can be shown only after SetHasView. Show and
 * ShowModal record owner and modality, Hide and Unload change what is visible, loaded, modal and
 * in front, and OnShow and OnUnload callbacks run on those changes.
 */
#include "core/forms.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/temp_program_folder.h"

namespace kal::test {
namespace {

// Each search restarts one character after the last match, so overlapping occurrences are counted
// too.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Every table row's name must match FormName, be unique and start with frm or Frm.
TEST(WindowTable, OneRowPerWindowWithItsOwnName) {
  std::set<std::string_view> names;
  for (const FormInfo& form : AllForms()) {
    EXPECT_EQ(FormName(form.id), form.name);
    EXPECT_TRUE(names.insert(form.name).second) << form.name << " twice";
    EXPECT_TRUE(form.name.starts_with("frm") || form.name.starts_with("Frm")) << form.name;
  }
  // One window, one id: the duel window and the amount window have a single name each.
  EXPECT_EQ(FormName(FormId::FrmDuelos), "FrmDuelos");
  EXPECT_EQ(FormName(FormId::FrmCantidad), "FrmCantidad");
}

// Without SetHasView every show returns false, no callback runs and no window is modal. The log in
// the program folder names each window once, even though frmComerciar was asked for twice.
TEST(FormRegistry, AWindowWithoutAViewIsNotShownAndIsNamedOnceInTheLog) {
  TempProgramFolder folder;
  FormRegistry forms;
  int shows = 0;
  forms.OnShow(FormId::frmComerciar, [&] { ++shows; });
  EXPECT_FALSE(forms.Show(FormId::frmComerciar, FormId::frmMain));
  EXPECT_FALSE(forms.ShowModal(FormId::FrmCantidad, FormId::frmMain));
  EXPECT_FALSE(forms.Show(FormId::frmComerciar));
  EXPECT_FALSE(forms.IsVisible(FormId::frmComerciar));
  EXPECT_FALSE(forms.ActiveModal().has_value()) << "nothing may hold the game window";
  EXPECT_EQ(shows, 0);
  const std::string log = folder.Read("Pasar_Archivo_Al_Soporte.log");
  EXPECT_EQ(Count(log, "frmComerciar"), 1u) << log;
  EXPECT_EQ(Count(log, "FrmCantidad"), 1u) << log;
}

// Show follows the table's modality, with frmNewPassword modal and FrmCantidad not, while
// ShowModal forces modal. Each case is unloaded so the next one starts from an unloaded window.
TEST(FormRegistry, ShowsWithTheTablesModalityUnlessThePathAsksForModal) {
  FormRegistry forms;
  for (FormId id : {FormId::frmMain, FormId::frmNewPassword, FormId::FrmCantidad}) forms.SetHasView(id);
  struct Case {
    FormId id;
    bool forceModal;
    bool modal;
  } cases[] = {
      {FormId::frmMain, false, false},
      {FormId::frmNewPassword, false, true},
      {FormId::FrmCantidad, false, false},
      {FormId::FrmCantidad, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(FormName(c.id)));
    EXPECT_TRUE(c.forceModal ? forms.ShowModal(c.id, FormId::frmMain) : forms.Show(c.id, FormId::frmMain));
    EXPECT_TRUE(forms.IsVisible(c.id));
    EXPECT_EQ(forms.Get(c.id).modal, c.modal);
    EXPECT_EQ(forms.Get(c.id).owner, FormId::frmMain);
    forms.Unload(c.id);
  }
}

// Hiding the top modal hands input to frmCustomKeys, which was shown with Show and is modal
// through the table. UnloadAllExcept runs its unload callback once and resets its stored left to
// -1. After the Get below, the first Unload runs the callback again and the second runs nothing,
// so the count ends at 2.
TEST(FormRegistry, TheTopmostModalTakesInputAndUnloadingForgetsTheWindow) {
  FormRegistry forms;
  for (const FormInfo& form : AllForms()) forms.SetHasView(form.id);
  int unloads = 0;
  forms.OnUnload(FormId::frmCustomKeys, [&] { ++unloads; });
  forms.Show(FormId::frmMain);
  forms.Show(FormId::frmCustomKeys);
  forms.ShowModal(FormId::FrmCantidad);
  EXPECT_EQ(forms.ActiveModal(), FormId::FrmCantidad);
  forms.Hide(FormId::FrmCantidad);
  EXPECT_EQ(forms.ActiveModal(), FormId::frmCustomKeys);
  forms.Get(FormId::frmCustomKeys).left = 40;
  forms.UnloadAllExcept({FormId::frmMain});
  EXPECT_EQ(forms.LoadedForms(), std::vector<FormId>{FormId::frmMain});
  EXPECT_EQ(unloads, 1);
  EXPECT_EQ(forms.Get(FormId::frmCustomKeys).left, -1) << "a window comes back as new";
  forms.Unload(FormId::frmCustomKeys);
  forms.Unload(FormId::frmCustomKeys);
  EXPECT_EQ(unloads, 2) << "unloading a window that is not loaded runs nothing";
}

// The hidden frmMain is skipped when finding the front window. These windows are modeless, so none
// of them is the active modal.
TEST(FormRegistry, TheFrontWindowIsTheLastShownThatIsStillVisible) {
  FormRegistry forms;
  for (const FormInfo& form : AllForms()) forms.SetHasView(form.id);
  EXPECT_FALSE(forms.Front().has_value());
  forms.Show(FormId::frmConnect);
  forms.Show(FormId::FrmCuenta);  // modeless, over the connect window
  forms.Show(FormId::frmMain);
  forms.Hide(FormId::frmMain);
  EXPECT_EQ(forms.Front(), FormId::FrmCuenta);
  EXPECT_FALSE(forms.ActiveModal().has_value());
  forms.Unload(FormId::FrmCuenta);
  EXPECT_EQ(forms.Front(), FormId::frmConnect);
}

}  // namespace
}  // namespace kal::test

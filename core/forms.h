#pragma once
// Which windows are loaded and shown, and how. Windows are created on first use and
// unloaded when closed; logic and handlers switch them here and the UI draws what is
// loaded and visible. Forms keep their names ("frmMain", "frmConnect", "FrmCuenta"...).
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kal {

enum class MousePointer { Default, Arrow, Hourglass, Hand };

struct FormState {
  bool loaded = false;
  bool visible = false;
  bool modal = false;
  bool minimised = false;
  std::string owner;  // the form this one was shown over, if any
  MousePointer pointer = MousePointer::Default;
  int left = -1;  // -1: centred in the game window
  int top = -1;
  int zOrder = 0;  // later shows draw on top
};

class FormRegistry {
 public:
  // Loads on first use, as referencing a form does.
  FormState& Get(std::string_view name);
  const FormState* Find(std::string_view name) const;
  bool IsLoaded(std::string_view name) const;
  bool IsVisible(std::string_view name) const;

  void Load(std::string_view name);
  void Show(std::string_view name, bool modal = false, std::string_view owner = {});
  void Hide(std::string_view name);
  // Forgets the form, runs its unload actions (the view's pictures...) and clears its
  // view state (core/window_views.h).
  void Unload(std::string_view name);
  void UnloadAll();
  void UnloadAllExcept(const std::vector<std::string>& keep);
  std::vector<std::string> LoadedForms() const;

  // The topmost visible modal form, or empty: only it takes input.
  std::string ActiveModal() const;

  // Called whenever `name` is unloaded, e.g. to release the window's pictures.
  void OnUnload(std::string_view name, std::function<void()> action);
  // Called whenever `name` is shown (the windows' Load/Activate steps).
  void OnShow(std::string_view name, std::function<void()> action);

 private:
  std::map<std::string, FormState, std::less<>> forms_;
  std::map<std::string, std::vector<std::function<void()>>, std::less<>> unloadActions_;
  std::map<std::string, std::vector<std::function<void()>>, std::less<>> showActions_;
  int nextZ_ = 1;
};

FormRegistry& Forms();

}  // namespace kal

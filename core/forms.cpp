#include "core/forms.h"

#include "core/window_views.h"

namespace kal {

FormState& FormRegistry::Get(std::string_view name) {
  auto it = forms_.find(name);
  if (it == forms_.end()) it = forms_.emplace(std::string(name), FormState{}).first;
  it->second.loaded = true;
  return it->second;
}

const FormState* FormRegistry::Find(std::string_view name) const {
  auto it = forms_.find(name);
  return it == forms_.end() ? nullptr : &it->second;
}

bool FormRegistry::IsLoaded(std::string_view name) const { return Find(name) != nullptr; }

bool FormRegistry::IsVisible(std::string_view name) const {
  const FormState* form = Find(name);
  return form && form->visible;
}

void FormRegistry::Load(std::string_view name) { Get(name); }

void FormRegistry::Show(std::string_view name, bool modal, std::string_view owner) {
  FormState& form = Get(name);
  form.visible = true;
  form.minimised = false;
  form.modal = modal;
  form.owner = std::string(owner);
  form.zOrder = nextZ_++;
  auto actions = showActions_.find(name);
  if (actions != showActions_.end())
    for (const auto& action : actions->second) action();
}

void FormRegistry::Hide(std::string_view name) {
  auto it = forms_.find(name);
  if (it != forms_.end()) it->second.visible = false;
}

void FormRegistry::Unload(std::string_view name) {
  auto it = forms_.find(name);
  if (it == forms_.end()) return;
  forms_.erase(it);
  auto actions = unloadActions_.find(name);
  if (actions != unloadActions_.end())
    for (const auto& action : actions->second) action();
  ResetWindowView(name);
}

void FormRegistry::UnloadAll() {
  for (const std::string& name : LoadedForms()) Unload(name);
}

void FormRegistry::UnloadAllExcept(const std::vector<std::string>& keep) {
  for (const std::string& name : LoadedForms()) {
    bool kept = false;
    for (const std::string& k : keep) kept = kept || k == name;
    if (!kept) Unload(name);
  }
}

std::vector<std::string> FormRegistry::LoadedForms() const {
  std::vector<std::string> names;
  for (const auto& [name, state] : forms_) names.push_back(name);
  return names;
}

std::string FormRegistry::ActiveModal() const {
  std::string top;
  int best = 0;
  for (const auto& [name, state] : forms_) {
    if (state.visible && state.modal && state.zOrder > best) {
      best = state.zOrder;
      top = name;
    }
  }
  return top;
}

void FormRegistry::OnUnload(std::string_view name, std::function<void()> action) {
  unloadActions_[std::string(name)].push_back(std::move(action));
}

void FormRegistry::OnShow(std::string_view name, std::function<void()> action) {
  showActions_[std::string(name)].push_back(std::move(action));
}

FormRegistry& Forms() {
  static FormRegistry registry;
  return registry;
}

}  // namespace kal

#pragma once
// Gives every window the client draws its view, before anything is shown.

namespace kal {

void RegisterAllViews();

}  // namespace kal

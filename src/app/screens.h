#pragma once

namespace trophalia {

struct ScreenContext;

// Registers every screen of the program with the context's navigator under its window name, so
// the main menu and the other screens can open it. This is the one place that knows every window.
void registerScreens(ScreenContext &context);

} // namespace trophalia

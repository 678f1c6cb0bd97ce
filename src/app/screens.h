#pragma once

#include "core/content/appfolder.h"

namespace trophalia {

class MainMenu;
class Navigator;

// Registers every screen of the program with the navigator under its window name, so the main
// menu and the other screens can open it. A screen that is not registered opens nothing.
void registerScreens(Navigator &navigator, const AppFolder &folder, MainMenu &menu);

} // namespace trophalia

#pragma once

class QStyle;

namespace trophalia {

// The program's style: the desktop's own, except that the arrows it gives as icons (the
// calendars' month buttons) are drawn rather than read from image files. Reading them loads
// every image format plugin of the machine, and the main menu's calendar asks for them before
// its first picture. Set it as the application's style before the first window is made.
QStyle *newProgramStyle();

} // namespace trophalia

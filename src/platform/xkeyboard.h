#pragma once

#include <QString>

#include <optional>
#include <vector>

struct xcb_connection_t;

namespace trophalia::platform {

// The keyboard of the X server the program runs on (X11, or XWayland under a Wayland desktop),
// read with the core protocol's key map query: which keys are down now, whichever window has the
// focus, without grabbing any key.
class XKeyboard
{
public:
    // The keysym of the F12 key.
    static constexpr unsigned kF12 = 0xffc9;

    // Connects to the display named (empty: $DISPLAY).
    explicit XKeyboard(const QString &display = {});
    ~XKeyboard();
    XKeyboard(const XKeyboard &) = delete;
    XKeyboard &operator=(const XKeyboard &) = delete;

    // Whether the X server answers (it did when connecting, and has not gone away since).
    bool isConnected() const { return connection_ != nullptr; }

    // Whether a key that produces `keysym` is down now; nothing when no X server answers.
    std::optional<bool> isDown(unsigned keysym);

private:
    void disconnect();
    const std::vector<unsigned char> &keycodesOf(unsigned keysym);

    xcb_connection_t *connection_ = nullptr;
    unsigned cachedKeysym_ = 0;
    std::vector<unsigned char> cachedKeycodes_;
};

} // namespace trophalia::platform

#pragma once

#include <QString>

#include <bitset>
#include <optional>
#include <vector>

struct xcb_connection_t;

namespace trophalia::platform {

// The presses of keys told by raw press and release events, kept until someone looks: a press and
// its release that both fall between two looks still count, and a key held down counts once
// however often its press repeats.
class KeyPressLog
{
public:
    void press(unsigned keycode);
    void release(unsigned keycode);
    // Whether one of `keycodes` was pressed since the last look at it; the look forgets those
    // presses.
    bool takePressed(const std::vector<unsigned char> &keycodes);

private:
    static constexpr unsigned kKeycodes = 256;
    std::bitset<kKeycodes> down_;
    std::bitset<kKeycodes> pressed_;
};

// The keyboard of the X server the program runs on (X11, or XWayland under a Wayland desktop),
// whichever window has the focus, without grabbing any key. Presses come from the input
// extension's raw key events (XInput 2.2, which the server sends even while another program, a
// full-screen game, grabs the keyboard); a server without them is asked which keys are down at
// each look.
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
    // Whether the server sends raw key events, so that no press between two looks is missed.
    bool seesEveryPress() const { return rawEvents_; }

    // Whether a key that produces `keysym` is down now; nothing when no X server answers.
    std::optional<bool> isDown(unsigned keysym);
    // Whether a key that produces `keysym` was pressed since the last look; nothing when no X
    // server answers. Without raw key events, a key found down that was not down at the last look.
    std::optional<bool> pressedSinceLastLook(unsigned keysym);

private:
    void disconnect();
    void listenToRawKeys();
    const std::vector<unsigned char> &keycodesOf(unsigned keysym);

    xcb_connection_t *connection_ = nullptr;
    bool rawEvents_ = false;
    unsigned char inputExtension_ = 0;
    KeyPressLog presses_;
    bool downAtLastLook_ = false;
    unsigned cachedKeysym_ = 0;
    std::vector<unsigned char> cachedKeycodes_;
};

} // namespace trophalia::platform

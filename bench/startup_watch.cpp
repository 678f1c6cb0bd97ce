// startup_watch COMMAND [ARGS...]: starts COMMAND on the X display of $DISPLAY and prints the
// milliseconds until its first window is mapped and shows something other than black (run the
// display with a black root window, as startup.sh does), and the CPU time COMMAND had used by
// then (its main thread's, from /proc). Then ends COMMAND.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Whether any of a grid of points of `window` is not black.
bool drawn(xcb_connection_t *c, xcb_window_t window, int width, int height)
{
    auto *reply = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, std::uint16_t(width), std::uint16_t(height), ~0u),
        nullptr);
    if (!reply)
        return false;
    const std::uint8_t *data = xcb_get_image_data(reply);
    const int length = xcb_get_image_data_length(reply);
    const int stride = height > 0 ? length / height : 0;
    bool any = false;
    for (int y = height / 8; y < height && !any; y += height / 4 + 1) {
        for (int x = width / 8; x < width && !any; x += width / 4 + 1) {
            const int at = y * stride + x * 4;
            if (at + 3 <= length && (data[at] | data[at + 1] | data[at + 2]) != 0)
                any = true;
        }
    }
    free(reply);
    return any;
}

// Milliseconds the process `pid` has run on a CPU (its main thread), or -1.
double cpuMs(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/schedstat", int(pid));
    FILE *f = std::fopen(path, "r");
    if (!f)
        return -1;
    unsigned long long ns = 0;
    const int read = std::fscanf(f, "%llu", &ns);
    std::fclose(f);
    return read == 1 ? double(ns) / 1e6 : -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("usage: startup_watch COMMAND [ARGS...]\n", stderr);
        return 2;
    }
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fputs("startup_watch: no X display\n", stderr);
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    xcb_window_t window = 0;
    double result = -1;
    double cpu = -1;
    while (msSince(start) < 20000) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY && !window)
                window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
            free(event);
        }
        if (window) {
            auto *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
            if (geometry) {
                const bool shown = drawn(c, window, geometry->width, geometry->height);
                free(geometry);
                if (shown) {
                    result = msSince(start);
                    cpu = cpuMs(child);
                    break;
                }
            }
        }
        if (waitpid(child, nullptr, WNOHANG) == child)
            break;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(c);
    if (result < 0) {
        std::fputs("startup_watch: no window was shown\n", stderr);
        return 1;
    }
    std::printf("%.1f %.1f\n", result, cpu);
    return 0;
}

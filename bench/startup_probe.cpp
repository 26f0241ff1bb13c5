// Times one start of a program to its window on screen: the moment the X
// server maps a top-level window of the given title, counted from just before
// the program is started. Prints the milliseconds, then kills the program.
// Used by bench/startup.sh; run by hand under a display of its own:
//   startup_probe TITLE PROGRAM [ARGUMENTS...]
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const int kGiveUpMilliseconds = 30000;

double now()
{
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::string textProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    const auto cookie = xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 8)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       size_t(xcb_get_property_value_length(reply.get())));
}

// The X server may still be starting: try for a few seconds.
xcb_connection_t* connectToDisplay()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        if (!xcb_connection_has_error(connection))
            return connection;
        xcb_disconnect(connection);
        usleep(50000);
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    xcb_connection_t* connection = connectToDisplay();
    if (!connection) {
        std::fprintf(stderr, "startup_probe: no display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t netWmName = atom(connection, "_NET_WM_NAME");
    // The round trip of the atom above has made the event mask take effect.

    const double started = now();
    const pid_t child = fork();
    if (child == 0) {
        // The program's own output would only clutter the figures; STARTUP_PROBE_OUTPUT keeps it.
        if (!std::getenv("STARTUP_PROBE_OUTPUT")) {
            const int nothing = open("/dev/null", O_WRONLY);
            dup2(nothing, 1);
            dup2(nothing, 2);
        }
        execvp(argv[2], argv + 2);
        std::perror("startup_probe: exec");
        _exit(127);
    }
    if (child < 0) {
        std::perror("startup_probe: fork");
        return 2;
    }

    double mapped = -1;
    pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (mapped < 0 && now() - started < kGiveUpMilliseconds) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                const double at = now();
                if (!map->override_redirect
                    && (textProperty(connection, map->window, netWmName) == title
                        || textProperty(connection, map->window, XCB_ATOM_WM_NAME) == title))
                    mapped = at;
            }
            std::free(event);
            if (mapped >= 0)
                break;
        }
        if (mapped >= 0 || xcb_connection_has_error(connection))
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "startup_probe: %s ended before its window showed\n", argv[2]);
            return 1;
        }
        poll(&display, 1, 5);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    if (mapped < 0) {
        std::fprintf(stderr, "startup_probe: no window \"%s\" within %d ms\n", title.c_str(), kGiveUpMilliseconds);
        return 1;
    }
    std::printf("%.2f\n", mapped - started);
    return 0;
}

// Destroys an X window by its id, as any X client may: what a tool that closes windows by force
// does, behind the back of the program that owns the window.
// Usage: destroy_x_window WINDOW-ID    (on the display that DISPLAY names)
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: destroy_x_window WINDOW-ID\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("destroy_x_window: can not open the display\n", stderr);
        return 1;
    }
    XDestroyWindow(display, std::strtoul(argv[1], nullptr, 0));
    // The request reaches the server before the connection closes.
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}

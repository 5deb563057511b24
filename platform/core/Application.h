#pragma once
// The program as the game sees it: asking it to quit, and the window's focus.
// The backend's run loop ends once a quit is asked; the window reports focus
// changes here, and whoever listens hears them (the ad manager logs them).

#include <functional>
#include <vector>

namespace hs {

class Application {
public:
    static void Quit();
    static bool QuitRequested();
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    using FocusListener = std::function<void(bool focused)>;
    // Returns a ticket for RemoveFocusListener.
    static int AddFocusListener(FocusListener listener);
    static void RemoveFocusListener(int ticket);
    // The backend: the window gained (true) or lost (false) the focus.
    static void FocusChanged(bool focused);

private:
    struct Listener {
        int ticket;
        FocusListener listener;
    };
    static bool s_quit;
    static int s_nextTicket;
    static std::vector<Listener>& Listeners();
};

}  // namespace hs

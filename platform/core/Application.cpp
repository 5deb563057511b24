/*
 * Keeps a quit flag and a list of focus listeners for the whole process. Each listener is stored
 * under a ticket, which later takes it out again, and FocusChanged calls them in the order they
 * joined.
 */
#include "platform/core/Application.h"

#include "platform/core/ProcessState.h"

namespace hs {

bool Application::s_quit = false;
int Application::s_nextTicket = 1;

std::vector<Application::Listener>& Application::Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}

void Application::Quit() { s_quit = true; }
bool Application::QuitRequested() { return s_quit; }

void Application::ResetStatics() {
    // The ticket counter is left running, so a ticket kept from before the reset cannot match a
    // listener added after it.
    s_quit = false;
    Listeners().clear();
}
HS_RESETS_WITH_SESSION(Application)

int Application::AddFocusListener(FocusListener listener) {
    const int ticket = s_nextTicket++;
    Listeners().push_back({ticket, std::move(listener)});
    return ticket;
}

void Application::RemoveFocusListener(int ticket) {
    auto& all = Listeners();
    for (auto it = all.begin(); it != all.end(); ++it)
        if (it->ticket == ticket) {
            all.erase(it);
            return;
        }
}

void Application::FocusChanged(bool focused) {
    const std::vector<Listener> now = Listeners();  // a listener may leave while it is told
    for (const Listener& l : now)
        if (l.listener) l.listener(focused);
}

}  // namespace hs

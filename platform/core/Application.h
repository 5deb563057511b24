#pragma once
// The program's wish to end: the game (its exit confirmation) asks for it,
// the window's run loop polls it after every frame and stops. Headless runs
// and tests only read it; a new session starts with no quit asked for.

namespace hs {

class Application {
public:
    static void Quit() { s_quitRequested = true; }
    static bool QuitRequested() { return s_quitRequested; }
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

private:
    static bool s_quitRequested;
};

}  // namespace hs

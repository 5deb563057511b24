#pragma once
// Game time: the frame time and the game clock the simulation reads. Only the
// engine's run loop advances it; game code never looks at the wall clock.

namespace hs {

class Time {
public:
    static float deltaTime;        // game seconds of the current frame (0 while paused)
    static float unscaledDeltaTime;  // real seconds of the current frame, paused or not
    // The game stands still this frame (the store kit covers it): no game
    // time passes, and only behaviours that run while paused are stepped.
    static double time;            // game seconds since the scene started
    static double unscaledTime;    // real seconds since the scene started, paused frames too
    static long long frameCount;   // frames started since the scene started
    static int targetFrameRate;    // what the backends pace to
    static bool paused;

    // As at launch; also run by every new engine, whose scene starts the clock.
    static void ResetStatics() {
        deltaTime = 0.0f;
        unscaledDeltaTime = 0.0f;
        paused = false;
        time = 0.0;
        unscaledTime = 0.0;
        frameCount = 0;
        targetFrameRate = 60;
    }
};

}  // namespace hs

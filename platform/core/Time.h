#pragma once
// Game time: the frame time and the game clock the simulation reads. Only the
// engine's run loop advances it; game code never looks at the wall clock.

namespace hs {

class Time {
public:
    static float deltaTime;        // seconds of the current frame
    static double time;            // game seconds since the scene started
    static long long frameCount;   // frames started since the scene started
    static int targetFrameRate;    // what the backends pace to

    // As at launch; also run by every new engine, whose scene starts the clock.
    static void ResetStatics() {
        deltaTime = 0.0f;
        time = 0.0;
        frameCount = 0;
        targetFrameRate = 60;
    }
};

}  // namespace hs

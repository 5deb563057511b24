/*
 * Gives the clock's statics their storage and launch values, the same ones ResetStatics puts back.
 */
#include "platform/core/Time.h"

#include "platform/core/ProcessState.h"

namespace hs {

float Time::deltaTime = 0.0f;
float Time::unscaledDeltaTime = 0.0f;
bool Time::paused = false;
double Time::time = 0.0;
double Time::unscaledTime = 0.0;
long long Time::frameCount = 0;
int Time::targetFrameRate = 60;

HS_RESETS_WITH_SESSION(Time)

}  // namespace hs

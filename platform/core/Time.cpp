#include "platform/core/Time.h"

namespace hs {

float Time::deltaTime = 0.0f;
double Time::time = 0.0;
long long Time::frameCount = 0;
int Time::targetFrameRate = 60;

}  // namespace hs

#include "progression/XpManager.h"

#include "platform/core/Time.h"

namespace hs {

XpManager* XpManager::instance = nullptr;

void XpManager::ResetValuesForStart() {
    _killCount = 0;
    _eatableCount = 0;
    matchStartTime = Time::time;
}

}  // namespace hs

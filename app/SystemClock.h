#pragma once
// The machine's local date and time, read for LocalClock: RunGame installs it
// as the clock's source in the window (headless runs never do, so their days
// stay fixed). The engine layer cannot read it itself: the web build will ask
// the browser instead.

#include "platform/core/LocalClock.h"

namespace hs {

// The local time now, in the machine's time zone.
LocalDateTime SystemLocalTime();

}  // namespace hs

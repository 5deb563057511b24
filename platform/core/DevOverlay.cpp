/*
 * Stores the overlay's switch and its lines; a reset turns it off and empties them.
 */
#include "platform/core/DevOverlay.h"

#include "platform/core/ProcessState.h"

namespace hs {

bool DevOverlay::enabled = false;
std::vector<DevOverlay::Line> DevOverlay::s_lines;

void DevOverlay::ResetStatics() {
    enabled = false;
    s_lines.clear();
}
HS_RESETS_WITH_SESSION(DevOverlay)

}  // namespace hs

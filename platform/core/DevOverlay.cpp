#include "platform/core/DevOverlay.h"

namespace hs {

bool DevOverlay::enabled = false;
std::vector<DevOverlay::Line> DevOverlay::s_lines;

}  // namespace hs

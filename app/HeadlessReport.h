#pragma once
// The one-line JSON picture of the arena that headless runs print.

#include <string>

#include "app/GameSession.h"

namespace hs {

std::string HeadlessReport(GameSession& session);

}  // namespace hs

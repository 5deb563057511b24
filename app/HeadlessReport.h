#pragma once
// The one-line JSON picture of the arena that headless runs print.

#include <optional>
#include <string>

#include "app/GameSession.h"

namespace hs {

// `matchesPlayed` (runs with --matches) is added as the line's last field;
// without it the line is as it always was.
std::string HeadlessReport(GameSession& session, std::optional<int> matchesPlayed = std::nullopt);

}  // namespace hs

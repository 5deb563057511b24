#pragma once
// The one-line JSON picture of the arena that headless runs print.

#include <optional>
#include <string>

#include "app/GameSession.h"

namespace hs {

// `matchesPlayed` (runs with --matches) is added as the line's last field;
// without it the line is as it always was.
// `events` is how many analytics events the run wrote; none leaves the field out.
std::string HeadlessReport(GameSession& session, std::optional<int> matchesPlayed = std::nullopt,
                           std::optional<int> events = std::nullopt);

}  // namespace hs

#include "match/LeaderboardManager.h"

namespace hs {

LeaderboardManager* LeaderboardManager::instance = nullptr;

}  // namespace hs

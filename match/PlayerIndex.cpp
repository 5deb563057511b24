#include "match/PlayerIndex.h"

#include <algorithm>

namespace hs {

Player* PlayerIndex::Find(const PlayerList& players, unsigned version, int id) {
    if (players.size() < 64) {
        for (const auto& p : players)
            if (p->playerID == id) return p.get();
        return nullptr;
    }
    if (m_version != version || m_size != players.size()) {
        m_idIndex.clear();
        for (size_t i = 0; i < players.size(); ++i) m_idIndex.emplace_back(players[i]->playerID, i);
        // Newcomers join at the end with the next identifier, so the list is
        // nearly sorted already.
        std::sort(m_idIndex.begin(), m_idIndex.end());
        m_version = version;
        m_size = players.size();
    }
    auto it = std::lower_bound(m_idIndex.begin(), m_idIndex.end(), std::pair<int, size_t>{id, 0});
    return it == m_idIndex.end() || it->first != id ? nullptr : players[it->second].get();
}

}  // namespace hs

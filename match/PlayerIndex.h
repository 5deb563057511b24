#pragma once
// Two look-ups over the match manager's list of snakes that stay cheap in
// crowded arenas of a thousand snakes, where walking the whole list for each
// question cost more than the question's answer was worth.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "match/Player.h"
#include "platform/core/Vector.h"

namespace hs {

// Finds a snake by its identifier. The collision pass asks, through the
// match manager, for the snake behind every bite it finds. In a small arena
// the list is walked; from 64 snakes on, a list of identifiers sorted with
// their places in the snake list answers, rebuilt whenever the snake list
// changed (its version or its size). Identifiers are unique, so both give
// the same snake.
class PlayerIndex {
public:
    Player* Find(const PlayerList& players, unsigned version, int id);

private:
    std::vector<std::pair<int, size_t>> m_idIndex;
    unsigned m_version = ~0u;
    size_t m_size = 0;
};

// One snake's head in the list below.
struct HeadPlace {
    Vector2 position;
    int32_t playerID;
};

// While the opponents move, where every snake's head is, in the order of the
// snake list (each entry brought up to date as soon as its snake moved), so
// an opponent looking for the nearest snake reads one small list instead of
// every snake's records. The match manager fills it before its movement pass
// and empties it after; the opponents read it during the pass, through the
// match manager's HeadPlaces.
class HeadPlaceList {
public:
    void Take(const PlayerList& players) {
        m_places.clear();
        for (const auto& p : players) m_places.push_back({p->head->Position().xy(), p->playerID});
    }
    void Moved(size_t i, Vector2 position) { m_places[i].position = position; }
    void Clear() { m_places.clear(); }
    const std::vector<HeadPlace>& Places() const { return m_places; }

private:
    std::vector<HeadPlace> m_places;
};

}  // namespace hs

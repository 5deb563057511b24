/*
 * Implements the cell operations that walk its lists: sweeping out one id, listing the entries and
 * renumbering them. They rely on both lists staying in arrival order, which remove_if preserves.
 */
#include "match/GridCell.h"

#include <algorithm>

namespace hs {

void GridCell::RemoveEntriesOf(int32_t playerID) {
    m_marks.erase(std::remove_if(m_marks.begin(), m_marks.end(), [playerID](const Mark& m) { return m.playerID == playerID; }),
                  m_marks.end());
    // Items carry -1; only a sweep of -1 touches them.
    if (playerID == -1)
        m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                     [playerID](const Item& e) { return e.info.playerID == playerID; }),
                      m_items.end());
    // The sweep may have taken the newest entry.
    FindNewest();
}

std::vector<ColInfo> GridCell::Entries() const {
    std::vector<ColInfo> out;
    out.reserve(size());
    InArrivalOrder([&](const Mark& k) { out.emplace_back(k.playerID, k.size, k.index); },
                   [&](const Item& e) { out.push_back(e.info); });
    return out;
}

void GridCell::Renumber() {
    uint32_t n = 0;
    // Marks stamped 5 and 9 around an item stamped 7 become 0, 2 and 1.
    InArrivalOrder([&](Mark& k) { k.arrival = n++; }, [&](Item& e) { e.arrival = n++; });
    m_next = n;
}

}  // namespace hs

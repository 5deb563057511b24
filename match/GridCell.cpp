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
    FindNewest();
}

std::vector<ColInfo> GridCell::Entries() const {
    std::vector<ColInfo> out;
    out.reserve(size());
    size_t m = 0, i = 0;
    while (m < m_marks.size() || i < m_items.size()) {
        if (i == m_items.size() || (m < m_marks.size() && m_marks[m].arrival < m_items[i].arrival)) {
            const Mark& k = m_marks[m++];
            out.emplace_back(k.playerID, k.size, k.index);
        } else {
            out.push_back(m_items[i++].info);
        }
    }
    return out;
}

void GridCell::Renumber() {
    // Walk both lists in arrival order and hand out 0, 1, 2, ... again.
    uint32_t n = 0;
    size_t m = 0, i = 0;
    while (m < m_marks.size() || i < m_items.size()) {
        if (i == m_items.size() || (m < m_marks.size() && m_marks[m].arrival < m_items[i].arrival))
            m_marks[m++].arrival = n++;
        else
            m_items[i++].arrival = n++;
    }
    m_next = n;
}

}  // namespace hs

#pragma once
// One cell of the collision grid: its entries in the order they arrived.
//
// The cell reads as one ordered list of ColInfo, but keeps the snakes' marks
// and the edible items in two lists of their own, each in arrival order, with
// every entry stamped with its arrival. The eating scan then never reads the
// marks, which pile up by the thousand where heads pass, a tail's sweep never
// reads the items, and a mark takes 16 bytes. The newest entry of the cell,
// the only one a ray cast looks at, is whichever of the two lists' last
// entries arrived later.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "match/ColInfo.h"

namespace hs {

class GridCell {
public:
    // An edible entry with its arrival.
    struct Item {
        ColInfo info;
        uint32_t arrival;
    };

    GridCell() = default;
    GridCell& operator=(const std::vector<ColInfo>& entries) {
        Assign(entries.begin(), entries.end());
        return *this;
    }
    GridCell& operator=(std::initializer_list<ColInfo> entries) {
        Assign(entries.begin(), entries.end());
        return *this;
    }

    size_t size() const { return m_marks.size() + m_items.size(); }
    bool empty() const { return m_marks.empty() && m_items.empty(); }
    void clear() {
        m_marks.clear();
        m_items.clear();
        m_newest = -1;
    }
    void reserve(size_t marks, size_t items) {
        m_marks.reserve(marks);
        m_items.reserve(items);
    }

    // Appends an entry, a mark or an item as the entry says.
    void push_back(const ColInfo& e) {
        if (e.isStatic) AddItem(e);
        else AddMark(e.playerID, e.size, e.index);
    }
    void AddMark(int32_t playerID, float size, int32_t index) {
        m_marks.push_back({playerID, size, index, Arrival()});
        m_newest = playerID;
    }
    ColInfo& AddItem(const ColInfo& e) {
        m_items.push_back({e, Arrival()});
        m_newest = e.playerID;
        return m_items.back().info;
    }

    // The playerID of the newest entry, or -1 when the cell is empty; kept
    // at hand, as every ray cast reads it.
    int32_t NewestPlayerID() const { return m_newest; }

    // Removes every entry of that id; the others keep their order.
    void RemoveEntriesOf(int32_t playerID);

    // The edible entries in arrival order; the eating scan removes by position.
    const std::vector<Item>& Items() const { return m_items; }
    void EraseItem(size_t position) {
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(position));
        FindNewest();
    }
    size_t MarkCount() const { return m_marks.size(); }

    // All entries in arrival order, as one list (for tools and checks).
    std::vector<ColInfo> Entries() const;

    // Numbers the arrivals from 0 again, keeping their order; a cell does it
    // by itself before its count runs out.
    void Renumber();

private:
    struct Mark {
        int32_t playerID;
        float size;
        int32_t index;
        uint32_t arrival;
    };
    uint32_t Arrival() {
        if (m_next == UINT32_MAX) Renumber();  // after years in one cell: count again from 0
        return m_next++;
    }
    // Visits marks and items merged into one arrival order.
    template <class Self, class OnMark, class OnItem>
    static void Merge(Self& self, OnMark&& onMark, OnItem&& onItem) {
        size_t m = 0, i = 0;
        while (m < self.m_marks.size() || i < self.m_items.size()) {
            if (i == self.m_items.size() || (m < self.m_marks.size() && self.m_marks[m].arrival < self.m_items[i].arrival))
                onMark(self.m_marks[m++]);
            else
                onItem(self.m_items[i++]);
        }
    }
    template <class OnMark, class OnItem>
    void InArrivalOrder(OnMark&& onMark, OnItem&& onItem) { Merge(*this, onMark, onItem); }
    template <class OnMark, class OnItem>
    void InArrivalOrder(OnMark&& onMark, OnItem&& onItem) const { Merge(*this, onMark, onItem); }
    void FindNewest() {
        if (m_items.empty()) m_newest = m_marks.empty() ? -1 : m_marks.back().playerID;
        else if (m_marks.empty() || m_items.back().arrival > m_marks.back().arrival) m_newest = m_items.back().info.playerID;
        else m_newest = m_marks.back().playerID;
    }
    template <class It>
    void Assign(It first, It last) {
        clear();
        for (; first != last; ++first) push_back(*first);
    }
    std::vector<Mark> m_marks;
    std::vector<Item> m_items;
    uint32_t m_next = 0;  // the next arrival
    int32_t m_newest = -1;
};

}  // namespace hs

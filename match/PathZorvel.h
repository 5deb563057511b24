#pragma once
// A snake's trail: the points its head has passed, newest first, at least
// minPointDistance apart. The body is laid out along it. Points cut off
// behind the tail go to the trail's own free list and are reused, so a snake
// moving at a steady length allocates nothing.

#include <memory>
#include <vector>

#include "match/Point.h"

namespace hs {

class PathZorvel {
public:
    PathZorvel() = default;
    PathZorvel(const PathZorvel&) = delete;
    PathZorvel& operator=(const PathZorvel&) = delete;

    Point poolPoint;  // never on the trail; its nextPoint starts the free list
    float minPointDistance = 0.6f;
    Point* head = nullptr;

    void addPointToHead(Vector3 pos);
    Point* getPathPoint();
    // Cuts the trail after toDelete; every later point goes to the free list.
    void deletePoint(Point* toDelete);
    void deletePathPoint(Point* toDelete);

    size_t AllocatedPoints() const { return m_made; }

private:
    // Points are made in blocks and never move; the trail owns all of them.
    static constexpr size_t kBlock = 32;
    std::vector<std::unique_ptr<Point[]>> m_blocks;
    size_t m_made = 0;
};

}  // namespace hs

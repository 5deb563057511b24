#include "match/PathZorvel.h"

namespace hs {

void PathZorvel::addPointToHead(Vector3 pos) {
    if (head && (head->position - pos).SqrMagnitude() < minPointDistance * minPointDistance) return;
    Point* p = getPathPoint();
    p->position = pos;
    if (head) p->nextPoint = head;
    head = p;
}

Point* PathZorvel::getPathPoint() {
    if (Point* q = poolPoint.nextPoint) {
        poolPoint.nextPoint = q->nextPoint;
        return q;
    }
    if (m_made % kBlock == 0) m_blocks.push_back(std::make_unique<Point[]>(kBlock));
    return &m_blocks.back()[m_made++ % kBlock];
}

void PathZorvel::deletePoint(Point* toDelete) {
    if (!toDelete) return;
    // The oldest point goes on the free list first, the one right after
    // toDelete last, so that one ends up at the front. Reversing the tail in
    // place keeps this free of allocation.
    Point* reversed = nullptr;
    for (Point* p = toDelete->nextPoint; p;) {
        Point* next = p->nextPoint;
        p->nextPoint = reversed;
        reversed = p;
        p = next;
    }
    for (Point* p = reversed; p;) {
        Point* next = p->nextPoint;
        deletePathPoint(p);
        p = next;
    }
    toDelete->nextPoint = nullptr;
}

void PathZorvel::deletePathPoint(Point* toDelete) {
    toDelete->nextPoint = poolPoint.nextPoint;
    poolPoint.nextPoint = toDelete;
}

}  // namespace hs

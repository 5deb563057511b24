/*
 * Checks the trail a snake's head leaves: a linked list from the newest point to the oldest, with
 * cut points moved to a free list and reused. Two helpers walk these lists, so the tests can
 * compare whole trails and count free points.
 */
#include "match/PathZorvel.h"

#include <gtest/gtest.h>

#include <vector>

namespace hs {
namespace {

std::vector<Vector3> TrailOf(const PathZorvel& path) {
    std::vector<Vector3> out;
    for (const Point* p = path.head; p; p = p->nextPoint) out.push_back(p->position);
    return out;
}

size_t FreeCount(const PathZorvel& path) {
    size_t n = 0;
    // Counting starts behind poolPoint, which is the anchor of the free list and not a free point
    // itself.
    for (const Point* p = path.poolPoint.nextPoint; p; p = p->nextPoint) ++n;
    return n;
}

TEST(PathZorvel, KeepsOnlyPointsFarEnoughFromTheNewest) {
    PathZorvel path;
    path.addPointToHead({0.0f, 0.0f, 0.0f});
    path.addPointToHead({0.5f, 0.0f, 0.0f});  // 0.5 from the newest: dropped
    path.addPointToHead({0.7f, 0.0f, 0.0f});  // 0.7 from it: kept
    // The third distance is measured from 0, not from the dropped 0.5; otherwise it would be 0.2
    // and dropped too.
    EXPECT_EQ(TrailOf(path), (std::vector<Vector3>{{0.7f, 0, 0}, {0, 0, 0}}));
}

TEST(PathZorvel, CutPointsAreReusedNewestFirstWithoutAllocating) {
    PathZorvel path;
    for (int i = 0; i < 5; ++i) path.addPointToHead({static_cast<float>(i), 0.0f, 0.0f});
    Point* secondNewest = path.head->nextPoint;
    ASSERT_EQ(path.AllocatedPoints(), 5u);

    // The given point stays and the older ones behind it are freed: 5 points become 1 kept and 4
    // free.
    path.deletePoint(path.head);
    EXPECT_EQ(TrailOf(path).size(), 1u);
    EXPECT_EQ(FreeCount(path), 4u);
    // The point right after the cut is the first to come back.
    EXPECT_EQ(path.poolPoint.nextPoint, secondNewest);

    path.addPointToHead({10.0f, 0.0f, 0.0f});
    EXPECT_EQ(path.head, secondNewest);
    EXPECT_EQ(path.head->nextPoint->position, (Vector3{4.0f, 0.0f, 0.0f}));
    EXPECT_EQ(path.AllocatedPoints(), 5u);
}

TEST(PathZorvel, DeletingNothingOrTheOldestChangesNothing) {
    PathZorvel path;
    path.deletePoint(nullptr);
    path.addPointToHead({0, 0, 0});
    path.addPointToHead({1, 0, 0});
    path.deletePoint(path.head->nextPoint);
    EXPECT_EQ(TrailOf(path).size(), 2u);
    EXPECT_EQ(FreeCount(path), 0u);
}

}  // namespace
}  // namespace hs

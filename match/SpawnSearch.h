#pragma once
// Finds where a new snake is born: a random point of [10, 90] on both axes
// at least six units from every head, drawn up to 2500 times, else whole
// numbers. The match manager asks it for every birth (the opponents at scene
// start and each replacement of a dead one, the human's snake at a match
// start and a revival), tells it when the heads start to move in a frame and
// when a snake joins or leaves its list. It exists for crowded arenas of a
// thousand snakes, where testing every draw against every head cost more
// than the rest of the frame: the heads are kept in six-unit buckets, and a
// raster of one-unit squares counts the heads that surely cover each square,
// so most draws are refused by one look-up. It takes exactly the draws of
// the plain search and gives exactly its point.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "match/Player.h"
#include "platform/core/Vector.h"

namespace hs {

class SpawnSearch {
public:
    static constexpr float kClearance = 6.0f;

    // The heads move from here on: what was built before is out of date.
    void HeadsMoved() { ++m_moveEpoch; }
    // A snake with its head at `head` joined or left `players` (already
    // changed), whose version went from `versionBefore` to `versionAfter`.
    // Buckets that were current follow the change instead of being rebuilt.
    void ListChanged(const PlayerList& players, Vector2 head, bool joined, unsigned versionBefore, unsigned versionAfter);
    // A free point for a snake among `players` at list version `version`.
    Vector2 Find(const PlayerList& players, unsigned version);

private:
    // Built once per frame after the snakes have moved and kept up to date as
    // snakes leave and join the list in that frame. The raster counts for
    // each square the heads that surely cover all of it (with a small margin
    // for rounding); the exact test decides the rest.
    struct Buckets {
        std::vector<std::vector<Vector2>> cells;
        std::vector<uint16_t> covered;
        std::vector<int32_t> spans;  // room for building `covered`
        size_t uncovered = 0;        // squares of `covered` at 0
        unsigned long long epoch = ~0ull;  // the movement pass they were built after
        unsigned version = ~0u;            // of the list
        size_t size = 0;
        bool Valid(unsigned long long moveEpoch, unsigned playersVersion, size_t count) const {
            return epoch == moveEpoch && version == playersVersion && size == count;
        }
    };
    static constexpr int kBuckets = 18;  // 18 x 6 = 108 units: the field and a rim
    static size_t BucketOf(Vector2 p);
    static constexpr float kSpawnMin = 10.0f;  // snakes are born in [10, 90] on both axes
    static constexpr int kRaster = 81;         // squares from 10 to 91
    template <class Span>
    static void CoveredSpans(Vector2 head, Span&& span);
    void Cover(Vector2 head, int delta);
    void CoverAll(const PlayerList& players);
    void Build(const PlayerList& players, unsigned version);

    Buckets m_buckets;
    unsigned long long m_moveEpoch = 0;
};

}  // namespace hs

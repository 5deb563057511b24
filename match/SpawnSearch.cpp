/*
 * Picks a birth point by refusing most draws with one raster look-up and testing the rest against
 * nearby heads. Find rebuilds the buckets and the raster when their stamp (movement epoch, list
 * version, list size) no longer matches, then draws points. ListChanged carries the stamp over a
 * single join or departure, so the next Find can skip the rebuild. Cover, for one head, and
 * CoverAll, for the whole list, both go through CoveredSpans, so their counts agree.
 */
#include "match/SpawnSearch.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Random.h"

namespace hs {

// Heads outside the field land in a rim bucket: x = -3 goes to column 0, x = 110 to column 17. No
// hit is lost, as a head within 6 units of a point in [10, 90] lies between 4 and 96, in columns 0
// to 16.
size_t SpawnSearch::BucketOf(Vector2 p) {
    int bx = Mathf::Clamp(Mathf::FloorToInt(p.x / kClearance), 0, kBuckets - 1);
    int by = Mathf::Clamp(Mathf::FloorToInt(p.y / kClearance), 0, kBuckets - 1);
    return static_cast<size_t>(bx + by * kBuckets);
}

void SpawnSearch::ListChanged(const PlayerList& players, Vector2 h, bool joined, unsigned versionBefore, unsigned versionAfter) {
    // The list already holds the change, so its earlier size is worked back: 999 snakes after a
    // departure were 1000 before. Buckets that were stale already stay stale, for Find to rebuild.
    const size_t sizeBefore = players.size() + (joined ? size_t{0} : size_t{1}) - (joined ? size_t{1} : size_t{0});
    if (!m_buckets.Valid(m_moveEpoch, versionBefore, sizeBefore)) return;
    auto& cell = m_buckets.cells[BucketOf(h)];
    if (joined) {
        cell.push_back(h);
        Cover(h, 1);
    } else {
        auto it = std::find(cell.begin(), cell.end(), h);
        if (it != cell.end()) {
            cell.erase(it);
            Cover(h, -1);
        }
    }
    m_buckets.version = versionAfter;
    m_buckets.size = players.size();
}

template <class Span>
void SpawnSearch::CoveredSpans(Vector2 h, Span&& span) {
    // Squares whose every point lies within R of the head; R stays a little
    // under the clearance so rounding never refuses a free point.
    constexpr float R = kClearance - 1e-3f;
    const float hx = h.x - kSpawnMin, hy = h.y - kSpawnMin;
    const int v0 = std::max(0, Mathf::FloorToInt(hy - R));
    const int v1 = std::min(kRaster - 1, Mathf::CeilToInt(hy + R));
    for (int v = v0; v <= v1; ++v) {
        // The row's farther edge gives the narrowest reach, so whole squares fit. A head at (30.5,
        // 30.5) has hx = hy = 20.5; in row 20, dy is 0.5 and w about 5.98, which gives squares 15
        // to 25. The last one ends at u1 + 1, hence the - 1 below.
        float dy = std::max(std::fabs(static_cast<float>(v) - hy), std::fabs(static_cast<float>(v + 1) - hy));
        if (dy >= R) continue;
        float w = std::sqrt(R * R - dy * dy);
        int u0 = std::max(0, Mathf::CeilToInt(hx - w));
        int u1 = std::min(kRaster - 1, Mathf::FloorToInt(hx + w) - 1);
        if (u0 <= u1) span(v, u0, u1);
    }
}

void SpawnSearch::Cover(Vector2 h, int delta) {
    CoveredSpans(h, [&](int v, int u0, int u1) {
        uint16_t* row = &m_buckets.covered[static_cast<size_t>(v * kRaster)];
        for (int u = u0; u <= u1; ++u) {
            // The tally moves only when a count leaves 0 or comes back to it; a step from 2 to 1
            // leaves it alone.
            if (row[u] == 0) --m_buckets.uncovered;
            row[u] = static_cast<uint16_t>(row[u] + delta);
            if (row[u] == 0) ++m_buckets.uncovered;
        }
    });
}

void SpawnSearch::CoverAll(const PlayerList& players) {
    // Every head's rows as spans in a difference array, then one running sum.
    std::vector<int32_t>& diff = m_buckets.spans;
    // Each row has one spare entry, so a span ending at the last square can still write its -1
    // behind it. Spans 3 to 5 and 5 to 8 sum to 1, 1, 2, 1, 1, 1 over squares 3 to 8.
    diff.assign(static_cast<size_t>(kRaster * (kRaster + 1)), 0);
    for (const auto& p : players)
        CoveredSpans(p->head->Position().xy(), [&](int v, int u0, int u1) {
            diff[static_cast<size_t>(v * (kRaster + 1) + u0)] += 1;
            diff[static_cast<size_t>(v * (kRaster + 1) + u1 + 1)] -= 1;
        });
    m_buckets.covered.resize(static_cast<size_t>(kRaster * kRaster));
    m_buckets.uncovered = 0;
    for (int v = 0; v < kRaster; ++v) {
        int32_t run = 0;
        for (int u = 0; u < kRaster; ++u) {
            run += diff[static_cast<size_t>(v * (kRaster + 1) + u)];
            m_buckets.covered[static_cast<size_t>(v * kRaster + u)] = static_cast<uint16_t>(run);
            if (run == 0) ++m_buckets.uncovered;
        }
    }
}

void SpawnSearch::Build(const PlayerList& players, unsigned version) {
    m_buckets.cells.resize(kBuckets * kBuckets);
    for (auto& b : m_buckets.cells) b.clear();
    for (const auto& p : players) {
        Vector2 h = p->head->Position().xy();
        m_buckets.cells[BucketOf(h)].push_back(h);
    }
    CoverAll(players);
    m_buckets.epoch = m_moveEpoch;
    m_buckets.version = version;
    m_buckets.size = players.size();
}

Vector2 SpawnSearch::Find(const PlayerList& players, unsigned version) {
    // Whether a candidate has a head within 6 units does not depend on the
    // order the heads are tested in, so the heads are sorted into 6-unit
    // buckets and only the neighbouring buckets are tested.
    if (!m_buckets.Valid(m_moveEpoch, version, players.size())) Build(players, version);
    auto isFree = [&](Vector2 candidate) {
        int u = std::min(static_cast<int>(candidate.x - kSpawnMin), kRaster - 1);
        int v = std::min(static_cast<int>(candidate.y - kSpawnMin), kRaster - 1);
        if (m_buckets.covered[static_cast<size_t>(u + v * kRaster)] != 0) return false;
        // One bucket each way is enough, as a bucket is as wide as the clearance: for x = 47.5
        // (column 7), heads from 41.5 to 53.5 lie in columns 6 to 8.
        int bx = static_cast<int>(candidate.x / kClearance);
        int by = static_cast<int>(candidate.y / kClearance);
        for (int x = std::max(bx - 1, 0); x <= std::min(bx + 1, kBuckets - 1); ++x)
            for (int y = std::max(by - 1, 0); y <= std::min(by + 1, kBuckets - 1); ++y)
                for (Vector2 h : m_buckets.cells[static_cast<size_t>(x + y * kBuckets)])
                    if ((h - candidate).SqrMagnitude() < kClearance * kClearance) return false;
        return true;
    };
    constexpr int kAttempts = 2500;
    // An attempt takes two draws, so 5000 are discarded and the generator ends where 2500 failed
    // attempts would leave it.
    if (m_buckets.uncovered == 0) {
        // Every square is covered: all attempts would fail. Skip their draws.
        Random::Discard(2 * kAttempts);
    } else {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            float x = Random::Range(10.0f, 90.0f);
            float y = Random::Range(10.0f, 90.0f);
            if (isFree({x, y})) return {x, y};
        }
    }
    // This last point is not tested against the heads, so a caller gets an answer even in a full
    // arena.
    int x = Random::Range(10, 90);
    int y = Random::Range(10, 90);
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace hs

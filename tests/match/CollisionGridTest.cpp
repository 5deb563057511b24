/*
 * Pins down how the collision grid files marks into its 100 by 100 cells and how casts read them
 * back. Writing and reading use different roundings: a mark goes into its truncated cell, while a
 * cast sample looks at the nearest one, so expected distances depend on both. Tests place marks at
 * chosen points, cast or remove, then check the returned id and distance or the entries left. The
 * fixture's grid keeps its marks within a test, so cases that reuse it clear the cells first.
 */
#include "match/CollisionSystem.h"

#include "tests/match/QuietArena.h"

namespace hs {
namespace {

using CollisionGridTest = QuietArena;

// The last entry alone decides the answer: another snake's mark gives its id, while an egg or the
// caster's own mark gives -1 even when a foreign mark lies beneath it.
TEST_F(CollisionGridTest, OnlyTheNewestEntryOfACellCounts) {
    SceneObject& egg = session->GetScene().CreateObject("egg");
    struct Case {
        const char* what;
        std::vector<ColInfo> entries;
        int caster;
        int expected;
    };
    const std::vector<Case> cases = {
        {"empty", {}, 3, -1},
        {"egg last", {ColInfo(0.5f, &egg, false)}, 3, -1},
        {"own mark last", {ColInfo(5, 1, 0), ColInfo(3, 1, 0)}, 3, -1},
        {"5 then 7, seen by 3", {ColInfo(5, 1, 0), ColInfo(7, 1, 0)}, 3, 7},
        {"5 then 7, seen by 7", {ColInfo(5, 1, 0), ColInfo(7, 1, 0)}, 7, -1},
        {"7 then egg", {ColInfo(7, 1, 0), ColInfo(0.5f, &egg, false)}, 3, -1},
    };
    for (const Case& c : cases) {
        // Assignment replaces the whole cell, so no entry of the previous case remains.
        grid->Cell(20, 30) = c.entries;
        EXPECT_EQ(grid->castCheck(20, 30, c.caster), c.expected) << c.what;
    }
    // Outside the grid the answer is 0, distinct from the -1 of a cell with nothing to hit.
    for (auto [i, j] : {std::pair{-1, 5}, {5, -1}, {100, 5}, {5, 100}}) EXPECT_EQ(grid->castCheck(i, j, 3), 0);
    EXPECT_TRUE(grid->BorderCheck(100, 0));
    EXPECT_FALSE(grid->BorderCheck(99, 99));
}

// Truncation comes with clamping: 10.7 goes to 10, 250 to 99 and -0.5 to 0, so a snake on or past
// the border still has a cell.
TEST_F(CollisionGridTest, RegistrationTruncatesIntoTheFixedBounds) {
    struct Case { float v; int cell; };
    for (const Case& c : {Case{100.0f, 99}, Case{-0.5f, 0}, Case{99.99f, 99}, Case{10.7f, 10}, Case{0.0f, 0}, Case{250.0f, 99}})
        EXPECT_EQ(CollisionSystem::RegistrationIndex(c.v), c.cell) << c.v;
    grid->AddBodyPart(4, 1.0f, 0, {100.0f, -0.5f});
    ASSERT_EQ(grid->Cell(99, 0).size(), 1u);
}

// Removal takes the snake's marks above and below other entries, and the survivors keep their
// order.
TEST_F(CollisionGridTest, TheTailSweepsEveryMarkOfItsSnakeFromItsCell) {
    SceneObject& egg = session->GetScene().CreateObject("egg");
    auto& cell = grid->Cell(10, 10);
    cell = {ColInfo(4, 1, 0), ColInfo(6, 1, 0), ColInfo(0.5f, &egg, false), ColInfo(4, 1, 0)};
    grid->AddBodyPart(4, 1.0f, 0, {10.5f, 10.5f});  // the head's mark of this very frame
    // Both 10.1 and 10.9 truncate to 10, so this point names the cell filled above.
    grid->RemoveBodyPart(4, {10.1f, 10.9f});
    std::vector<ColInfo> left = cell.Entries();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].playerID, 6);
    EXPECT_TRUE(left[1].isStatic);
}

TEST_F(CollisionGridTest, CastsSampleNearestCellsInHalfStepsAndReportSamplesBeforeTheHit) {
    auto caster = Laid<EnemyControl>({10, 20, 0}, 80);
    // Samples from x = 10 go 10.5 (cell 10, half to even), 11 (11), 11.5 (12), ...
    struct Case { int markColumn; int distance; };
    for (const Case& c : {Case{10, 0}, Case{11, 1}, Case{12, 2}, Case{14, 6}}) {
        // A mark left in a nearer column would stop the next cast early.
        for (auto& cell : grid->map) cell.clear();
        grid->AddBodyPart(9, 1.0f, 0, {static_cast<float>(c.markColumn) + 0.3f, 20.2f});
        // The direction has length 2, yet samples stay half a unit apart. Column 14 is first
        // reached at 13.5, after six samples, hence distance 6.
        ColResult r = grid->RayCastForPlayers({10.0f, 20.0f}, {2.0f, 0.0f}, 4, *caster);
        EXPECT_EQ(r.playerID, 9) << c.markColumn;
        EXPECT_EQ(r.distance, c.distance) << c.markColumn;
        EXPECT_EQ(r.size, 0);
    }
    // From x = 10.2 the ninth sample lies 4.5 out at 14.7 (cell 15): it is still
    // examined, the tenth (15.2, cell 15 again; 15.7, cell 16) is not.
    for (auto& cell : grid->map) cell.clear();
    grid->AddBodyPart(9, 1.0f, 0, {15.3f, 20.0f});
    ColResult ninth = grid->RayCastForPlayers({10.2f, 20.0f}, {1, 0}, 4, *caster);
    EXPECT_EQ(ninth.playerID, 9);
    EXPECT_EQ(ninth.distance, 8);
    for (auto& cell : grid->map) cell.clear();
    grid->AddBodyPart(9, 1.0f, 0, {16.3f, 20.0f});
    ColResult miss = grid->RayCastForPlayers({10.2f, 20.0f}, {1, 0}, 4, *caster);
    EXPECT_EQ(miss.playerID, -1);
    EXPECT_EQ(miss.distance, 4);
    for (auto& cell : grid->map) cell.clear();
    // Whole steps visit 11, 12, 13 and 14 before column 15, so four samples precede the hit.
    grid->AddBodyPart(9, 1.0f, 0, {15.2f, 20.0f});
    // The one-unit cast steps a whole unit.
    EXPECT_EQ(grid->RayCast({10.0f, 20.0f}, {1, 0}, 8, *caster).distance, 4);
}

TEST_F(CollisionGridTest, ACastLeavingTheGridStopsAtTheEdgeAndPlaysTheHorns) {
    auto caster = Laid<EnemyControl>({99, 50, 0}, 80);
    ColResult r = grid->RayCastForPlayers({99.0f, 50.0f}, {1, 0}, 4, *caster);  // 99.5 rounds to 100
    // This 0 is the off-grid answer of castCheck, and the very first sample already leaves the
    // grid.
    EXPECT_EQ(r.playerID, 0);
    EXPECT_EQ(r.distance, 0);
    EXPECT_TRUE(caster->boynuz1Anim->IsPlaying());
    // A sample at x = -0.4 rounds to column 0 and is examined.
    grid->AddBodyPart(9, 1.0f, 0, {0.2f, 50.0f});
    EXPECT_EQ(grid->RayCastForPlayers({0.1f, 50.0f}, {-1, 0}, 4, *caster).playerID, 9);
}

// Snake 4 has marks in two cells and shares one with snake 5, whose mark must be the only entry
// left.
TEST_F(CollisionGridTest, ClearPlayerRemovesASnakeEverywhere) {
    grid->AddBodyPart(4, 1, 0, {1, 1});
    grid->AddBodyPart(4, 1, 0, {50, 70});
    grid->AddBodyPart(5, 1, 0, {50, 70});
    grid->ClearPlayer(4);
    EXPECT_EQ(grid->EntryCount(), 1u);
}

TEST(CollisionGridScene, SceneStartScattersThreeHundredEggsOnWholePoints) {
    GameSession session;
    const CollisionSystem& grid = *CollisionSystem::instance;
    size_t eggs = 0;
    // Columns are i and rows j, stored at i + j * 100. Counting entries instead of occupied cells
    // includes eggs that share a point.
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j < 100; ++j)
            for (const ColInfo& e : grid.map[static_cast<size_t>(i + j * 100)].Entries()) {
                ASSERT_TRUE(e.isStatic && !e.isDeadbody);
                EXPECT_FLOAT_EQ(e.size, 0.5f);
                Vector3 p = e.go->transform.Position();
                EXPECT_EQ(p.x, static_cast<float>(i));
                EXPECT_EQ(p.y, static_cast<float>(j));
                EXPECT_TRUE(i >= 1 && i <= 98 && j >= 1 && j <= 98);
                ++eggs;
            }
    EXPECT_EQ(eggs, 300u);
}

}  // namespace
}  // namespace hs

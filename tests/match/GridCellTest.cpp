/*
 * Compares a grid cell with a plain vector that receives the same changes in the same order, so
 * the vector defines the right answer. The cell gives its items separately through Items, yet
 * Entries has to return marks and items merged in order of arrival. A second test covers the place
 * stored with an item when it is added.
 */
#include "match/GridCell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/Random.h"

namespace hs {
namespace {

// The cell must read exactly like one plain list of entries in arrival order,
// whatever mix of marks, items, sweeps and eats it went through.
TEST(GridCellTest, ReadsAsOneOrderedListThroughAnyMixOfChanges) {
    // The entries keep pointers to these objects, so the array is declared outside the loops and
    // outlives each cell.
    SceneObject objects[4];
    // Fixed seeds make a failure repeatable, and the message names the seed and the step.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random::InitState(seed);
        GridCell cell;
        std::vector<ColInfo> plain;
        for (int step = 0; step < 400; ++step) {
            // The upper bound is exclusive, so this gives 0 to 9. An 8 with no items in the cell
            // falls through to the renumbering.
            int op = Random::Range(0, 10);
            std::string what = "seed " + std::to_string(seed) + " step " + std::to_string(step) + " op " + std::to_string(op);
            if (op < 4) {
                // Just four identifiers are in use, so a sweep often finds several marks of one
                // snake.
                ColInfo mark(Random::Range(1, 5), Random::Range(0.5f, 2.0f), 0);
                cell.push_back(mark);
                plain.push_back(mark);
            } else if (op < 6) {
                ColInfo item(Random::Range(0.5f, 2.0f), &objects[Random::Range(0, 4)], Random::Range(0, 2) == 1);
                cell.push_back(item);
                plain.push_back(item);
            } else if (op < 8) {
                int id = Random::Range(1, 5);
                cell.RemoveEntriesOf(id);
                plain.erase(std::remove_if(plain.begin(), plain.end(), [id](const ColInfo& e) { return e.playerID == id; }),
                            plain.end());
            } else if (op == 8 && !cell.Items().empty()) {
                // Eat the k-th item, as the eating scan removes it.
                size_t k = static_cast<size_t>(Random::Range(0, static_cast<int>(cell.Items().size())));
                cell.EraseItem(k);
                // Here k counts items and skips marks: in mark, item, mark, item with k = 1, the
                // fourth entry goes.
                size_t seen = 0;
                for (auto it = plain.begin(); it != plain.end(); ++it)
                    if (it->isStatic && seen++ == k) {
                        // The erase invalidates the iterator, so the loop has to end right after
                        // it.
                        plain.erase(it);
                        break;
                    }
            } else {
                // The plain list is left alone because renumbering must not change anything a
                // reader can see.
                cell.Renumber();
            }
            // A wrong size ends the test here, since the loop below indexes both lists by the
            // plain one's size.
            ASSERT_EQ(cell.size(), plain.size()) << what;
            EXPECT_EQ(cell.NewestPlayerID(), plain.empty() ? -1 : plain.back().playerID) << what;
            std::vector<ColInfo> read = cell.Entries();
            for (size_t i = 0; i < plain.size(); ++i) {
                EXPECT_EQ(read[i].playerID, plain[i].playerID) << what << " entry " << i;
                EXPECT_EQ(read[i].isStatic, plain[i].isStatic) << what << " entry " << i;
                EXPECT_EQ(read[i].isDeadbody, plain[i].isDeadbody) << what << " entry " << i;
                EXPECT_EQ(read[i].go, plain[i].go) << what << " entry " << i;
                EXPECT_EQ(read[i].size, plain[i].size) << what << " entry " << i;
            }
        }
    }
}

TEST(GridCellTest, ItemsRememberWhereTheirObjectLayWhenListed) {
    SceneObject egg;
    // The place is taken when the item is pushed, so the object has to be positioned first. An
    // item without an object gets (0, 0).
    egg.transform.SetPosition({12.0f, 34.0f, 0.0f});
    GridCell cell;
    cell.push_back(ColInfo(0.5f, &egg, false));
    cell.push_back(ColInfo(0.5f, nullptr, true));
    ASSERT_EQ(cell.Items().size(), 2u);
    EXPECT_EQ(cell.Items()[0].info.place, (Vector2{12.0f, 34.0f}));
    EXPECT_EQ(cell.Items()[1].info.place, (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(cell.MarkCount(), 0u);
}

}  // namespace
}  // namespace hs

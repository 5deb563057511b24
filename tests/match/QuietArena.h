#pragma once
// An arena with no opponents and an empty grid, for setting up exact
// situations between a few snakes.

#include "match/CollisionSystem.h"
#include "match/EnemyControl.h"
#include "platform/core/Time.h"
#include "tests/match/ArenaFixture.h"

namespace hs {

class QuietArena : public ArenaFixture {
protected:
    QuietArena() : ArenaFixture(5, 0) {}
    void SetUp() override {
        ArenaFixture::SetUp();
        grid = CollisionSystem::instance;
        for (auto& cell : grid->map)
            for (const GridCell::Item& e : cell.Items())
                if (e.info.go) e.info.go->SetActive(false);
        for (auto& cell : grid->map) cell.clear();
        Time::deltaTime = 1.0f / 60.0f;
    }
    // A straight snake from `at` towards -x, segments 0.5 apart, heading +x.
    std::shared_ptr<EnemyControl> Straight(Vector3 at, int length, bool inList = true) {
        auto s = Laid<EnemyControl>(at, length, inList);
        for (size_t k = 0; k < s->bodyParts.size(); ++k)
            s->bodyParts[k]->SetPosition(at - Vector3{0.5f * static_cast<float>(k), 0.0f, 0.0f});
        s->_direction = {1, 0, 0};
        return s;
    }
    SceneObject& Item(Vector2 at, float size, bool remains) {
        SceneObject& o = session->GetScene().CreateObject("item");
        o.transform.SetPosition(at);
        o.AddComponent<SpriteRenderer>();
        grid->Cell(CollisionSystem::RegistrationIndex(at.x), CollisionSystem::RegistrationIndex(at.y))
            .AddItem(ColInfo(size, &o, remains));
        return o;
    }
    CollisionSystem* grid = nullptr;
};

}  // namespace hs

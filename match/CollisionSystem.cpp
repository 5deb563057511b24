/*
 * Fills the arena's grid with snake marks, eggs and remains, and settles from it who bites whom
 * and who eats what. Start builds the cells and scatters the eggs, so it has to run before a cell
 * is used. The bite pass casts ahead over the marks to pick one candidate snake, then measures
 * against its segments; the eating pass scans the items near each head. AddDeadBody puts fallen
 * segments among those items, so remains are eaten by the same code as eggs.
 */
#include "match/CollisionSystem.h"

#include <algorithm>
#include <cmath>

#include "match/GameManager.h"
#include "match/ParticleManager.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "progression/XpManager.h"

namespace hs {

CollisionSystem* CollisionSystem::instance = nullptr;

void CollisionSystem::ResetStatics() {
    instance = nullptr;
}
HS_RESETS_WITH_SESSION(CollisionSystem)

namespace {
constexpr float kEggSize = 0.5f;
constexpr float kEggValue = 3.0f;
constexpr float kRemainsValue = 4.0f;
constexpr int kBiteReach = 4;
constexpr size_t kMarksReservedPerCell = 16;
constexpr size_t kItemsReservedPerCell = 4;

// The colour of an eaten thing, for its particle burst.
Color ColourOf(const SceneObject& go) {
    const SpriteRenderer* r = go.GetComponent<SpriteRenderer>();
    if (!r || !r->sprite) return Color::White();
    Color s = r->sprite->AverageColor();
    return {s.r * r->color.r, s.g * r->color.g, s.b * r->color.b, 1.0f};
}
}  // namespace

CollisionSystem::~CollisionSystem() {
    if (instance == this) instance = nullptr;
}

void CollisionSystem::Start() {
    instance = this;
    map.assign(static_cast<size_t>(resolution * resolution), {});
    // Room for a few marks and items in every cell up front, so that heads
    // crossing new ground do not allocate; busy cells still grow as they need.
    for (auto& cell : map) cell.reserve(kMarksReservedPerCell, kItemsReservedPerCell);
    SpawnEggs();
}

void CollisionSystem::SpawnEggs() {
    Scene* scene = Object().GetScene();
    for (int n = 0; n < eggCount; ++n) {
        int x = Random::Range(1, 99);
        int y = Random::Range(1, 99);
        int t = Random::Range(0, 4);
        const SceneObject* templ = t == 0 ? egg1 : egg4;
        SceneObject* go = templ && scene ? &scene->Instantiate(*templ, {static_cast<float>(x), static_cast<float>(y), 0.0f})
                                         : nullptr;
        Cell(RegistrationIndex(static_cast<float>(x)), RegistrationIndex(static_cast<float>(y)))
            .AddItem(ColInfo(kEggSize, go, false));
    }
}

int CollisionSystem::RegistrationIndex(float v) {
    // Truncation towards zero, then the fixed bounds of the 100-unit field.
    float t = std::trunc(v);
    // The bounds are tested on the float, since converting an out-of-range or NaN float to int is
    // undefined. So -3.2 gives 0, 42.9 gives 42 and 100.4 gives 99.
    if (!(t >= 0.0f)) return 0;  // also catches NaN
    return t > 99.0f ? 99 : static_cast<int>(t);
}

void CollisionSystem::AddBodyPart(int playerID, float size, int index, Vector2 position) {
    Cell(RegistrationIndex(position.x), RegistrationIndex(position.y)).AddMark(playerID, size, index);
}

void CollisionSystem::RemoveBodyPart(int playerID, Vector2 position) {
    Cell(RegistrationIndex(position.x), RegistrationIndex(position.y)).RemoveEntriesOf(playerID);
}

bool CollisionSystem::BorderCheck(int i, int j) const {
    return i < 0 || j < 0 || i > resolution - 1 || j > resolution - 1;
}

int CollisionSystem::castCheck(int i, int j, int id) const {
    if (BorderCheck(i, j)) return 0;
    // Only the newest entry counts.
    int last = map[static_cast<size_t>(i + j * resolution)].NewestPlayerID();
    // A snake's own mark on top reads as nothing ahead, even when another snake's older mark lies
    // beneath it.
    return last == id ? -1 : last;
}

// Walks from start in strides of step and stops at the first cell whose newest entry is another
// snake's, or at the edge. A hit reports the samples before it, not units: with a step of 0.5, a
// hit on the fourth sample, 2 units out, gives 3. A miss reports maxDistance itself.
ColResult CollisionSystem::Cast(Vector2 start, Vector2 direction, int maxDistance, Player& player, float step) {
    Vector2 d = direction.Normalized() * step;
    Vector2 p = start;
    const float reach2 = static_cast<float>(maxDistance * maxDistance);
    for (int n = 0;; ++n) {
        p += d;
        int hit = castCheck(Mathf::RoundToInt(p.x), Mathf::RoundToInt(p.y), player.playerID);
        if (hit != -1) {
            player.PlayBoynuzAnimation();
            return {hit, n, 0, 0};
        }
        if ((p - start).SqrMagnitude() > reach2) return {-1, maxDistance, 0, 0};
    }
}

ColResult CollisionSystem::RayCastForPlayers(Vector2 start, Vector2 direction, int maxDistance, Player& player) {
    return Cast(start, direction, maxDistance, player, 0.5f);
}

ColResult CollisionSystem::RayCast(Vector2 start, Vector2 direction, int maxDistance, Player& player) {
    return Cast(start, direction, maxDistance, player, 1.0f);
}

void CollisionSystem::ClearPlayer(int playerId) {
    // Nothing records which cells a snake marked, so the whole grid is swept, 10,000 cells at the
    // default resolution.
    for (int i = 0; i < resolution; ++i)
        for (int j = 0; j < resolution; ++j) Cell(i, j).RemoveEntriesOf(playerId);
}

size_t CollisionSystem::EntryCount() const {
    size_t n = 0;
    for (const auto& cell : map) n += cell.size();
    return n;
}

void CollisionSystem::CheckPlayerCollisions(PlayerList& players) {
    GameManager* gm = GameManager::instance;
    for (size_t a = 0; a < players.size(); ++a) {
        Player& A = *players[a];
        // The head keeps its last place and scale after a death earlier in this pass.
        Vector3 headPos = A.head->Position();
        Vector3 dir = A.direction();
        ColResult cast = RayCastForPlayers(headPos.xy(), dir.xy(), kBiteReach, A);
        Player* B = gm ? gm->GetPlayerWithID(cast.playerID) : nullptr;
        if (!B || B->isUsingGhostBooster) continue;
        Vector2 probe = headPos.xy() + dir.xy() / 5.0f;
        const float h = A.head->Scale();
        for (size_t k = 0; k < B->bodyParts.size(); ++k) {
            const GameObj& S = *B->bodyParts[k];
            // A head bites only segments no larger than itself. The reach is the mean of the two
            // scales: a head of 1.2 and a segment of 1.0 touch within 1.1, compared squared as
            // 1.21.
            if (h < S.Scale()) continue;
            float r = (S.Scale() + h) * 0.5f;
            Vector2 d = probe - S.Position().xy();
            if (d.SqrMagnitude() < r * r) {
                B->Loose(static_cast<int>(k), A.IsPlayer());
                break;
            }
        }
    }
}

void CollisionSystem::PlayersToStaticCollision(PlayerList& players) {
    for (size_t a = 0; a < players.size(); ++a) {
        Player& A = *players[a];
        Vector2 probe = A.head->Position().xy() + A.direction().Normalized().xy() / 5.0f;
        const float h = A.head->Scale();
        int cx = static_cast<int>(std::trunc(probe.x));
        int cy = static_cast<int>(std::trunc(probe.y));
        // The probe's cell and its neighbours, cut off at the field's edge: a probe at x 0.4 scans
        // columns 0 and 1, one at 105 only column 99, where RegistrationIndex puts whatever lies
        // beyond.
        int i0 = std::clamp(cx - 1, 0, 99), i1 = std::clamp(cx + 1, 0, 99);
        int j0 = std::clamp(cy - 1, 0, 99), j1 = std::clamp(cy + 1, 0, 99);
        for (int i = i0; i <= i1; ++i) {
            for (int j = j0; j <= j1; ++j) {
                // Only the cell's items: its snake marks are kept apart.
                GridCell& cell = Cell(i, j);
                const auto& items = cell.Items();
                for (size_t e = 0; e < items.size(); ++e) {
                    const ColInfo& E = items[e].info;
                    if (h < E.size) continue;
                    Vector2 q = E.place;
                    // An egg of size 0.5 and a head of scale 1.2 meet within 0.25 + 0.4 = 0.65
                    // units.
                    float r = E.size * 0.5f + h / 3.0f;
                    if ((q - probe).SqrMagnitude() >= r * r) continue;

                    // E refers into the list that EraseItem changes, so what is needed of it is
                    // copied out and the erasing comes last.
                    SceneObject* go = E.go;
                    bool remains = E.isDeadbody;
                    A.PlayBoynuzAnimation();
                    A.Earn(remains ? kRemainsValue : kEggValue);
                    if (A.IsPlayer()) {
                        if (XpManager::instance) XpManager::instance->AddEatableMass();
                        Player::isCanPlayEatSou = true;  // the player hears only its own snake eat
                    }
                    // The player's own bites show a burst every time; for the other snakes it
                    // depends on the flag, which flips with every eaten item, whoever ate it.
                    if ((A.IsPlayer() || particlePlay) && ParticleManager::instance)
                        ParticleManager::instance->PlayParticle({q.x, q.y, 0.0f}, go ? ColourOf(*go) : Color::White());
                    particlePlay = !particlePlay;
                    if (go) go->SetActive(false);
                    // Earn may have added a segment, but never touches the grid: the index is still E's.
                    cell.EraseItem(e);
                    // Another item may now sit in slot e, so that slot is looked at again. At e =
                    // 0 the unsigned index wraps around and the loop's ++e brings it back to 0.
                    --e;
                }
            }
        }
    }
}

void CollisionSystem::AddDeadBody(const GameObj& go) {
    Vector3 p = go.Position();
    SceneObject* obj = go.Transform ? &go.Transform->Object() : nullptr;
    // The segment's drawn object shows it where it fell from now on.
    go.SyncDrawn();
    ColInfo& e = Cell(RegistrationIndex(p.x), RegistrationIndex(p.y)).AddItem(ColInfo(go.Scale(), obj, true));
    // The ColInfo constructor takes the place from the scene object and has none to read when obj
    // is null; the segment's own position holds in both cases.
    e.place = p.xy();
}

}  // namespace hs

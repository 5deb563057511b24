#pragma once
// The arena's spatial index and its two collision passes. A square grid of
// one-unit cells lies over the field; each cell lists, in arrival order, the
// marks the snakes' heads left in it and the eggs and remains lying there.
// Snakes register as they move; every frame the match manager runs the bite
// pass and then the eating pass.

#include <vector>

#include "match/ColInfo.h"
#include "match/GridCell.h"
#include "match/Player.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Vector.h"

namespace hs {

class CollisionSystem : public Behaviour {
public:
    static CollisionSystem* instance;
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    std::vector<GridCell> map;
    int32_t resolution = 100;
    const SceneObject* egg1 = nullptr;
    const SceneObject* egg2 = nullptr;
    const SceneObject* egg3 = nullptr;
    const SceneObject* egg4 = nullptr;
    bool particlePlay = true;
    int eggCount = 300;

    ~CollisionSystem() override;
    void Start() override;

    void AddBodyPart(int playerID, float size, int index, Vector2 position);
    void RemoveBodyPart(int playerID, Vector2 position);
    int castCheck(int i, int j, int id) const;
    ColResult RayCastForPlayers(Vector2 start, Vector2 direction, int maxDistance, Player& player);
    ColResult RayCast(Vector2 start, Vector2 direction, int maxDistance, Player& player);
    bool BorderCheck(int i, int j) const;
    void ClearPlayer(int playerId);

    void CheckPlayerCollisions(PlayerList& players);
    void PlayersToStaticCollision(PlayerList& players);
    void AddDeadBody(const GameObj& go);

    // The cell a position registers in: truncated, kept within 0..99.
    static int RegistrationIndex(float v);
    GridCell& Cell(int i, int j) { return map[static_cast<size_t>(i + j * resolution)]; }
    size_t EntryCount() const;

private:
    ColResult Cast(Vector2 start, Vector2 direction, int maxDistance, Player& player, float step);
    void SpawnEggs();
};

}  // namespace hs

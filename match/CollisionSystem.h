#pragma once
// The arena's spatial index and its two collision passes. The snakes call
// the registration hooks as they move; the match manager runs the passes
// every frame. The grid itself and the passes come with the arena rules.

#include "match/Player.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Vector.h"

namespace hs {

class CollisionSystem : public Behaviour {
public:
    static CollisionSystem* instance;

    ~CollisionSystem() override {
        if (instance == this) instance = nullptr;
    }
    void Start() override { instance = this; }

    void AddBodyPart(int playerID, float size, int index, Vector2 position);
    void RemoveBodyPart(int playerID, Vector2 position);
    void AddDeadBody(const GameObj& go);
    void CheckPlayerCollisions(PlayerList& allPlayers);
    void PlayersToStaticCollision(PlayerList& allPlayers);
};

}  // namespace hs

#include "match/CollisionSystem.h"

namespace hs {

CollisionSystem* CollisionSystem::instance = nullptr;

void CollisionSystem::AddBodyPart(int, float, int, Vector2) {}
void CollisionSystem::RemoveBodyPart(int, Vector2) {}
void CollisionSystem::AddDeadBody(const GameObj&) {}
void CollisionSystem::CheckPlayerCollisions(PlayerList&) {}
void CollisionSystem::PlayersToStaticCollision(PlayerList&) {}

}  // namespace hs

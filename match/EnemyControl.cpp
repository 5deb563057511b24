#include "match/EnemyControl.h"

#include "progression/Items.h"

namespace hs {

EnemyControl::EnemyControl() { playerID = ++Items::IDs; }

void EnemyControl::MyStart() { bodySize = 1.0f; }

// The opponents lie still until they are given their decisions.
void EnemyControl::MyUpdate() {}

}  // namespace hs

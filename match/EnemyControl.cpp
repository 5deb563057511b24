/*
 * Steers a computer snake with two countdowns, one for attacks and one for wandering. Both
 * decisions write the same input vector, and MyUpdate makes them before it moves the snake. A
 * charge sets isOnAttack, which holds the wandering back until the attack countdown next runs out;
 * otherwise the snake keeps to a random direction for one to three seconds.
 */
#include "match/EnemyControl.h"

#include <cmath>

#include "match/GameManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "progression/Items.h"

namespace hs {

namespace {
constexpr float kSightRange = 10.0f;
}

// Grid marks are told apart by this number, and cast results give -1 and 0 meanings of their own,
// so no snake may carry those.
EnemyControl::EnemyControl() { playerID = ++Items::IDs; }

void EnemyControl::MyStart() {
    isDead = false;
    attackDecisionTime = Random::Range(0.3f, 0.7f);
    bodySize = 1.0f;
}

void EnemyControl::MyUpdate() {
    CommonUpdate();
    MakeAttackDecision();
    MakeMoveDecision();
    MovementAdvance(inputVectorForMove);
    Vector3 p = head->Position();
    // Outside the field the wandering countdown is emptied, so the next move decision made without
    // a charge picks a new direction at once.
    if (p.x < 0.0f || p.y < 0.0f || p.x > 100.0f || p.y > 100.0f) randomPointTime = 0.0f;
    MovementSettle();
    TurnHeading(TurnRate);
}

void EnemyControl::MakeMoveDecision() {
    if (isOnAttack) return;
    randomPointTime -= Time::deltaTime;
    if (randomPointTime <= 0.0f) {
        randomPointTime = Random::Range(1.0f, 3.0f);
        float x = Random::Range(-1.0f, 1.0f);
        float y = Random::Range(-1.0f, 1.0f);
        randomPoint = {x, y, 0.0f};
        if (x == 0.0f || y == 0.0f)
            TargetForward = std::atan2(y, x) * Mathf::Rad2Deg;
        else {
            // The angle to straight up has no side, so the sign of x supplies it, counting
            // anticlockwise: (-0.5, 0.5) gives 45 and (0.5, 0.5) gives 315.
            float a = Vector2::Angle({0.0f, 1.0f}, {x, y});
            TargetForward = x > 0.0f ? 360.0f - a : a;
        }
    }
    inputVectorForMove = randomPoint.Normalized();
}

void EnemyControl::MakeAttackDecision() {
    attackDecisionTime -= Time::deltaTime;
    if (attackDecisionTime > 0.0f) return;
    attackDecisionTime = Random::Range(0.4f, 0.9f);
    isOnAttack = false;

    GameManager* gm = GameManager::instance;
    if (!gm) return;
    const Vector2 me = head->Position().xy();
    const Vector2 heading = direction().xy();
    const Player* nearest = nullptr;
    EnemyInfo info;
    float best = kSightRange;
    auto consider = [&](const Player& other, Vector2 them) {
        float d = Vector2::Distance(me, them);
        if (d < best) {
            best = d;
            nearest = &other;
            Vector2 theirHeading = other.direction().xy();
            info.angle = Vector2::Angle(heading, theirHeading);
            info.distance = d;
            info.enemyPosition = them;
            info.scale = other.head->Scale();
            info.isApproaching = Vector2::Distance(me, them + theirHeading.Normalized()) < d;
        }
    };
    const auto& places = gm->HeadPlaces();
    // The two lists are matched by index, so the places are used only when the counts agree;
    // otherwise the heads are asked directly.
    if (places.size() == gm->allPlayers.size()) {
        // The match manager's list of head places, during its movement pass.
        for (size_t k = 0; k < places.size(); ++k) {
            if (places[k].playerID == playerID) continue;
            // Far beyond the best so far, whatever the rounding: no square root needed.
            float far = best * 1.001f;
            if ((places[k].position - me).SqrMagnitude() > far * far) continue;
            consider(*gm->allPlayers[k], places[k].position);
        }
    } else {
        for (const auto& other : gm->allPlayers)
            if (other->playerID != playerID) consider(*other, other->head->Position().xy());
    }
    if (!nearest) return;

    // Theta compares the two headings; phi tells how far off our heading the other head lies.
    // Theta 10 with phi 20 means it is ahead and going our way, theta 10 with phi 170 that it is
    // behind us. Angles between the bands leave aistate as it was.
    const float theta = info.angle;
    const float phi = Vector2::Angle(info.enemyPosition - me, heading);
    if (theta < 30.0f) {
        if (phi < 45.0f) {
            aistate = EnemyAIState::ArkadanTakipEdiyor;
        } else if (phi > 135.0f) {
            aistate = EnemyAIState::ArkadanTakipEdiliyor;
            StartFireJoystick();
        }
    } else if (theta > 135.0f) {
        if (info.isApproaching) {
            aistate = EnemyAIState::KafaKafayaGeliyor;
            if (phi < 45.0f) {
                // A swerve away from the other head is worked out and handed
                // to the wanted direction, but this frame's update replaces
                // the wanted direction with the charge's input, so the
                // head-on charge runs straight on.
                Vector2 toOther = (info.enemyPosition - me).Normalized();
                float c = std::cos(Mathf::Deg2Rad), s = std::sin(Mathf::Deg2Rad);
                Vector2 nudged{heading.x * c - heading.y * s, heading.x * s + heading.y * c};
                // The one-degree anticlockwise nudge finds the side: if it points more at the
                // other head, that head is on the left and the turn is clockwise, -45.
                float turn = Vector2::Dot(nudged, toOther) > Vector2::Dot(heading, toOther) ? -45.0f : 45.0f;
                float r = turn * Mathf::Deg2Rad;
                SetDirection({heading.x * std::cos(r) - heading.y * std::sin(r),
                              heading.x * std::sin(r) + heading.y * std::cos(r), 0.0f});
                Charge();
            }
        }
    } else if (theta >= 75.0f && theta <= 105.0f) {
        aistate = EnemyAIState::DikAciIleGeliyor;
        Charge();
    }
}

void EnemyControl::Charge() {
    // Added to the 0.4 to 0.9 seconds just drawn, so a charge runs 0.9 to 1.9 seconds before the
    // next decision, in the direction fixed here.
    attackDecisionTime += Random::Range(0.5f, 1.0f);
    inputVectorForMove = direction();
    StartFireJoystick();
    isOnAttack = true;
}

}  // namespace hs

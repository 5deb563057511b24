/*
 * Moves, grows, cuts and arms a snake, human or computer-steered. The segments run from head to
 * tail in bodyParts, and length drives the rest: score is its whole part, while bodySize and the
 * segment count are adjusted as it grows or is cut. In a step, CommonUpdate runs the timers and
 * attack speed before MovementAdvance uses them; the body is then laid out along the trail that
 * earlier MovementSettle calls recorded.
 */
#include "match/Player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/AnalyticLogManager.h"
#include "match/CollisionSystem.h"
#include "match/GameManager.h"
#include "match/poolManager.h"
#include "platform/core/Camera.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "progression/SkinManager.h"
#include "progression/XpManager.h"
#include "screens/GUiManager.h"

namespace hs {

bool Player::isCanPlayEatSou = false;

void Player::ResetStatics() {
    isCanPlayEatSou = false;
}
HS_RESETS_WITH_SESSION(Player)

namespace {
constexpr float kLengthPerSegment = 10.0f;
constexpr float kSpacing = 0.53f;
constexpr float kGhostAlpha = 0.35f;
constexpr int kFewestSegmentsForAttack = 5;
constexpr float kAttackStartSpeed = 35.0f;
constexpr float kAttackDecay = 0.95f;
constexpr float kNearEndSpeed = 12.0f;
constexpr float kNearEndRemainder = 0.25f;

}  // namespace

// Rounds the quotient down, so a negative angle wraps upwards: mod(-90, 360) gives 270, where
// std::fmod would give -90.
float Player::mod(float a, float b) { return a - std::floor(a / b) * b; }

// The newest trail point, not the head segment; null until the first point is added.
Point* Player::getHead() { return currentPath.head; }

std::shared_ptr<BodyPart> Player::MakeBodyPart(SceneObject& obj) {
    auto part = NewPart();
    part->Sprite = obj.GetComponent<SpriteRenderer>();
    part->Transform = &obj.transform;
    part->_position = obj.transform.Position();
    return part;
}

// Needs head to be set beforehand and appends to bodyParts without clearing it, so it expects a
// new snake. A startLength of 37 gives the head plus three segments; without a pool the snake is
// its head alone.
void Player::MyStart(Vector3 startPosition, int startLength) {
    Vector3 disc = Random::InsideUnitCircle();
    _direction = disc;
    tempDirection = disc;

    if (SkinManager* skins = SkinManager::instance) skin = IsPlayer() ? skins->selectedSkin : skins->GetRandomSkin();

    head->SetPosition(startPosition);
    if (head->Sprite) head->Sprite->sprite = skin.Kafa;

    if (head->Transform && head->Transform->ChildCount() >= 2) {
        SceneObject& horn1 = head->Transform->GetChild(0)->Object();
        SceneObject& horn2 = head->Transform->GetChild(1)->Object();
        boynuz1Anim = horn1.GetComponent<Animation>();
        boynuz2Anim = horn2.GetComponent<Animation>();
        if (auto* r = horn1.GetComponent<SpriteRenderer>()) r->sprite = skin.Boynuz;
        if (auto* r = horn2.GetComponent<SpriteRenderer>()) r->sprite = skin.Boynuz;
    }

    bodyParts.push_back(head);
    length = static_cast<float>(startLength);
    // Ten segments a length of ten; a start shorter than ten (a snake revived
    // before it ever ate keeps the few length points of its own remains) is
    // laid out as a start of 0 is, ten segments, so no snake is a bare head.
    int n = startLength >= 10 ? startLength / 10 : 10;
    if (!IsPlayer()) score = static_cast<int32_t>(std::trunc(length));

    poolManager* pool = poolManager::instance;
    for (int i = 1; i <= n && pool; ++i) {
        auto part = MakeBodyPart(pool->SpawnBodyPart(startPosition));
        if (part->Sprite) part->Sprite->sprite = i == n ? skin.Kuyruk : skin.Govde;
        currentPath.addPointToHead(part->Position());
        bodyParts.push_back(std::move(part));
    }
    ReSortSpriteLayerOrder();
    ReSizeBodyParts();
}

// Earlier segments are drawn over later ones. With 11 segments the human's snake runs from 110 at
// the head to 100 at the tail, a computer snake from 15 to 5.
void Player::ReSortSpriteLayerOrder() {
    int base = IsPlayer() ? 100 : 5;
    int c = SegmentCount();
    for (int i = 0; i < c; ++i)
        if (SpriteRenderer* r = bodyParts[static_cast<size_t>(i)]->Sprite) r->sortingOrder = base + c - 1 - i;
}

void Player::ReSizeBodyParts() {
    if (IsPlayer()) {
        GameManager* gm = GameManager::instance;
        if (gm && gm->myCamera) gm->myCamera->orthographicSize = (bodySize - 1.0f) * 2.0f + 9.0f;
    }
    // Scales fall evenly from bodySize at the head towards t, which the last segment stops just
    // short of. With bodySize 2 and ten segments, t is 0.8, segment 5 gets 1.4 and segment 9 gets
    // 0.92.
    float t = bodySize < 1.5f ? 0.95f : bodySize < 2.0f ? 0.9f : bodySize < 2.5f ? 0.8f : 0.6f;
    int c = SegmentCount();
    for (int i = 0; i < c; ++i)
        bodyParts[static_cast<size_t>(i)]->SetScale(bodySize - (bodySize - t) / static_cast<float>(c) * static_cast<float>(i));
}

void Player::addBodyPart() {
    poolManager* pool = poolManager::instance;
    if (!pool) return;
    int before = SegmentCount();
    // Spawned far off the field, so it isn't seen at a wrong place before RepositionBodyParts puts
    // it behind the tail.
    auto part = MakeBodyPart(pool->SpawnBodyPart({-500.0f, -500.0f, 0.0f}));
    if (SpriteRenderer* r = part->Sprite) {
        r->sprite = before < 6 ? skin.Govde : skin.Kuyruk;
        r->color = Color::White().WithAlpha(isUsingGhostBooster ? kGhostAlpha : 1.0f);
        if (before > 0 && bodyParts.back()->Sprite) r->sortingOrder = bodyParts.back()->Sprite->sortingOrder - 1;
    }
    bodyParts.push_back(std::move(part));
    // The former last segment goes back to the plain body sprite. With only two segments, size() -
    // 2 would be the head, which has to keep its own sprite.
    if (SegmentCount() >= 3) {
        if (SpriteRenderer* r = bodyParts[bodyParts.size() - 2]->Sprite) r->sprite = skin.Govde;
    }
}

// index must lie within bodyParts; it isn't checked. The copied pointer keeps the record alive
// between the erase and AddDeadBody.
void Player::removeBodyPart(int index) {
    auto it = bodyParts.begin() + index;
    std::shared_ptr<GameObj> part = *it;
    bodyParts.erase(it);
    if (CollisionSystem* cs = CollisionSystem::instance) cs->AddDeadBody(*part);
}

void Player::RepositionBodyParts() {
    const size_t c = bodyParts.size();
    if (c == 0) return;
    // P is the trail point the layout is heading for. It only moves towards older points, and
    // carries over from one segment to the next.
    Point* P = getHead();
    if (!P) return;
    CollisionSystem* grid = CollisionSystem::instance;
    const bool isPlayer = IsPlayer();
    Vector3 prev{};
    bool exhausted = false;
    for (size_t i = 0; i < c; ++i) {
        GameObj& seg = *bodyParts[i];
        // The segment's place is worked on here and stored once.
        Vector3 at = seg.Position();
        if (i == 0) {
            at = at + direction() * Time::deltaTime * 5.0f;
            float reach = bodySize * kSpacing;
            // A newest point closer to the head than one spacing is passed over, so the first
            // segment aims at an older one.
            if ((at - P->position).SqrMagnitude() < reach * reach && P->nextPoint) P = P->nextPoint;
            if (grid) grid->AddBodyPart(playerID, seg.Scale(), 0, at.xy());
        } else {
            // s is the distance still to go along the trail from the previous segment. If P is 0.3
            // away and s is 0.53, the segment moves to P with 0.23 left, then goes that far
            // towards the next point.
            float s = kSpacing * seg.Scale();
            Vector3 v = P->position - prev;
            bool walked = false;
            if (v.SqrMagnitude() < s * s) {
                walked = true;
                for (;;) {
                    float m = v.Magnitude();
                    seg.SetForwardAgle(at, P->position, isPlayer);
                    at = P->position;
                    s -= m;
                    if (!P->nextPoint) {
                        exhausted = true;
                        break;
                    }
                    P = P->nextPoint;
                    v = P->position - at;
                    if (v.SqrMagnitude() >= s * s) break;
                }
            }
            if (exhausted) {
                // The trail ran out: the rest of the body piles up on the last segment placed.
                at = prev;
            } else if (walked) {
                at = at + v.Normalized() * s;
            } else {
                Vector3 next = prev + v.Normalized() * s;
                seg.SetForwardAgle(at, next, isPlayer);
                at = next;
            }
        }
        seg.SetPosition(at);
        // Everything older than P lies behind the tail and can be recycled. P itself stays, as the
        // tail still needs it to aim at.
        if (i == c - 1) {
            currentPath.deletePoint(P);
            if (grid) grid->RemoveBodyPart(playerID, at.xy());
        }
        prev = at;
    }
}

void Player::MovementAdvance(Vector3 wanted) {
    setPlayerDirection(wanted);
    // Steers gradually: at a deltaTime of 0.02 the wanted direction weighs 0.2 against the current
    // one, so a right-angle turn starts with about 11 degrees.
    _direction = (_direction + tempDirection * Time::deltaTime * 10.0f).Normalized();
    RepositionBodyParts();
    // Moved after the layout, so the body follows from the next step on. At bodySize 1 this adds
    // 0.01 a call, or 0.35 with speedScale at 35.
    head->SetPosition(head->Position() + _direction * bodySize * 0.01f * speedScale);
}

void Player::MovementSettle() {
    Vector3 p = head->Position();
    // Clamped before the trail point is added, so the trail never leads the body off the field.
    head->SetPosition({Mathf::Clamp(p.x, 0.0f, 100.0f), Mathf::Clamp(p.y, 0.0f, 100.0f), 0.0f});
    currentPath.addPointToHead(head->Position());
}

void Player::TurnHeading(float turnRate) {
    if (ForwardAngle == mod(TargetForward, 360.0f)) return;
    // Takes the shorter way round and never overshoots: from 350 to 10 the difference is +20, and
    // at 750 degrees a second with a deltaTime of 0.02 the step is 15, giving 365, wrapped to 5.
    float delta = Mathf::DeltaAngle(ForwardAngle, TargetForward);
    ForwardAngle = mod(ForwardAngle + Mathf::Sign(delta) * std::fmin(std::fabs(delta), turnRate * Time::deltaTime), 360.0f);
}

void Player::PublishScore() {
    score = static_cast<int32_t>(std::trunc(length));
    if (!IsPlayer()) return;
    if (GUiManager* gui = GUiManager::instance) gui->ShowScore(score);
}

void Player::Earn(float value) {
    // The human's snake gains less as it thickens: the full value at bodySize 1, half at 1.5 and
    // 0.4 from 1.6 up.
    float f = IsPlayer() ? Mathf::Clamp(2.0f - bodySize, 0.4f, 1.0f) : 1.5f;
    // Each running booster doubles the gain; both together make it four-fold.
    float gain = f * value;
    if (isUsingGhostBooster) gain *= 2.0f;
    if (isUsingDoubleGrowBooster) gain *= 2.0f;
    length += gain;
    // A snake bitten to death earlier in the frame still eats at its last
    // place, but grows no new segment: it has no body to add to, and the
    // segment would sit off the field for good, lost to the pool.
    if (!bodyParts.empty() && length / kLengthPerSegment > static_cast<float>(SegmentCount())) {
        bodySize = length / 800.0f + 1.0f;
        addBodyPart();
        ReSizeBodyParts();
    }
    PublishScore();
    if (IsPlayer() && score > maxScore) {
        maxScore = score;
        if (GUiManager* gui = GUiManager::instance) gui->ShowBestInMatch(maxScore);
    }
}

void Player::SyncDrawnObjects() {
    if (head) head->SetForwardAngle(ForwardAngle);
    for (const auto& part : bodyParts) part->SyncDrawn();
}

// Cuts the snake at segment k. With k at 12, segments 0 to 11 stay and length becomes 110. An
// emptied body fails the range check, so a second bite can't count the kill twice.
void Player::Loose(int k, bool isMyPlayer) {
    if (k < 0 || k >= SegmentCount()) return;
    // Cut segments are drawn where they fell, the head with the snake's heading.
    if (head) head->SetForwardAngle(ForwardAngle);
    length = std::max(0.0f, kLengthPerSegment * static_cast<float>(k) - kLengthPerSegment);
    bodySize = length / 800.0f + 1.0f;
    CollisionSystem* grid = CollisionSystem::instance;
    // Segments k to the tail become remains, in that order.
    auto cut = bodyParts.begin() + k;
    if (grid)
        for (auto it = cut; it != bodyParts.end(); ++it) grid->AddDeadBody(**it);
    bodyParts.erase(cut, bodyParts.end());
    // A cut this near the head kills: the front segments become remains too, and only head still
    // holds the head's record.
    if (k <= 3) {
        isDead = true;
        if (isMyPlayer && XpManager::instance) XpManager::instance->AddKill();
        if (grid)
            for (auto& part : bodyParts) grid->AddDeadBody(*part);
        bodyParts.clear();
    } else if (k >= 6) {
        if (SpriteRenderer* r = bodyParts.back()->Sprite) r->sprite = skin.Kuyruk;
    }
    ReSizeBodyParts();
    PublishScore();
}

void Player::StartFireJoystick() {
    // With at least five segments, the one paid below is cut at index 4 or later, which is never
    // deadly.
    if (isOnAttack || attackTime > 0.0f || SegmentCount() < kFewestSegmentsForAttack) return;
    isNearEndOfAttack = false;
    speedScale = kAttackStartSpeed;
    isOnAttack = true;
    attackTime = attackMaxDurationTime;
    if (IsPlayer() || Random::Range(0, 100) < 20) Loose(SegmentCount() - 1, false);
}

void Player::EndFireJoystick() {
    // Does nothing during an attack, so CommonUpdate clears both fields before calling it to bring
    // the speed back to 1.
    if (isOnAttack || attackTime > 0.0f) return;
    isOnAttack = false;
    attackTime = 0.0f;
    speedScale = 1.0f;
}

void Player::CommonUpdate() {
    const float dt = Time::deltaTime;
    if (isOnAttack) {
        attackTime -= dt;
        if (attackTime <= 0.0f) {
            isOnAttack = false;
            attackTime = 0.0f;
            EndFireJoystick();
        } else {
            speedScale *= kAttackDecay;
            // From 35, the decay drops below 12 on the 21st call. The flag lets this happen once;
            // otherwise attackTime would be refilled on each call and the attack wouldn't end.
            if (speedScale < kNearEndSpeed && !isNearEndOfAttack) {
                PlayBoynuzAnimation();
                attackTime = kNearEndRemainder;
                isNearEndOfAttack = true;
            }
        }
    }
    GUiManager* gui = IsPlayer() ? GUiManager::instance : nullptr;
    if (isUsingDoubleGrowBooster) {
        timeForDoubleGrowBooster -= dt;
        float fill = 0.0f;
        if (timeForDoubleGrowBooster <= 0.0f)
            isUsingDoubleGrowBooster = false;
        else
            fill = timeForDoubleGrowBooster / maxTimeForBoosters;
        if (gui) gui->ShowGrowBoosterTime(fill);
    }
    if (isUsingGhostBooster) {
        timeForGhostBooster -= dt;
        float fill = 0.0f;
        if (timeForGhostBooster <= 0.0f) {
            // Cleared before GhostTexture, which picks the alpha from this flag.
            isUsingGhostBooster = false;
            GhostTexture();
        } else {
            fill = timeForGhostBooster / maxTimeForBoosters;
        }
        if (gui) gui->ShowGhostBoosterTime(fill);
    }
}

void Player::PlayBoynuzAnimation() {
    if (boynuz1Anim) boynuz1Anim->Play();
    if (boynuz2Anim) boynuz2Anim->Play();
}

// Using it again while it runs restarts the full time instead of adding to it.
void Player::UseGhostBooster() {
    timeForGhostBooster = maxTimeForBoosters;
    isUsingGhostBooster = true;
    if (IsPlayer() && AnalyticLogManager::instance) AnalyticLogManager::instance->GhostBoosterUse();
    GhostTexture();
}

void Player::UseDoubleGrowBooster() {
    timeForDoubleGrowBooster = maxTimeForBoosters;
    isUsingDoubleGrowBooster = true;
    if (IsPlayer() && AnalyticLogManager::instance) AnalyticLogManager::instance->GrowBoosterUse();
}

void Player::GhostTexture() {
    Color c = Color::White().WithAlpha(isUsingGhostBooster ? kGhostAlpha : 1.0f);
    for (auto& part : bodyParts)
        if (part->Sprite) part->Sprite->color = c;
}

}  // namespace hs

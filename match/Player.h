#pragma once
// A snake: a head and a chain of segments that follow it along its trail.
// Plain object, created and stepped by the match manager; the human's snake
// is a PlayerControl, a computer snake an EnemyControl. The snake owns its
// segment records and trail; the segments' scene objects are borrowed from
// the pool.

#include <memory>
#include <string>
#include <vector>

#include "match/BodyPart.h"
#include "match/EnemyAIState.h"
#include "match/PartArena.h"
#include "match/PathZorvel.h"
#include "platform/core/Animation.h"
#include "platform/core/Graphic.h"
#include "progression/Skin.h"

namespace hs {

class Player {
public:
    Player() = default;
    virtual ~Player() = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    bool isDead = false;
    float ForwardAngle = 0.0f;
    float TargetForward = 0.0f;
    std::string name;
    int32_t score = 0;
    int32_t maxScore = 0;
    UIText* nameTxt = nullptr;
    float speedScale = 1.0f;
    EnemyAIState aistate = EnemyAIState::ArkadanTakipEdiyor;
    Vector3 _direction{1.0f, 0.0f, 0.0f};
    Vector3 tempDirection{1.0f, 0.0f, 0.0f};
    std::shared_ptr<BodyPart> head;
    // Shared with `head` for element 0: a dead snake's head stays readable
    // for the rest of the frame in which it died.
    std::vector<std::shared_ptr<GameObj>> bodyParts;
    PathZorvel currentPath;
    float length = 0.0f;
    Skin skin;
    float bodySize = 1.0f;
    int32_t playerID = 0;
    float attackMaxDurationTime = 1.4f;
    float attackTime = 0.0f;
    bool isOnAttack = false;
    Animation* boynuz1Anim = nullptr;
    Animation* boynuz2Anim = nullptr;
    bool isUsingGhostBooster = false;
    bool isUsingDoubleGrowBooster = false;
    float timeForGhostBooster = 0.0f;
    float timeForDoubleGrowBooster = 0.0f;
    float maxTimeForBoosters = 30.0f;
    bool isNearEndOfAttack = false;

    // Request flag for the eating sound; the sound component reads and clears it.
    static bool isCanPlayEatSou;
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    // The virtual operations, in the order of their slots.
    virtual Point* getHead();
    virtual void MyUpdate() {}
    virtual bool IsPlayer() const { return false; }
    virtual void EarnExp(float /*earnedValue*/) {}
    virtual void MyStart() {}
    virtual void StartFireJoystick();
    virtual void EndFireJoystick();

    // Reading gives the direction of motion; writing sets the wanted direction.
    Vector3 direction() const { return _direction; }
    void SetDirection(Vector3 value) { tempDirection = value.Normalized(); }
    void setPlayerDirection(Vector3 dir) { tempDirection = dir.Normalized(); }

    // Lays out a new snake of the given length on a point.
    void MyStart(Vector3 startPosition, int startLength);
    void addBodyPart();
    void removeBodyPart(int index);
    void ReSizeBodyParts();
    void ReSortSpriteLayerOrder();
    void RepositionBodyParts();
    static float mod(float a, float b);

    // Growth, losses, the horn attack and boosters.
    void Earn(float value);
    void Loose(int eatenPartIndex, bool isMyPlayer);
    void CommonUpdate();
    void PlayBoynuzAnimation();
    void UseGhostBooster();
    void UseDoubleGrowBooster();
    void GhostTexture();

    int SegmentCount() const { return static_cast<int>(bodyParts.size()); }

    // Hands the segments' stored places, scales and headings to the objects
    // that draw them; the head shows the snake's ForwardAngle.
    void SyncDrawnObjects();

    // A new segment record (also the head's), made beside this snake's others.
    std::shared_ptr<BodyPart> NewPart() {
        return std::allocate_shared<BodyPart>(PartAllocator<BodyPart>(m_parts));
    }

protected:
    // The movement step shared by both kinds of snake, in three pieces so that
    // each kind can do its own work between them: Advance (wanted direction,
    // body layout, per-frame share of the advance), Settle (clamp to the
    // field, trail point), then TurnHeading with the subclass's turn rate.
    void MovementAdvance(Vector3 wanted);
    void MovementSettle();
    void TurnHeading(float turnRate);

private:
    std::shared_ptr<PartArena> m_parts = std::make_shared<PartArena>();
    std::shared_ptr<BodyPart> MakeBodyPart(SceneObject& obj);
    void PublishScore();
};

// The snakes on the field, in the match manager's order.
using PlayerList = std::vector<std::shared_ptr<Player>>;

}  // namespace hs

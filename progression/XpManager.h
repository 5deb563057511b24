#pragma once
// Turns a match into experience and experience into levels. During a match
// it counts the player's kills and eats; at game over it fills the match
// statistics and offers double experience; once the player has answered it
// adds the experience to the profile, raises the level as far as the
// thresholds allow, unlocks the veteran skins of the new level and refreshes
// the experience bar. Thresholds come from the text asset "XPlimits".

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace hs {

class XpManager : public Behaviour {
public:
    static XpManager* instance;
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    int _killCount = 0;
    int _eatableCount = 0;
    int _ejectedEatableCount = 0;
    float gameStartTime = 0.0f;
    int earnedXP = 0;
    std::string xpLimitsAssetName = "XPlimits";
    std::vector<std::string> xpLimitsArray;
    std::vector<int> xpLevelLimits;  // entry i: experience to go from level i to i + 1

    ~XpManager() override;
    void Awake() override { instance = this; }
    void Start() override;

    int KillCount() const { return _killCount; }
    int EatableCount() const { return _eatableCount; }
    int EjectedCount() const { return _ejectedEatableCount; }

    void ResetValuesForStart();
    void AddKill() { ++_killCount; }
    void AddEatableMass() { ++_eatableCount; }
    void AddEjectedEatableMass() { ++_ejectedEatableCount; }
    void CalculateXPtoAdd();
    void CalculateXPlevel(bool isDouble);
    void PrintXpProgressValues();

    // Reads a threshold table; false (with a log line) when a line does not
    // parse or is not a positive number, keeping the entries before it. A
    // trailing line feed is allowed. A table with no level-up in it says so.
    bool LoadLimits(const std::string& text);
    // The threshold of a level: the last entry past the end of the table.
    int Threshold(int level) const;
    // The highest level the table can take (no limit while there is no table).
    int HighestLevel() const;

private:
    void CheckNewExperienceSkins();
    Routine ResetTimeGG(float t);
};

}  // namespace hs

#pragma once
// Runs the arena: spawns the twenty opponents when the scene starts, makes
// the human's snake when a match starts, and is the only per-frame driver of
// the simulation. Every frame, in this order: the developer key, the human's
// snake and the camera, the opponents, the bite and eating passes, the dead,
// and the leaderboard. Headings, places and name labels reach the drawn
// objects before a frame is drawn (SetPlayers).

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "match/GameState.h"
#include "match/Player.h"
#include "match/PlayerControl.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/Graphic.h"

namespace hs {

class nameScript;
class LeaderboardManager;
class GUiManager;

class GameManager : public Behaviour {
public:
    static GameManager* instance;
    static int enemyCount;  // 20 in the game; benchmarks and stress runs change it before the scene starts
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    GameState gameState = GameState::MainMenu;
    PlayerList allPlayers;
    std::shared_ptr<PlayerControl> myPlayer;
    int finalLength = 0;
    bool isCanResurgence = false;
    Camera* myCamera = nullptr;
    Transform* nameCanvas = nullptr;
    const SceneObject* nameTxtPrefab = nullptr;
    const SceneObject* aiPrefab = nullptr;
    nameScript* names = nullptr;
    LeaderboardManager* leaderboard = nullptr;
    GUiManager* guiManager = nullptr;
    SceneObject* resurgencePopUp = nullptr;
    SceneObject* no_But = nullptr;

    ~GameManager() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void BeforeDraw() override;

    void StartGame(bool isRewarded);
    void SpawnAI(UIText* txt);
    Vector2 GetUniquePosition();
    Player* GetPlayerWithID(int id) const;
    void CameraUpdate();
    void SetPlayers();
    void ReStartEnemy(Player& deadEnemy);

    // The revival offer and the end of a match.
    void OnResurgenceDeal();
    void OnNoResurgenceDeal();
    void ShowNoResurgenceBut();
    void Resurgence(bool isRewarded);
    Routine GameOver();

    float noButtonDelay = 1.5f;  // seconds before the decline button shows

    // While the opponents move, where every snake's head is, in the order of
    // allPlayers (each entry brought up to date as soon as its snake moved),
    // so an opponent looking for the nearest snake reads one small list
    // instead of every snake's records. Empty outside that pass.
    struct HeadPlace {
        Vector2 position;
        int32_t playerID;
    };
    const std::vector<HeadPlace>& HeadPlaces() const { return m_heads; }

private:
    std::shared_ptr<BodyPart> MakeHead(Player& snake, Vector2 p);
    UIText* MakeLabel(Vector2 p);
    // The human's snake on a fresh spawn point at the given length (a match start or a revival).
    void PlaceHumanSnake(int startLength, bool isRewarded);
    void HandleDead();
    void ReviveOrGameOver();

    // Heads by 6-unit square, for the spawn search in a crowded arena. Built
    // once per frame after the snakes have moved and kept up to date as
    // snakes leave and join the list in that frame.
    // With them, a raster of one-unit squares over the area where snakes are
    // born counts for each square the heads that surely cover all of it (with
    // a small margin for rounding), so in a crowded arena most attempts are
    // refused by one look-up; the exact test decides the rest.
    struct SpawnBuckets {
        std::vector<std::vector<Vector2>> cells;
        std::vector<uint16_t> covered;
        std::vector<int32_t> spans;  // room for building `covered`
        size_t uncovered = 0;        // squares of `covered` at 0
        unsigned long long epoch = ~0ull;  // the movement pass they were built after
        unsigned version = ~0u;            // of allPlayers
        size_t size = 0;
        bool Valid(unsigned long long moveEpoch, unsigned playersVersion, size_t count) const {
            return epoch == moveEpoch && version == playersVersion && size == count;
        }
    };
    static constexpr float kClearance = 6.0f;
    static constexpr int kBuckets = 18;  // 18 x 6 = 108 units: the field and a rim
    static size_t BucketOf(Vector2 p);
    static constexpr float kSpawnMin = 10.0f;  // snakes are born in [10, 90] on both axes
    static constexpr int kRaster = 81;         // squares from 10 to 91
    template <class Span>
    static void CoveredSpans(Vector2 head, Span&& span);
    void Cover(Vector2 head, int delta);
    void CoverAll();
    void ListChanged(const Player& snake, bool joined);
    SpawnBuckets m_buckets;
    unsigned long long m_moveEpoch = 0;
    // Where each identifier stands in allPlayers, sorted by identifier, for
    // crowded arenas; rebuilt when the list changed (its version or its size).
    mutable std::vector<std::pair<int, size_t>> m_idIndex;
    mutable unsigned m_idIndexVersion = ~0u;
    mutable size_t m_idIndexSize = 0;
    unsigned m_playersVersion = 0;  // bumped whenever this class changes allPlayers
    std::vector<HeadPlace> m_heads;
};

}  // namespace hs

#pragma once
// Runs the arena: spawns the twenty opponents when the scene starts, makes
// the human's snake when a match starts, and is the only per-frame driver of
// the simulation. Every frame, in this order: the developer key, the human's
// snake and the camera, the opponents, the bite and eating passes, the dead,
// and the leaderboard. Headings, places and name labels reach the drawn
// objects before a frame is drawn (SetPlayers). What keeps a crowded arena
// fast (the spawn search, the identifier index, the head places) sits in
// SpawnSearch and PlayerIndex; this class tells them when its list changes.

#include <memory>
#include <vector>

#include "match/GameState.h"
#include "match/Player.h"
#include "match/PlayerControl.h"
#include "match/PlayerIndex.h"
#include "match/SpawnSearch.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/Graphic.h"

namespace hs {

class nameScript;
class LeaderboardManager;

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
    SceneObject* resurgencePopUp = nullptr;
    SceneObject* no_But = nullptr;

    ~GameManager() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void BeforeDraw() override;

    void StartGame(bool isRewarded);
    void SpawnAI(UIText* txt);
    Vector2 GetUniquePosition() { return m_spawns.Find(allPlayers, m_playersVersion); }
    Player* GetPlayerWithID(int id) const { return m_index.Find(allPlayers, m_playersVersion, id); }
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

    // Where every snake's head is while the opponents move (see HeadPlaceList).
    using HeadPlace = hs::HeadPlace;
    const std::vector<HeadPlace>& HeadPlaces() const { return m_heads.Places(); }

private:
    std::shared_ptr<BodyPart> MakeHead(Player& snake, Vector2 p);
    UIText* MakeLabel(Vector2 p);
    // The human's snake on a fresh spawn point at the given length (a match start or a revival).
    void PlaceHumanSnake(int startLength, bool isRewarded);
    void HandleDead();
    void ReviveOrGameOver();
    // A snake joined or left allPlayers: the crowd look-ups follow.
    void ListChanged(const Player& snake, bool joined);

    unsigned m_playersVersion = 0;  // bumped whenever this class changes allPlayers
    SpawnSearch m_spawns;
    mutable PlayerIndex m_index;
    HeadPlaceList m_heads;
};

}  // namespace hs

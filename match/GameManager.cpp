/*
 * Owns the list of snakes and carries each one from spawn to removal. Opponents and the human are
 * built in the same order: a head on a spawn point, name and label, set-up, then entry into the
 * list. Update moves the snakes, runs the collision passes and hands the dead to HandleDead, which
 * replaces an opponent at once, but for the human offers a revival or ends the match. An entry or
 * removal has to be followed by ListChanged, so that the look-ups keyed by the list's version stay
 * in step.
 */
#include "match/GameManager.h"

#include <string>

#include "ads/AnalyticLogManager.h"
#include "ads/adController.h"
#include "ads/MyAdsManager.h"
#include "match/CollisionSystem.h"
#include "match/EnemyControl.h"
#include "match/LeaderboardManager.h"
#include "match/MoveJoystick.h"
#include "match/nameScript.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "progression/Items.h"
#include "progression/XpManager.h"
#include "screens/GUiManager.h"

namespace hs {

GameManager* GameManager::instance = nullptr;
int GameManager::enemyCount = 20;

void GameManager::ResetStatics() {
    instance = nullptr;
    enemyCount = 20;
}
HS_RESETS_WITH_SESSION(GameManager)

GameManager::~GameManager() {
    // Another manager may have taken over instance before this one is destroyed; its pointer must
    // survive.
    if (instance == this) instance = nullptr;
}

void GameManager::Awake() {
    Time::targetFrameRate = 60;
    instance = this;
    gameState = GameState::MainMenu;
}

void GameManager::Start() {
    Time::targetFrameRate = 60;
    SetDrawing(true);
    allPlayers.clear();
    // The clear does not go through ListChanged, so the version moves by hand to tell the look-ups
    // that the list differs.
    ++m_playersVersion;
    for (int i = 0; i < enemyCount; ++i) SpawnAI(nullptr);
    if (myCamera) {
        Vector3 c = myCamera->GetTransform().Position();
        myCamera->GetTransform().SetPosition({50.0f, 50.0f, c.z});
    }
}

// Without a prefab the head has a position but no Transform, and SyncDrawn passes over it: the
// snake is simulated without being drawn.
std::shared_ptr<BodyPart> GameManager::MakeHead(Player& snake, Vector2 p) {
    auto head = snake.NewPart();
    if (aiPrefab) {
        SceneObject& obj = Object().GetScene()->Instantiate(*aiPrefab, {p.x, p.y, 0.0f});
        head->Sprite = obj.GetComponent<SpriteRenderer>();
        head->Transform = &obj.transform;
        head->_position = obj.transform.Position();
    } else {
        head->_position = {p.x, p.y, 0.0f};
    }
    return head;
}

UIText* GameManager::MakeLabel(Vector2 p) {
    if (!nameTxtPrefab) return nullptr;
    SceneObject& obj = Object().GetScene()->Instantiate(*nameTxtPrefab, {p.x, p.y, 0.0f});
    obj.transform.SetParent(nameCanvas);
    obj.transform.SetLocalScale(1.0f);
    return obj.GetComponent<UIText>();
}

// A non-null txt is the label of the opponent being replaced, reused here instead of making
// another.
void GameManager::SpawnAI(UIText* txt) {
    auto enemy = std::make_shared<EnemyControl>();
    Vector2 p = GetUniquePosition();
    enemy->head = MakeHead(*enemy, p);
    enemy->name = names ? names->getRandomName(false) : std::string();
    enemy->nameTxt = txt ? txt : MakeLabel(p);
    if (enemy->nameTxt) enemy->nameTxt->text = enemy->name;
    enemy->MyStart();
    // The qualified name is needed because MyStart() in EnemyControl hides the base overload that
    // takes a place and a length.
    enemy->Player::MyStart(Vector3{p.x, p.y, 0.0f}, Random::Range(80, 250));
    allPlayers.push_back(std::move(enemy));
    // The pointer was moved into the list, so enemy is null by now and the snake is reached
    // through back().
    ListChanged(*allPlayers.back(), true);
}

void GameManager::StartGame(bool isRewarded) {
    isCanResurgence = true;
    if (XpManager::instance) XpManager::instance->ResetValuesForStart();
    if (myCamera) myCamera->orthographicSize = 9.0f;
    int level = Items::currentXpLevel();
    // Integer division adds 10 to the length for every five full levels: level 12 gives 2 * 10 =
    // 20, so the snake starts at 100, or at 180 when rewarded.
    PlaceHumanSnake((level / 5) * 10 + (isRewarded ? 160 : 80), isRewarded);
}

void GameManager::PlaceHumanSnake(int startLength, bool isRewarded) {
    myPlayer = std::make_shared<PlayerControl>();
    Vector2 p = GetUniquePosition();
    myPlayer->head = MakeHead(*myPlayer, p);
    myPlayer->score = 0;
    myPlayer->maxScore = 0;
    if (names) names->setPlayerName();
    myPlayer->nameTxt = MakeLabel(p);
    myPlayer->name = names ? names->getPlayerName() : std::string();
    if (myPlayer->nameTxt) myPlayer->nameTxt->text = myPlayer->name;
    myPlayer->MyStart();
    Log::Write(std::string("isRewarded") + (isRewarded ? "True" : "False"));
    myPlayer->Player::MyStart(Vector3{p.x, p.y, 0.0f}, startLength);
    gameState = GameState::InGame;
    allPlayers.push_back(myPlayer);
    ListChanged(*myPlayer, true);
    if (GUiManager* gui = GUiManager::instance) gui->SetStartGameUI();
    // Replaces a direction left over from an earlier match with the new snake's own heading.
    MoveJoystick::direction = {myPlayer->direction().x, myPlayer->direction().y};
    if (AnalyticLogManager* a = AnalyticLogManager::instance) {
        a->ClassicModeStartCount();
        if (isRewarded) a->ClassicModeRewardedStartCount();
    }
}

// A rewarded revival starts at finalLength, the best score stored at death; an unrewarded one gets
// the level-based length of an ordinary start.
void GameManager::Resurgence(bool isRewarded) {
    // This has to come before PlaceHumanSnake, which replaces myPlayer and with it the way to the
    // old label; the dead snake's name would otherwise stay on the field.
    if (myPlayer && myPlayer->nameTxt) myPlayer->nameTxt->text.clear();
    if (XpManager::instance) XpManager::instance->ResetValuesForStart();
    if (myCamera) myCamera->orthographicSize = 9.0f;
    int level = Items::currentXpLevel();
    // The HUD shows the length the snake comes back with until its first gain.
    PlaceHumanSnake(isRewarded ? finalLength : (level / 5) * 10 + 80, isRewarded);
    if (GUiManager* gui = GUiManager::instance) {
        gui->ShowBestInMatch(finalLength);
        gui->ShowScore(finalLength);
    }
}

void GameManager::OnResurgenceDeal() {
    if (MyAdsManager* ads = MyAdsManager::_instance) ads->SetRewardAdsVideo(RewardKind::Revival);
}

void GameManager::OnNoResurgenceDeal() {
    // Drops a reveal that is still pending. The string has to match the one given to Invoke in
    // ReviveOrGameOver.
    CancelInvoke("ShowNoResurgenceBut");
    StartRoutine(GameOver());
}

void GameManager::ShowNoResurgenceBut() {
    if (no_But) no_But->SetActive(true);
}

void GameManager::ReviveOrGameOver() {
    MyAdsManager* ads = MyAdsManager::_instance;
    // A missing ads manager leaves noVideos false, so the revival can still be offered without
    // one.
    bool noVideos = ads && ads->isAds_GG0;
    if (!noVideos && isCanResurgence) {
        if (resurgencePopUp) resurgencePopUp->SetActive(true);
        if (ads) ads->PreLoadVideo();
        if (no_But) no_But->SetActive(false);
        Invoke("ShowNoResurgenceBut", noButtonDelay, [this] { ShowNoResurgenceBut(); });
    } else {
        StartRoutine(GameOver());
    }
}

// A snake joined or left allPlayers.
void GameManager::ListChanged(const Player& snake, bool joined) {
    // Called after the push or erase, so the spawn search gets the list as it now stands, with the
    // version numbers on both sides of the change, say 7 and 8.
    const unsigned before = m_playersVersion++;
    m_spawns.ListChanged(allPlayers, snake.head->Position().xy(), joined, before, m_playersVersion);
}

void GameManager::CameraUpdate() {
    if (!myCamera || !myPlayer) return;
    myCamera->GetTransform().SetPosition(myPlayer->head->Position() + Vector3{0.0f, 0.0f, -10.0f});
}

void GameManager::SetPlayers() {
    for (size_t i = 0; i < allPlayers.size(); ++i) {
        Player& p = *allPlayers[i];
        p.SyncDrawnObjects();
        // The label floats half a body plus 0.5 above the head's centre: a bodySize of 2 puts it
        // 1.5 units up.
        if (p.nameTxt)
            p.nameTxt->GetTransform().SetPosition(p.head->Position() + Vector3{0.0f, p.bodySize * 0.5f + 0.5f, 0.0f});
    }
}

void GameManager::ReStartEnemy(Player& deadEnemy) {
    for (auto it = allPlayers.begin(); it != allPlayers.end(); ++it) {
        if (it->get() == &deadEnemy) {
            std::shared_ptr<Player> keep = *it;  // the snake lives until its label is handed on
            allPlayers.erase(it);
            ListChanged(*keep, false);
            UIText* label = keep->nameTxt;
            if (label) label->text.clear();
            SpawnAI(label);
            // The erase has invalidated the iterator and SpawnAI has appended to the list, so the
            // loop must not go on.
            return;
        }
    }
}

void GameManager::Update() {
    if (Input::GetKeyDown(Key::M) && !allPlayers.empty()) allPlayers.front()->Loose(1, false);
    // Heads shift in every frame without a list change to announce it, so the spawn search is told
    // separately.
    m_spawns.HeadsMoved();

    if (gameState == GameState::InGame && myPlayer && !myPlayer->isDead) {
        myPlayer->MyUpdate();
        CameraUpdate();
    }
    // Taken after the human has moved. Each opponent then updates its own entry, so those later in
    // the list judge by the new places of the earlier ones. The entries go by list position, so
    // allPlayers must not change during this loop.
    m_heads.Take(allPlayers);
    for (size_t i = 0; i < allPlayers.size(); ++i) {
        Player& p = *allPlayers[i];
        if (p.IsPlayer() || p.isDead) continue;
        p.MyUpdate();  // moves this snake's head and no other
        m_heads.Moved(i, p.head->Position().xy());
    }
    // The places serve just the opponents' moves and are dropped before HandleDead can shift the
    // list positions.
    m_heads.Clear();
    if (CollisionSystem* cs = CollisionSystem::instance) {
        cs->CheckPlayerCollisions(allPlayers);
        cs->PlayersToStaticCollision(allPlayers);
    }
    // Runs after both collision passes, which walk allPlayers, and before the leaderboard, so
    // removed snakes are not ranked.
    HandleDead();
    if (gameState == GameState::InGame && leaderboard) leaderboard->MyUpdate();
}

// The snakes' drawn objects and name labels follow the simulation only in
// frames that are drawn.
void GameManager::BeforeDraw() { SetPlayers(); }

void GameManager::HandleDead() {
    for (size_t i = 0; i < allPlayers.size();) {
        Player& p = *allPlayers[i];
        if (!p.isDead) {
            ++i;
            continue;
        }
        if (!p.IsPlayer()) {
            ReStartEnemy(p);  // the same position now holds the next snake
        } else {
            // Stored before the revival is offered, since the length of a rewarded comeback is
            // read from it.
            finalLength = p.maxScore;
            Log::Write("si wang hou" + std::to_string(finalLength));
            // Keeps the snake alive across the erase, because ListChanged still reads its head.
            std::shared_ptr<Player> dead = allPlayers[i];
            allPlayers.erase(allPlayers.begin() + static_cast<std::ptrdiff_t>(i));
            ListChanged(*dead, false);
            ReviveOrGameOver();
        }
    }
}

Routine GameManager::GameOver() {
    gameState = GameState::GameOver;
    // The dead snake has left allPlayers, but myPlayer still holds it, so its best score can be
    // read here.
    const int best = myPlayer ? myPlayer->maxScore : 0;
    if (myPlayer && myPlayer->nameTxt) myPlayer->nameTxt->text.clear();
    GUiManager* gui = GUiManager::instance;
    if (gui) gui->ShowMatchScore(best);
    if (AnalyticLogManager* a = AnalyticLogManager::instance) a->ClassicScore(best);
    if (Items::bestScore() < best) {
        if (gui) gui->ShowBestScore(best);
        Items::bestScore(best);
    }
    if (gui && gui->InGameMenuPanel) gui->InGameMenuPanel->SetActive(false);
    if (resurgencePopUp) resurgencePopUp->SetActive(false);
    co_await WaitForSeconds{1.0f};
    if (XpManager::instance) XpManager::instance->CalculateXPtoAdd();
    // Fetched again because the screen manager may have been replaced or destroyed during the
    // wait.
    gui = GUiManager::instance;
    if (gui) gui->SetEndGameUI();
    // With an ad controller the state is still GameOver when this routine hands over to it;
    // without one the arena goes straight back to MainMenu.
    if (adController::current) adController::current->showAd();
    else gameState = GameState::MainMenu;
}

}  // namespace hs

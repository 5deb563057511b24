#include "match/GameManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/AnalyticLogManager.h"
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
    ++m_playersVersion;
    for (int i = 0; i < enemyCount; ++i) SpawnAI(nullptr);
    if (myCamera) {
        Vector3 c = myCamera->GetTransform().Position();
        myCamera->GetTransform().SetPosition({50.0f, 50.0f, c.z});
    }
}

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

void GameManager::SpawnAI(UIText* txt) {
    auto enemy = std::make_shared<EnemyControl>();
    Vector2 p = GetUniquePosition();
    enemy->head = MakeHead(*enemy, p);
    enemy->name = names ? names->getRandomName(false) : std::string();
    enemy->nameTxt = txt ? txt : MakeLabel(p);
    if (enemy->nameTxt) enemy->nameTxt->text = enemy->name;
    enemy->MyStart();
    enemy->Player::MyStart(Vector3{p.x, p.y, 0.0f}, Random::Range(80, 250));
    allPlayers.push_back(std::move(enemy));
    ListChanged(*allPlayers.back(), true);
}

void GameManager::StartGame(bool isRewarded) {
    isCanResurgence = true;
    if (XpManager::instance) XpManager::instance->ResetValuesForStart();
    if (myCamera) myCamera->orthographicSize = 9.0f;
    int level = Items::currentXpLevel();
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
    if (guiManager) guiManager->SetStartGameUI();
    MoveJoystick::direction = {myPlayer->direction().x, myPlayer->direction().y};
    if (AnalyticLogManager* a = AnalyticLogManager::instance) {
        a->ClassicModeStartCount();
        if (isRewarded) a->ClassicModeRewardedStartCount();
    }
}

void GameManager::Resurgence(bool isRewarded) {
    if (myPlayer && myPlayer->nameTxt) myPlayer->nameTxt->text.clear();
    if (XpManager::instance) XpManager::instance->ResetValuesForStart();
    if (myCamera) myCamera->orthographicSize = 9.0f;
    int level = Items::currentXpLevel();
    // The HUD shows the length the snake comes back with until its first gain.
    auto showFinal = [this] {
        if (!guiManager) return;
        if (guiManager->maxScoreInGameTxt) guiManager->maxScoreInGameTxt->text = std::to_string(finalLength);
        if (guiManager->scoreInGameTxt) guiManager->scoreInGameTxt->text = std::to_string(finalLength);
    };
    PlaceHumanSnake(isRewarded ? finalLength : (level / 5) * 10 + 80, isRewarded);
    showFinal();
}

void GameManager::OnResurgenceDeal() {
    if (MyAdsManager* ads = MyAdsManager::_instance) ads->SetRewardAdsVideo(7);
}

void GameManager::OnNoResurgenceDeal() {
    CancelInvoke("ShowNoResurgenceBut");
    StartRoutine(GameOver());
}

void GameManager::ShowNoResurgenceBut() {
    if (no_But) no_But->SetActive(true);
}

void GameManager::ReviveOrGameOver() {
    MyAdsManager* ads = MyAdsManager::_instance;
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

size_t GameManager::BucketOf(Vector2 p) {
    int bx = Mathf::Clamp(Mathf::FloorToInt(p.x / kClearance), 0, kBuckets - 1);
    int by = Mathf::Clamp(Mathf::FloorToInt(p.y / kClearance), 0, kBuckets - 1);
    return static_cast<size_t>(bx + by * kBuckets);
}

// A snake joined or left allPlayers: the buckets, when current, follow.
void GameManager::ListChanged(const Player& snake, bool joined) {
    const bool current = m_buckets.Valid(m_moveEpoch, m_playersVersion, allPlayers.size() + (joined ? size_t{0} : size_t{1}) - (joined ? size_t{1} : size_t{0}));
    ++m_playersVersion;
    if (!current) return;
    Vector2 h = snake.head->Position().xy();
    auto& cell = m_buckets.cells[BucketOf(h)];
    if (joined) {
        cell.push_back(h);
        Cover(h, 1);
    } else {
        auto it = std::find(cell.begin(), cell.end(), h);
        if (it != cell.end()) {
            cell.erase(it);
            Cover(h, -1);
        }
    }
    m_buckets.version = m_playersVersion;
    m_buckets.size = allPlayers.size();
}

template <class Span>
void GameManager::CoveredSpans(Vector2 h, Span&& span) {
    // Squares whose every point lies within R of the head; R stays a little
    // under the clearance so rounding never refuses a free point.
    constexpr float R = kClearance - 1e-3f;
    const float hx = h.x - kSpawnMin, hy = h.y - kSpawnMin;
    const int v0 = std::max(0, Mathf::FloorToInt(hy - R));
    const int v1 = std::min(kRaster - 1, Mathf::CeilToInt(hy + R));
    for (int v = v0; v <= v1; ++v) {
        float dy = std::max(std::fabs(static_cast<float>(v) - hy), std::fabs(static_cast<float>(v + 1) - hy));
        if (dy >= R) continue;
        float w = std::sqrt(R * R - dy * dy);
        int u0 = std::max(0, Mathf::CeilToInt(hx - w));
        int u1 = std::min(kRaster - 1, Mathf::FloorToInt(hx + w) - 1);
        if (u0 <= u1) span(v, u0, u1);
    }
}

void GameManager::Cover(Vector2 h, int delta) {
    CoveredSpans(h, [&](int v, int u0, int u1) {
        uint16_t* row = &m_buckets.covered[static_cast<size_t>(v * kRaster)];
        for (int u = u0; u <= u1; ++u) {
            if (row[u] == 0) --m_buckets.uncovered;
            row[u] = static_cast<uint16_t>(row[u] + delta);
            if (row[u] == 0) ++m_buckets.uncovered;
        }
    });
}

void GameManager::CoverAll() {
    // Every head's rows as spans in a difference array, then one running sum.
    std::vector<int32_t>& diff = m_buckets.spans;
    diff.assign(static_cast<size_t>(kRaster * (kRaster + 1)), 0);
    for (const auto& p : allPlayers)
        CoveredSpans(p->head->Position().xy(), [&](int v, int u0, int u1) {
            diff[static_cast<size_t>(v * (kRaster + 1) + u0)] += 1;
            diff[static_cast<size_t>(v * (kRaster + 1) + u1 + 1)] -= 1;
        });
    m_buckets.covered.resize(static_cast<size_t>(kRaster * kRaster));
    m_buckets.uncovered = 0;
    for (int v = 0; v < kRaster; ++v) {
        int32_t run = 0;
        for (int u = 0; u < kRaster; ++u) {
            run += diff[static_cast<size_t>(v * (kRaster + 1) + u)];
            m_buckets.covered[static_cast<size_t>(v * kRaster + u)] = static_cast<uint16_t>(run);
            if (run == 0) ++m_buckets.uncovered;
        }
    }
}

Vector2 GameManager::GetUniquePosition() {
    // Whether a candidate has a head within 6 units does not depend on the
    // order the heads are tested in, so the heads are sorted into 6-unit
    // buckets and only the neighbouring buckets are tested.
    if (!m_buckets.Valid(m_moveEpoch, m_playersVersion, allPlayers.size())) {
        m_buckets.cells.resize(kBuckets * kBuckets);
        for (auto& b : m_buckets.cells) b.clear();
        for (const auto& p : allPlayers) {
            Vector2 h = p->head->Position().xy();
            m_buckets.cells[BucketOf(h)].push_back(h);
        }
        CoverAll();
        m_buckets.epoch = m_moveEpoch;
        m_buckets.version = m_playersVersion;
        m_buckets.size = allPlayers.size();
    }
    auto isFree = [&](Vector2 candidate) {
        int u = std::min(static_cast<int>(candidate.x - kSpawnMin), kRaster - 1);
        int v = std::min(static_cast<int>(candidate.y - kSpawnMin), kRaster - 1);
        if (m_buckets.covered[static_cast<size_t>(u + v * kRaster)] != 0) return false;
        int bx = static_cast<int>(candidate.x / kClearance);
        int by = static_cast<int>(candidate.y / kClearance);
        for (int x = std::max(bx - 1, 0); x <= std::min(bx + 1, kBuckets - 1); ++x)
            for (int y = std::max(by - 1, 0); y <= std::min(by + 1, kBuckets - 1); ++y)
                for (Vector2 h : m_buckets.cells[static_cast<size_t>(x + y * kBuckets)])
                    if ((h - candidate).SqrMagnitude() < kClearance * kClearance) return false;
        return true;
    };
    constexpr int kAttempts = 2500;
    if (m_buckets.uncovered == 0) {
        // Every square is covered: all attempts would fail. Skip their draws.
        Random::Discard(2 * kAttempts);
    } else {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            float x = Random::Range(10.0f, 90.0f);
            float y = Random::Range(10.0f, 90.0f);
            if (isFree({x, y})) return {x, y};
        }
    }
    int x = Random::Range(10, 90);
    int y = Random::Range(10, 90);
    return {static_cast<float>(x), static_cast<float>(y)};
}

Player* GameManager::GetPlayerWithID(int id) const {
    if (allPlayers.size() < 64) {
        for (const auto& p : allPlayers)
            if (p->playerID == id) return p.get();
        return nullptr;
    }
    // Identifiers are unique, so an index gives the same snake as the walk.
    if (m_idIndexVersion != m_playersVersion || m_idIndexSize != allPlayers.size()) {
        m_idIndex.clear();
        for (size_t i = 0; i < allPlayers.size(); ++i) m_idIndex.emplace_back(allPlayers[i]->playerID, i);
        // Newcomers join at the end with the next identifier, so the list is
        // nearly sorted already.
        std::sort(m_idIndex.begin(), m_idIndex.end());
        m_idIndexVersion = m_playersVersion;
        m_idIndexSize = allPlayers.size();
    }
    auto it = std::lower_bound(m_idIndex.begin(), m_idIndex.end(), std::pair<int, size_t>{id, 0});
    return it == m_idIndex.end() || it->first != id ? nullptr : allPlayers[it->second].get();
}

void GameManager::CameraUpdate() {
    if (!myCamera || !myPlayer) return;
    myCamera->GetTransform().SetPosition(myPlayer->head->Position() + Vector3{0.0f, 0.0f, -10.0f});
}

void GameManager::SetPlayers() {
    for (size_t i = 0; i < allPlayers.size(); ++i) {
        Player& p = *allPlayers[i];
        p.SyncDrawnObjects();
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
            return;
        }
    }
}

void GameManager::Update() {
    if (Input::GetKeyDown(Key::M) && !allPlayers.empty()) allPlayers.front()->Loose(1, false);
    ++m_moveEpoch;  // the heads move from here on

    if (gameState == GameState::InGame && myPlayer && !myPlayer->isDead) {
        myPlayer->MyUpdate();
        CameraUpdate();
    }
    m_heads.clear();
    for (const auto& p : allPlayers) m_heads.push_back({p->head->Position().xy(), p->playerID});
    for (size_t i = 0; i < allPlayers.size(); ++i) {
        Player& p = *allPlayers[i];
        if (p.IsPlayer() || p.isDead) continue;
        p.MyUpdate();  // moves this snake's head and no other
        m_heads[i].position = p.head->Position().xy();
    }
    m_heads.clear();
    if (CollisionSystem* cs = CollisionSystem::instance) {
        cs->CheckPlayerCollisions(allPlayers);
        cs->PlayersToStaticCollision(allPlayers);
    }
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
            finalLength = p.maxScore;
            Log::Write("si wang hou" + std::to_string(finalLength));
            std::shared_ptr<Player> dead = allPlayers[i];
            allPlayers.erase(allPlayers.begin() + static_cast<std::ptrdiff_t>(i));
            ListChanged(*dead, false);
            ReviveOrGameOver();
        }
    }
}

Routine GameManager::GameOver() {
    gameState = GameState::GameOver;
    const int best = myPlayer ? myPlayer->maxScore : 0;
    if (myPlayer && myPlayer->nameTxt) myPlayer->nameTxt->text.clear();
    if (guiManager && guiManager->yourScore) guiManager->yourScore->text = std::to_string(best);
    if (AnalyticLogManager* a = AnalyticLogManager::instance) a->ClassicScore(best);
    if (Items::bestScore() < best) {
        if (guiManager && guiManager->higheScoreEndGameTxt) guiManager->higheScoreEndGameTxt->text = std::to_string(best);
        Items::bestScore(best);
    }
    if (guiManager && guiManager->InGameMenuPanel) guiManager->InGameMenuPanel->SetActive(false);
    if (resurgencePopUp) resurgencePopUp->SetActive(false);
    co_await WaitForSeconds{1.0f};
    if (XpManager::instance) XpManager::instance->CalculateXPtoAdd();
    if (guiManager) guiManager->SetEndGameUI();
    else gameState = GameState::MainMenu;
}

}  // namespace hs

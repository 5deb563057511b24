/*
 * Turns the current state of a session into one line of JSON. HeadlessReport reads the arena's
 * game manager, the saved items and the singleton managers, and adds fields in a fixed order that
 * the ordered JSON type keeps. Managers that are absent either leave their fields out or give a
 * neutral value such as 0, an empty list or "off". It only reads the game, so the line shows the
 * moment of the call, and the helpers above it make numbers and unlock lists printable.
 */
#include "app/HeadlessReport.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "ads/AdvertisementManager.h"
#include "ads/MyAdsManager.h"
#include "match/CollisionSystem.h"
#include "platform/core/ADManager.h"
#include "platform/core/RecordingAudio.h"
#include "match/GameManager.h"
#include "match/LeaderboardManager.h"
#include "progression/Items.h"
#include "progression/XpManager.h"
#include "screens/SoundManager.h"
#include "platform/core/Time.h"

namespace hs {

namespace {
// Four decimals keep the line readable and identical from run to run.
double Rounded(float v) { return std::round(static_cast<double>(v) * 10000.0) / 10000.0; }

// The identifiers of an unlock list ("_0_3_7_"), in the order they were unlocked.
nlohmann::ordered_json UnlockedIds(const std::string& list) {
    // Walks the text from underscore to underscore. For "_0_3_7_" the empty piece before the first
    // underscore is skipped, 0 is read but dropped, and 3 and 7 are kept, giving [3,7]. Empty text
    // gives an empty array.
    nlohmann::ordered_json ids = nlohmann::ordered_json::array();
    size_t i = 0;
    while (i < list.size()) {
        size_t end = list.find('_', i);
        if (end == std::string::npos) end = list.size();
        if (end > i) {
            int id = 0;
            bool digits = true;
            for (size_t k = i; k < end; ++k) {
                // The size check runs before the next digit is added. An id of at most 100000000
                // grows to at most 1000000009, which still fits an int; a longer number makes the
                // whole piece count as invalid.
                if (list[k] < '0' || list[k] > '9' || id > 100000000) { digits = false; break; }
                id = id * 10 + (list[k] - '0');
            }
            // Pieces with other characters are left out without stopping the scan, and so is 0.
            if (digits && id > 0) ids.push_back(id);
        }
        // At the last piece end equals the text's size, so this step passes the end and finishes
        // the loop.
        i = end + 1;
    }
    return ids;
}
}  // namespace

// The session's game manager must exist, as it is used without a check; the other managers are
// tested first.
std::string HeadlessReport(GameSession& session, std::optional<int> matchesPlayed, std::optional<int> events) {
    GameManager& gm = *session.Arena().gameManager;
    nlohmann::ordered_json out;
    out["frame"] = Time::frameCount;
    out["gameState"] = static_cast<int>(gm.gameState);
    out["bestScore"] = Items::bestScore();
    out["coins"] = Items::coinCountPlayerHas();
    out["level"] = Items::currentXpLevel();
    out["xp"] = Items::currentInterXp();
    out["earnedXP"] = XpManager::instance ? XpManager::instance->earnedXP : 0;
    nlohmann::ordered_json board = nlohmann::ordered_json::array();
    // Without a leaderboard the field is still written, as an empty array.
    if (const LeaderboardManager* lb = LeaderboardManager::instance)
        for (const std::string& line : lb->PlainLines()) board.push_back(line);
    out["leaderboard"] = std::move(board);
    // With no collision grid all three counts are left out, so a reader can tell that from a grid
    // holding nothing.
    if (const CollisionSystem* grid = CollisionSystem::instance) {
        size_t eggs = 0, remains = 0, entries = 0;
        for (const auto& cell : grid->map) {
            entries += cell.size();
            // Each grid item adds to exactly one of the two counts: remains when it is flagged as
            // a dead body, eggs otherwise.
            for (const GridCell::Item& e : cell.Items()) (e.info.isDeadbody ? remains : eggs) += 1;
        }
        out["eggs"] = eggs;
        out["remains"] = remains;
        out["gridEntries"] = entries;
    }
    nlohmann::ordered_json snakes = nlohmann::ordered_json::array();
    // Dead snakes still in the list are reported too, marked by "dead". Each entry needs a head,
    // whose position is read without a check.
    for (const auto& p : gm.allPlayers) {
        nlohmann::ordered_json s;
        s["id"] = p->playerID;
        s["name"] = p->name;
        s["player"] = p->IsPlayer();
        s["dead"] = p->isDead;
        s["length"] = Rounded(p->length);
        s["segments"] = p->bodyParts.size();
        s["bodySize"] = Rounded(p->bodySize);
        Vector3 h = p->head->Position();
        s["x"] = Rounded(h.x);
        s["y"] = Rounded(h.y);
        s["isOnAttack"] = p->isOnAttack;
        s["ghost"] = p->isUsingGhostBooster;
        s["doubleGrow"] = p->isUsingDoubleGrowBooster;
        snakes.push_back(std::move(s));
    }
    out["snakes"] = std::move(snakes);
    // The skins: the one worn (-1 for the default), those owned, and the videos towards the video-earned ones.
    out["skin"] = {{"type", Items::lastSelectedSkinTypeIndex()}, {"id", Items::lastSelectedSkinID()}};
    out["unlockedPremium"] = UnlockedIds(Items::unlockedPrimativeSkins());
    out["unlockedVeteran"] = UnlockedIds(Items::unlockedExperienceSkins());
    out["lookAudioTimes"] = Items::Get(StoreKeys::lookAudioTimesSave);
    // The boosters: the stocks, and the day's videos as stored.
    out["ghostBoosters"] = Items::ghostBoosterYouHave();
    out["growBoosters"] = Items::doubleGrowBoosterYouHave();
    const std::string day = Items::Get(StoreKeys::signDataSave);
    // The stored day may carry more text, so only its first ten characters are printed, the length
    // of a YYYY-MM-DD date. An empty value stays empty.
    out["boosterVideos"] = {{"ghost", Items::Get(StoreKeys::getTimesGhostSave)},
                            {"grow", Items::Get(StoreKeys::getTimesGrowSave)},
                            {"day", day.substr(0, 10)}};
    // The store kit: the strategy, the interstitials shown and the videos asked for.
    if (const MyAdsManager* ads = MyAdsManager::_instance) out["strategy"] = ads->strategy;
    // The counters exist only on the scripted kit. With another kit, or none, the cast gives null
    // and both fields are left out.
    if (const auto* kit = dynamic_cast<const ScriptedKit*>(ADManager::_instance)) {
        out["interstitials"] = kit->interstitialsShown;
        out["videos"] = {{"requested", kit->videosRequested},
                         {"completed", kit->videosCompleted},
                         {"failed", kit->videosFailed},
                         {"closed", kit->videosClosed}};
    }
    // A countdown that has gone below zero is shown as 0.
    if (const MyAdsManager* ads = MyAdsManager::_instance) out["freeCoinCooldown"] = std::max(0, ads->totalTime);
    if (events) out["events"] = *events;
    // The sound: the toggle, and how often each sound was played so far.
    if (const SoundManager* sound = SoundManager::instance) {
        // The recorder is null when sound goes to another device or nowhere; every play count is
        // then 0, while the toggle is still reported.
        const auto* recorder = dynamic_cast<const RecordingAudio*>(AudioDevice::current);
        auto plays = [recorder](const AudioSource* s) { return recorder && s ? recorder->Plays(*s) : 0; };
        out["sound"] = {{"on", sound->IsSoundOn()},
                        {"music", plays(sound->bgSound)},
                        {"click", plays(sound->butSound)},
                        {"eat", plays(sound->eatSound)}};
    }
    // The language number the game took.
    if (const MyAdsManager* ads = MyAdsManager::_instance) out["language"] = ads->languageType;
    // The house advert: what its downloads came to so far.
    out["advert"] = AdvertisementManager::instance ? AdvertisementManager::instance->Outcome() : "off";
    // Must stay the last field added, since the order of insertion is the order of printing.
    if (matchesPlayed) out["matchesPlayed"] = *matchesPlayed;
    // An indent of -1 keeps everything on one line. The replace handler puts a substitute
    // character where a name holds invalid UTF-8; the default handler would throw.
    return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace hs

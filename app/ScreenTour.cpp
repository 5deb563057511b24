#include "app/ScreenTour.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "app/SkinSheet.h"
#include "ads/AdvertisementManager.h"
#include "ads/MyAdsManager.h"
#include "ads/RewardKind.h"
#include "match/GameManager.h"
#include "platform/core/ADManager.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/sdl/Screenshot.h"
#include "platform/core/RectTransform.h"
#include "platform/core/ScrollRect.h"
#include "progression/Items.h"
#include "progression/SkinGridItem.h"
#include "progression/SkinManager.h"
#include "progression/XpManager.h"
#include "screens/DesktopKit.h"
#include "screens/GUiManager.h"

namespace hs {

namespace {

constexpr std::array kShapes = {WindowShape{960, 540}, WindowShape{540, 960}, WindowShape{1080, 2400},
                                WindowShape{320, 480}};

constexpr float kCrowdZoom = 2.0f;  // how much more of the field the match-skins picture shows
constexpr int kSheetWidth = 1600;
constexpr int kSheetHeight = 1200;

// Makes `folder` (and its parents); says so in the log when it cannot.
void MakeFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Write("screens: cannot make the folder " + folder + ": " + ec.message());
}

// Where the camera sees the most heads of snakes: the middle of the heads
// within `half` (half a view's width and height) of the head that has the
// most of them so near.
Vector2 CrowdedPlace(const GameManager& gm, Vector2 half) {
    std::vector<Vector2> heads;
    for (const auto& p : gm.allPlayers)
        if (p && p->head && !p->isDead) heads.push_back(p->head->Position().xy());
    Vector2 best{50.0f, 50.0f};
    size_t most = 0;
    for (Vector2 h : heads) {
        Vector2 sum{};
        size_t near = 0;
        for (Vector2 other : heads)
            if (std::fabs(other.x - h.x) < half.x && std::fabs(other.y - h.y) < half.y) {
                sum += other;
                ++near;
            }
        if (near > most) {
            most = near;
            best = sum / static_cast<float>(near);
        }
    }
    return best;
}

// A picture for the house advert's stops, painted here: the tour goes on no
// network. Evening sky to green hills, with a round sun.
std::shared_ptr<Image> AdvertPicture(int w, int h) {
    return std::make_shared<Image>(w, h, [](Image& canvas) {
        const int cw = canvas.Width(), ch = canvas.Height();
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) {
                const float t = static_cast<float>(y) / static_cast<float>(ch);
                Color c{0.17f + 0.8f * t, 0.15f + 0.44f * t, 0.38f - 0.03f * t, 1.0f};
                const float hill = 0.62f + 0.08f * std::sin(static_cast<float>(x) / static_cast<float>(cw) * 9.0f);
                if (t > hill) c = {0.23f, 0.51f, 0.28f, 1.0f};
                const float dx = static_cast<float>(x) - 0.7f * static_cast<float>(cw);
                const float dy = static_cast<float>(y) - 0.35f * static_cast<float>(ch);
                if (dx * dx + dy * dy < 0.02f * static_cast<float>(cw * ch)) c = {1.0f, 0.84f, 0.47f, 1.0f};
                canvas.Set(x, y, Image::Pack(c));
            }
    });
}

}  // namespace

std::span<const WindowShape> TourShapes() { return kShapes; }

namespace {
constexpr const char* kLanguageScreens[] = {"menu", "hud", "statistics", "skins", "boosters"};
constexpr const char* kLanguageFolders[] = {"chinese", "english", "russian", "french",
                                            "german",  "arabic",  "indonesian", "spanish"};
}  // namespace

std::span<const char* const> LanguageTourScreens() { return kLanguageScreens; }
std::span<const char* const> LanguageFolderNames() { return kLanguageFolders; }

void VisitScreenTour(const std::string& assetFolder, const ScreenVisitor& visit, const std::string& language) {
    SessionOptions o;
    o.seed = 7;
    o.assetFolder = assetFolder;
    o.language = language;
    GameSession session(o);
    Autopilot pilot;
    long long frame = 0;
    auto run = [&](int frames, bool steer) {
        for (int i = 0; i < frames; ++i) {
            if (steer) pilot.BeforeFrame(session, frame);
            session.Step(1);
            ++frame;
        }
    };
    GameManager& gm = *session.Arena().gameManager;

    run(60, false);
    visit(session, "launch");
    run(300, false);  // the overlay lifts after five seconds
    visit(session, "menu");

    session.Tap(session.Arena().startButton->Object());
    run(1, true);
    // Fifteen seconds of play under a ghost booster, so the snake is surely alive for its picture.
    gm.myPlayer->maxTimeForBoosters = 1e9f;
    gm.myPlayer->UseGhostBooster();
    run(900, true);
    visit(session, "ghost");  // translucent, with its rim
    gm.myPlayer->isUsingGhostBooster = false;
    gm.myPlayer->GhostTexture();
    GUiManager::instance->ShowGhostBoosterTime(0.0f);
    visit(session, "hud");
    // The field farther out, over the crowd of the most opponents near one
    // another, so the picture shows several skins at once; the camera is put
    // back for the rest of the tour.
    if (Camera* camera = gm.myCamera) {
        const Vector3 was = camera->GetTransform().Position();
        const float size = camera->orthographicSize;
        // a portrait window's view, less a margin so the heads are well inside it
        const Vector2 crowd = CrowdedPlace(gm, Vector2{0.5f, 0.8f} * (size * kCrowdZoom));
        camera->GetTransform().SetPosition(Vector3{crowd.x, crowd.y, was.z});
        camera->orthographicSize = size * kCrowdZoom;
        visit(session, "match-skins");
        camera->orthographicSize = size;
        camera->GetTransform().SetPosition(was);
    }

    Input::PressKey(Key::Q);
    run(1, false);
    Input::ReleaseKey(Key::Q);
    run(100, false);  // the decline button shows after 1.5 s
    visit(session, "revive");

    // A profile close to its next level, so the offer's experience raises it.
    Items::currentInterXp(XpManager::instance->Threshold(Items::currentXpLevel()) - 5);
    session.Tap(session.Arena().declineButton->Object());
    run(15, false);  // the field darkens while the match ends
    visit(session, "ending");
    run(55, false);
    visit(session, "statistics");

    session.Tap(session.Arena().doubleNoButton->Object());
    run(70, false);  // the coin burst and the close button come after a second
    visit(session, "level");
    // The same pop-up when the level brings a veteran skin with it.
    GUiManager::instance->ShowXpLevelReachedPopUp(5, true);
    run(70, false);
    visit(session, "unlocked");

    // Back on the menu, the pop-up that confirms coins earned with a video.
    session.Tap(session.Arena().levelCloseButton->Object());
    session.Tap(session.Arena().statisticsCloseButton->Object());
    run(200, false);  // the flying experience lands in the bar
    GUiManager::instance->AfterEarnCoinWithVideo();
    run(10, false);
    visit(session, "coins");

    // The skin shop: a skin bought and worn, one owned, the video-earned ones on
    // their way, the veteran row locked past the level; the rows at their
    // start, then the premium row scrolled to the skins bought with coins.
    session.Tap(session.Arena().coinPopUpCloseButton->Object());
    Items::Set(StoreKeys::lookAudioTimesSave, 3);
    session.Tap(session.Arena().skinsButton->Object());
    run(2, false);
    Items::coinCountPlayerHas(400);
    if (SkinManager* shop = SkinManager::instance; shop && shop->premiumSkinItems.size() >= 2) {
        shop->premiumSkinItems[1]->Buy();  // owned
        shop->premiumSkinItems[0]->Buy();  // owned and worn
    }
    run(30, false);
    visit(session, "skins");
    if (ScrollRect* row = session.Arena().premiumView->Object().GetComponent<ScrollRect>())
        row->SetNormalizedPosition(0.2f);  // skin 1 worn, skin 2 owned, skin 3 for sale
    run(2, false);
    visit(session, "skins-scrolled");
    if (SkinManager* shop = SkinManager::instance; shop && shop->premiumSkinItems.size() >= 12)
        shop->premiumSkinItems[11]->Buy();  // more than the player has
    run(10, false);
    visit(session, "coin-panel");
    session.Tap(session.Arena().coinPanelCloseButton->Object());
    session.Tap(session.Arena().skinPanelCloseButton->Object());
    run(2, false);

    // The booster pop-up: one of each, then three ghost boosters in stock,
    // then the day's three videos of the double-grow booster taken.
    session.Tap(session.Arena().boostersButton->Object());
    run(10, false);
    visit(session, "boosters");
    Items::coinCountPlayerHas(Items::coinCountPlayerHas() + 100);
    GUiManager::instance->BuyGhostBooster();
    GUiManager::instance->BuyGhostBooster();
    run(2, false);
    visit(session, "boosters-stocked");
    Items::doubleGrowBoosterYouHave(0);
    for (int i = 0; i < 3; ++i) GUiManager::instance->OnLookAudioGetGrow();
    Items::doubleGrowBoosterYouHave(1);  // two of them used in a match since
    GUiManager::instance->OpenBoostersPopUp();
    GUiManager::instance->SetBoostersBtn();
    run(2, false);
    visit(session, "boosters-daily-limit");
    session.Tap(session.Arena().boostersCloseButton->Object());
    run(2, false);

    // The notice of an address no browser took (none opens without a window).
    session.Tap(session.Arena().socialButton->Object());
    run(10, false);
    visit(session, "notice");

    // Free coins just taken: the button faded with its cooldown, the "+25" by the coins.
    run(200, false);  // the notice fades
    session.Tap(session.Arena().freeCoinButton->Object());
    run(20, false);
    visit(session, "free-coin-cooldown");

    // The game centre's daily gift.
    session.Tap(session.Arena().quenButton->Object());
    run(10, false);
    visit(session, "game-centre");
    session.Tap(session.Arena().quenCloseButton->Object());
    run(2, false);

    // The house advert, with pictures of the tour's own: the banner over the
    // menu, then, closed, the icon with its caption beside the emblem. No
    // frame runs for them and the icon is put away after its stop, so the
    // stops after these are as they were without them.
    if (AdvertisementManager* adv = session.Arena().advertisement) {
        adv->url = "https://example.com/rocket-mole";
        adv->ShowIcon(AdvertPicture(160, 160), "Rocket Mole");
        adv->ShowAd(AdvertPicture(800, 400), adv->url);
        visit(session, "advert-banner");
        adv->CloseAd();
        visit(session, "advert-icon");
        if (Transform* holder = adv->miniIcon->GetTransform().Parent()) holder->Object().SetActive(false);
    }

    // The desktop store kit's overlays, with the kit installed for these stops
    // only: a video halfway through its countdown, an interstitial, the exit
    // dialog and the privacy page.
    DesktopKit& kit = *session.Arena().desktopKit;
    ADManager* const tourKit = ADManager::_instance;
    ADManager::_instance = &kit;
    kit.showVideo(RewardNumber(RewardKind::FreeCoins), *MyAdsManager::_instance);
    run(static_cast<int>(kit.videoSeconds * 30.0f), false);
    visit(session, "kit-video");
    kit.CloseVideo();
    kit.interstitialInterval = 0.0f;  // the tour's kit has just started
    kit.showInsert();
    run(2, false);
    visit(session, "kit-interstitial");
    kit.CloseInsert();
    kit.exitGame();
    run(2, false);
    visit(session, "kit-exit");
    kit.AnswerExit(false);
    kit.yizc();
    run(2, false);
    visit(session, "kit-privacy");
    kit.ClosePrivacy();
    kit.enterQuenGameCenter(nullptr);
    run(2, false);
    visit(session, "kit-game-centre");
    kit.CloseGameCentre();
    run(1, false);
    ADManager::_instance = tourKit;
}

int RunScreenTour(const ScreenTourRequest& r) {
    const std::string& folder = r.folder;
    MakeFolder(folder);
    if (r.shapes)
        for (const WindowShape& s : kShapes)
            MakeFolder(folder + "/shapes/" + std::to_string(s.width) + "x" + std::to_string(s.height));
    int failed = 0;
    auto shot = [&](GameSession& session, int w, int h, const std::string& path) {
        if (!RenderScreenshot(session.GetScene(), w, h, path)) ++failed;
        else Log::Write("screens: " + path);
    };
    VisitScreenTour(
        r.assetFolder,
        [&](GameSession& session, const std::string& screen) {
            shot(session, r.width, r.height, folder + "/" + screen + ".png");
            if (!r.shapes) return;
            for (const WindowShape& s : kShapes)
                shot(session, s.width, s.height,
                     folder + "/shapes/" + std::to_string(s.width) + "x" + std::to_string(s.height) + "/" + screen +
                         ".png");
        },
        r.language);
    if (r.languages) {
        for (size_t language = 0; language < std::size(kLanguageFolders); ++language) {
            const std::string sub = folder + "/" + kLanguageFolders[language];
            MakeFolder(sub);
            VisitScreenTour(
                r.assetFolder,
                [&](GameSession& session, const std::string& screen) {
                    for (const char* wanted : kLanguageScreens)
                        if (screen == wanted) shot(session, r.width, r.height, sub + "/" + screen + ".png");
                },
                std::to_string(language));
        }
    }
    const std::string& assetFolder = r.assetFolder;
    // Every skin side by side (the shop's own screenshot is skins.png).
    const std::string sheet = folder + "/skins-sheet.png";
    if (!RenderSkinSheet(assetFolder, kSheetWidth, kSheetHeight, sheet)) ++failed;
    else Log::Write("screens: " + sheet);
    if (failed > 0) Log::Write("screens: " + std::to_string(failed) + " of the screens could not be written");
    return failed;
}

}  // namespace hs

/*
 * Wires up one run of the game and tears it down again. The constructor resets the process-wide
 * state, points the shared services (store, files, audio, store kit, clock, random) at objects it
 * was handed or at the session's own members, then builds the arena in a new engine and starts the
 * scene. Step() drives that engine by fixed frames, while taps are only queued and need a later
 * frame to take effect. The destructor removes the engine before it unhooks the services.
 */
#include "app/GameSession.h"

#include <fstream>
#include <sstream>

#include "platform/core/TextAssets.h"

#include "ads/MyAdsManager.h"
#include "ads/AdvertisementManager.h"
#include "match/GameManager.h"
#include "platform/core/ADManager.h"
#include "platform/core/LocalClock.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Random.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Screen.h"
#include "platform/core/ImageDecoder.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/store/DiskFiles.h"
#include "platform/net/CurlWeb.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "screens/DesktopKit.h"
#include "screens/GUiManager.h"

namespace hs {

void InstallAssetFolder(const std::string& folder) {
    TextAssets::SetSource([folder](std::string_view name) -> std::optional<std::string> {
        // Without this check an empty folder would turn into a path at the root of the file
        // system, such as "/name.txt".
        if (folder.empty()) return std::nullopt;
        std::ifstream in(folder + "/" + std::string(name) + ".txt", std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    });
}

GameSession::GameSession(const SessionOptions& options) {
    // A session stands for one launch of the program: the process-wide values
    // start fresh (the screen's size too: backends set it after this).
    ProcessState::ResetAll();
    GameManager::enemyCount = options.opponents;
    KeyValueStore::current = options.store ? options.store : &m_memoryStore;
    Random::InitState(options.seed);
    if (options.date) LocalClock::Set(*options.date);
    else if (options.systemClock) LocalClock::UseSystem();

    InstallAssetFolder(options.assetFolder);
    // The disk files are made only when the caller hands in none, so m_diskFiles stays null in a
    // run with its own files.
    if (!options.files) m_diskFiles = std::make_unique<DiskFiles>(options.assetFolder, options.profileFolder);
    AppFiles::current = options.files ? options.files : m_diskFiles.get();
    m_kit.strategy = options.adStrategy;
    ADManager::_instance = &m_kit;
    AudioDevice::current = options.silent ? nullptr : options.audio ? options.audio : &m_recorder;
    // Pictures decode alike in the window and headless, so both know their sizes.
    ImageDecoder::SetDecoder(DecodeWithSdlImage);
    m_engine = std::make_unique<Engine>();
    if (!options.advertServer.empty()) {
        m_web = std::make_unique<CurlWeb>();
        m_engine->Web().SetTransport(m_web.get());
    }
    m_engine->Web().SetDeliveryFrames(options.webDeliveryFrames);
    m_arena = BuildArenaScene(m_engine->GetScene(), m_templates);
    if (m_arena.adsManager) m_arena.adsManager->GetJudgeLanguageType(options.language);
    if (AdvertisementManager* adv = m_arena.advertisement) {
        adv->serverAddress = options.advertServer;
        adv->downloadTimeout = options.advertTimeout;
    }
    if (options.desktopKit && m_arena.desktopKit) {
        options.desktopKit(*m_arena.desktopKit);
        ADManager::_instance = m_arena.desktopKit;
    }
    // Begin comes last because components may read the language, store, kit or clock as they
    // start.
    m_engine->GetScene().Begin();
}

GameSession::~GameSession() {
    // The engine goes first, while the services its scene may use still point at living objects.
    m_engine.reset();
    // Each pointer is cleared only if it still names this session's own object; one supplied by
    // the caller stays installed.
    if (AudioDevice::current == &m_recorder) AudioDevice::current = nullptr;
    if (KeyValueStore::current == &m_memoryStore) KeyValueStore::current = nullptr;
    if (AppFiles::current == m_diskFiles.get()) AppFiles::current = nullptr;
    GameManager::enemyCount = 20;
}

void GameSession::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_engine->Frame(HeadlessBackend::kFrameTime);
}

void GameSession::SkipLaunchOverlay() {
    if (GUiManager* gui = m_arena.guiManager) {
        gui->CancelInvoke();
        if (gui->healthHit) gui->healthHit->SetActive(false);
        gui->CloseLoadingPanel1();
    }
}

// The tap is only queued here, so the caller must still run a frame before the match can start.
void GameSession::PressStart() {
    SkipLaunchOverlay();
    Tap(m_arena.startButton->Object());
}

void GameSession::Tap(const SceneObject& element) {
    const RectTransform* rt = element.GetComponent<RectTransform>();
    if (!rt) return;
    Vector2 c = rt->WorldRect().Center();
    // Both events carry the same pointer number and position, which makes them one press and
    // release.
    m_engine->QueuePointer({PointerPhase::Down, 9, c});
    m_engine->QueuePointer({PointerPhase::Up, 9, c});
}

}  // namespace hs

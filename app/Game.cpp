#include "app/Game.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/AssetFolder.h"
#include "app/EventLog.h"
#include "app/Autopilot.h"
#include "app/GameSession.h"
#include "app/HeadlessReport.h"
#include "app/LogFile.h"
#include "app/Settings.h"
#include "app/SystemLanguage.h"
#include "app/SystemClock.h"
#include "ads/AnalyticLogManager.h"
#include "ads/MyAdsManager.h"
#include "platform/core/Browser.h"
#include "platform/net/OpenAddress.h"
#include "screens/DesktopKit.h"
#include "screens/GUiManager.h"
#include "app/ScreenTour.h"
#include "platform/core/LocalClock.h"
#include "platform/core/Log.h"
#include "platform/core/TextAssets.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/Locale.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/UserFolder.h"
#include "platform/store/SqliteStore.h"

namespace hs {

namespace {

uint64_t FreshSeed() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Without --frames, whole matches on autopilot may take up to an hour of game time each.
constexpr long long kMatchFrames = 60LL * 60 * 60;

// Frames with a fixed step, as tests and tools see the game; fewer when the
// autopilot has played all its matches.
void RunFixed(GameSession& session, const Options& o, long long frames, Autopilot& pilot) {
    HeadlessBackend backend(o.width, o.height);
    backend.SetScript([&](Engine&, long long frame) {
        if (!o.play) return;
        if (frame == 0) session.PressStart();
        pilot.BeforeFrame(session, frame);
    });
    for (long long f = 0; f < frames && !pilot.Finished(); ++f) {
        backend.PumpEvents(session.GetEngine());
        session.GetEngine().Frame(backend.NextFrameTime());
    }
}

// The profile folder: --profile DIR, else (for the window) the per-user
// folder. Headless runs without --profile use a fresh profile in memory so
// that tools and tests never touch the player's save.
std::string ProfileFolder(const Options& o) {
    if (!o.profile.empty()) return o.profile;
    if (!o.headless && o.screenshot.empty()) return UserDataFolder();
    return {};
}

// The window's store kit, as the settings have it.
void SetUpDesktopKit(const Settings& settings, DesktopKit& kit) {
    kit.strategy = settings.adStrategy;
    kit.videoSeconds = static_cast<float>(settings.videoSeconds);
    kit.videoFill = settings.videoFill == "never"    ? DesktopKit::Fill::Never
                    : settings.videoFill == "random" ? DesktopKit::Fill::Random
                                                     : DesktopKit::Fill::Always;
    kit.interstitialInterval = static_cast<float>(settings.interstitialInterval);
    kit.moreGamesPage = settings.moreGamesPage;
}

// --events: the last events of the profile, one line each, oldest first.
int PrintEvents(const std::string& folder, size_t count) {
    if (folder.empty()) {
        std::fprintf(stderr, "hornsnake: --events needs a profile: --profile DIR, or the window's own folder\n");
        return 2;
    }
    for (const LoggedEvent& e : EventLog::ReadLast(folder, count))
        std::printf("%s\n", EventLog::FormatLine(e).c_str());
    return 0;
}

// The settings of `folder` with the command line's --set on top; nothing,
// after saying why, when an override is refused.
std::optional<Settings> LoadSettings(const std::string& folder, const Options& o) {
    Settings settings = Settings::Load(folder);
    if (std::string error = settings.Override(o.settings); !error.empty()) {
        std::fprintf(stderr, "hornsnake: %s\n", error.c_str());
        return std::nullopt;
    }
    return settings;
}

// The platform's side of the language data: the profile's copy made or read
// as the game starts, and one cell of it printed.
void LoadLanguageData() {
    if (GUiManager* gui = GUiManager::instance) {
        gui->AndroidLoadJSON();
        gui->ReadJson();
    }
}

void ApplySettings(const Settings& settings) {
    if (GUiManager* gui = GUiManager::instance) gui->socialPageAddress = settings.socialPage;
    if (GameServicesController* services = GameServicesController::instance)
        services->leaderBoardNameIOS = settings.leaderboardId;
}

}  // namespace

int RunGame(const Options& o, const std::string& argv0) {
    // The terminal shows what the player or tool author should act on; the
    // log file in the profile folder keeps every line.
    Log::SetTerminalLevel(o.verbose ? LogLevel::Info : LogLevel::Warning);
    const std::string folder = o.screens.empty() ? ProfileFolder(o) : o.profile;
    std::unique_ptr<LogFile> logFile = folder.empty() ? nullptr : LogFile::Open(folder);
    const std::string assets = ChooseAssetFolder(o.assets, ExecutableFolder(argv0));
    if (!o.screens.empty()) {
        // Only the language of the settings counts here: the tour never asks the system.
        const std::optional<Settings> tourSettings = LoadSettings(folder, o);
        if (!tourSettings) return 2;
        const ScreenTourRequest request{.folder = o.screens, .width = o.width, .height = o.height, .shapes = o.shapes,
                                        .languages = o.languages, .language = tourSettings->language.value_or("0"),
                                        .assetFolder = assets};
        return RunScreenTour(request) == 0 ? 0 : 1;
    }
    if (o.events) return PrintEvents(folder, static_cast<size_t>(*o.events));
    // What players do goes to the profile's event log (counted only without a folder).
    EventLog events(folder);
    Analytics::current = &events;
    SessionOptions so;
    so.opponents = o.opponents;
    so.assetFolder = assets;
    so.date = o.date;
    std::unique_ptr<SqliteStore> profile = folder.empty() ? nullptr : SqliteStore::Open(folder);
    so.store = profile.get();
    const std::optional<Settings> loaded = LoadSettings(folder, o);
    if (!loaded) return 2;
    const Settings& settings = *loaded;
    so.adStrategy = settings.adStrategy;
    so.profileFolder = folder;
    // The language setting, as given; without it the window asks the system
    // (below) and headless runs play in Chinese, whatever the machine says.
    so.language = settings.language.value_or("0");
    so.advertServer = settings.advertServer;

    if (o.headless || !o.screenshot.empty()) {
        so.seed = o.seed.value_or(1);
        GameSession session(so);
        ApplySettings(settings);
        LoadLanguageData();
        Autopilot pilot(static_cast<int>(o.matches.value_or(0)));
        const long long frames = o.matches && o.play ? *o.matches * kMatchFrames : o.headless ? 600 : 0;
        RunFixed(session, o, o.frames.value_or(frames), pilot);
        if (!o.screenshot.empty() && !RenderScreenshot(session.GetScene(), o.width, o.height, o.screenshot)) return 1;
        const std::optional<int> played = o.matches ? std::optional(pilot.MatchesPlayed()) : std::nullopt;
        if (o.headless) std::printf("%s\n", HeadlessReport(session, played, events.Written()).c_str());
        return 0;
    }

    std::unique_ptr<SdlBackend> window;
    try {
        window = std::make_unique<SdlBackend>(o.width, o.height, "Horn Snake Arena");
    } catch (const std::exception& e) {
        Log::Error(std::string("hornsnake: cannot open the window: ") + e.what() +
                   " (--headless and --screenshot need no display)");
        return 1;
    }
    SdlBackend& backend = *window;
    so.seed = o.seed.value_or(FreshSeed());
    // The player's days are the machine's, unless --date holds the clock.
    LocalClock::SetSource(SystemLocalTime);
    so.systemClock = true;
    // The player sees the store kit: adverts, pages and the exit dialog drawn over the game.
    so.desktopKit = [&settings](DesktopKit& kit) { SetUpDesktopKit(settings, kit); };
    // The window's sound card, or silence (SdlBackend has said so in the log).
    so.audio = backend.Audio();
    so.silent = so.audio == nullptr;
    if (!settings.language) {
        const std::vector<std::string> preferred = PreferredLanguages();
        so.language = std::to_string(LanguageForLocales(preferred));
        Log::Write("language: the system prefers " + (preferred.empty() ? std::string("nothing") : preferred.front()));
    }
    so.webDeliveryFrames = 0;  // the player sees the advert as soon as it comes
    GameSession session(so);
    ApplySettings(settings);
    LoadLanguageData();
    Browser::SetOpener(OpenAddressInBrowser);
    Autopilot pilot(static_cast<int>(o.matches.value_or(0)));
    long long frame = 0;
    while (!o.frames || frame < *o.frames) {
        if (!backend.PumpEvents(session.GetEngine())) break;
        if (o.play) {
            if (frame == 0) session.PressStart();
            pilot.BeforeFrame(session, frame);
        }
        session.GetEngine().Frame(backend.NextFrameTime());
        backend.Present(session.GetScene());
        ++frame;
    }
    return 0;
}

}  // namespace hs

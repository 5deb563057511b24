#pragma once
// One run of the game: the engine with the arena scene built into it, the
// store the profile reads, and the seeded random. The executable, the tests
// and the benchmarks all start the game through it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/LocalClock.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/ADManager.h"
#include "platform/core/AppFiles.h"
#include "platform/core/RecordingAudio.h"
#include "platform/core/Prefab.h"
#include "scene/ArenaScene.h"

namespace hs {

class DesktopKit;
class WebTransport;

// Text assets come from `folder` (see AssetFolder.h for how the game picks
// it); an empty folder has no assets, so every asset is missing.
void InstallAssetFolder(const std::string& folder);

struct SessionOptions {
    uint64_t seed = 1;
    int opponents = 20;                 // the game keeps twenty; stress runs change it
    KeyValueStore* store = nullptr;     // none: a fresh in-memory profile
    std::string assetFolder = HORNSNAKE_ASSET_DIR;  // the source tree's assets
    // The local clock, decided before the scene is built (its components may
    // read the day as they start): fixed at `date` when given, else following
    // the clock's installed source with `systemClock` (the window), else fixed
    // at LocalClock::kDefault (tests, headless runs).
    std::optional<LocalDateTime> date;
    bool systemClock = false;
    // Set: the desktop store kit is the run's store kit (the window), set up
    // by this and installed before the scene starts, so the game's first
    // question to the kit already reaches it. Unset: the scripted kit.
    std::function<void(DesktopKit&)> desktopKit;
    // The store kit's strategy value (the adStrategy setting), answered by the
    // session's scripted kit.
    int adStrategy = 1;
    // Where the scene's sounds go: `audio` (the window's mixer) when given,
    // else the session's recorder, which counts what is played (tests,
    // headless runs); with `silent`, nowhere, as in a window without a sound
    // device.
    AudioDevice* audio = nullptr;
    bool silent = false;
    // The language number as the platform reports it, handed to the ad
    // manager as text before the scene starts (so the skin tiles and the
    // default name, made as it starts, are in that language).
    std::string language = "0";
    // The game's files: `files` when given (tests), else the disk's, with
    // the asset folder packaged and `profileFolder` (none when empty) kept.
    AppFiles* files = nullptr;
    std::string profileFolder;
    // The house advert's server (the advertServer setting); empty: no
    // advert, and the session starts no web worker.
    std::string advertServer;
    float advertTimeout = 10.0f;  // seconds for each of its downloads
    // Web answers are handed over this many frames after their request, so
    // a run gives the same line for the same server (headless runs, tests);
    // 0: as soon as they come (the window).
    int webDeliveryFrames = 30;
};

class GameSession {
public:
    explicit GameSession(const SessionOptions& options = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Engine& GetEngine() { return *m_engine; }
    Scene& GetScene() { return m_engine->GetScene(); }
    ArenaScene& Arena() { return m_arena; }

    // Runs frames of exactly 1/60 s.
    void Step(int frames = 1);
    // Lifts the launch overlay at once (automated play does not wait for it).
    void SkipLaunchOverlay();
    // What automated play does first: lift the overlay and tap the start button.
    void PressStart();
    // A tap on a UI element: press and release at its centre in the next frame.
    void Tap(const SceneObject& element);
    // The store kit the session installed: deterministic, scripted by tests.
    ScriptedKit& Kit() { return m_kit; }
    // What the scene played, when the session records its sounds.
    RecordingAudio& Recorder() { return m_recorder; }

private:
    std::vector<std::unique_ptr<Prefab>> m_templates;  // outlive the scene
    MemoryStore m_memoryStore;
    ScriptedKit m_kit;  // outlives the scene, whose ad manager calls it
    std::unique_ptr<AppFiles> m_diskFiles;
    RecordingAudio m_recorder;  // outlives the scene's audio sources
    std::unique_ptr<WebTransport> m_web;  // outlives the scene, whose downloads it serves
    std::unique_ptr<Engine> m_engine;
    ArenaScene m_arena;
};

}  // namespace hs

#pragma once
// The store's advertising kit as the game sees it: the strategy value, rewarded
// videos reported back through a callback, interstitials, delayed actions,
// the more-games, privacy and exit pages, short system notices and the game
// centre. A phone edition plugs in the store's kit; the desktop edition its
// own kit drawn over the game, and tests and headless runs the scripted kit.
//
// Callbacks and delayed actions run on the main thread between frames. The
// kit counts its own time (Tick, from the engine's frame time), so a delayed
// action or an advert's countdown goes on while the game is paused under one.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hs {

// What the kit calls back with the reward kind that was asked for.
class ADCallback {
public:
    virtual ~ADCallback() = default;
    virtual void onVideoComplete(int kind) = 0;
    virtual void onVideoFailed(int kind) = 0;
    virtual void onVideoClose(int kind) = 0;
    virtual void onVideoShow(int kind) = 0;

protected:
    ADCallback() = default;
};

class ADManager {
public:
    virtual ~ADManager();

    static ADManager* _instance;  // the kit in use; none: the game answers with a scripted kit
    static void ResetStatics();   // as at launch: run by ProcessState when a session starts

    int ggtype = 1;  // the strategy value the kit last gave

    // The strategy value: how much advertising the game may show (Part of the kit's deal with the store).
    virtual int getGGType() = 0;
    virtual void showVideo(int kind, ADCallback& callback) = 0;
    // An interstitial, if the kit allows one now.
    virtual void showInsert() = 0;
    // Runs `action` once, `seconds` of the kit's time from now.
    void setTimeOut(std::function<void()> action, float seconds);
    virtual void more() = 0;
    virtual void yizc() = 0;
    virtual void exitGame() = 0;
    virtual void androidToast(std::string_view text) = 0;
    virtual void enterQuenGameCenter(std::function<void()> onSuccess) = 0;

    // The engine hands the kit each frame's real time before the frame runs.
    virtual void Tick(float seconds);
    // True while the kit covers the game (an advert, a page, a dialog): the
    // game's clock, its delayed calls and routines stand still meanwhile.
    virtual bool CoversGame() const { return false; }

protected:
    ADManager() = default;

private:
    struct Pending {
        double due;
        std::function<void()> action;
    };
    double m_clock = 0.0;
    std::vector<Pending> m_pending;
};

// The kit of tests and headless runs: deterministic, it does at once what a
// test asks of each request and counts what it was asked.
class ScriptedKit : public ADManager {
public:
    enum class Outcome { Complete, Fail, Close };

    int strategy = 1;                       // what getGGType answers
    Outcome nextVideo = Outcome::Complete;  // for every request until changed
    int videosRequested = 0;
    int videosCompleted = 0;
    int videosFailed = 0;
    int videosClosed = 0;
    int interstitialsRequested = 0;
    int interstitialsShown = 0;  // declined under strategy 0
    int pagesOpened = 0;         // more games and privacy
    int exitRequests = 0;
    std::vector<std::string> toasts;

    int getGGType() override {
        ggtype = strategy;
        return strategy;
    }
    void showVideo(int kind, ADCallback& callback) override;
    void showInsert() override;
    void more() override { ++pagesOpened; }
    void yizc() override { ++pagesOpened; }
    void exitGame() override { ++exitRequests; }
    void androidToast(std::string_view text) override { toasts.emplace_back(text); }
    void enterQuenGameCenter(std::function<void()> onSuccess) override {
        if (onSuccess) onSuccess();
    }
};

}  // namespace hs

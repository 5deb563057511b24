#pragma once
// The store's advertising kit as the game sees it: rewarded videos reported
// back through a callback object, short system notices, and the ad strategy
// value. The desktop edition plugs in a simulated kit.

#include <string_view>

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

class StoreKit {
public:
    virtual ~StoreKit() = default;
    virtual void showVideo(int kind, ADCallback& callback) = 0;
    virtual void androidToast(std::string_view text) = 0;

    static StoreKit* current;  // none: requests are answered by the instant kit

protected:
    StoreKit() = default;
};

// Plays every video to the end at once: the stand-in until the simulated kit
// with its strategies arrives, and the scripted kit of tests.
class InstantStoreKit : public StoreKit {
public:
    void showVideo(int kind, ADCallback& callback) override {
        ++requests;
        callback.onVideoShow(kind);
        callback.onVideoComplete(kind);
    }
    void androidToast(std::string_view) override {}
    int requests = 0;
};

}  // namespace hs

#pragma once
// The persistent key-value store the profile lives in: integers and texts
// under text keys, read with a default, a presence test and an explicit flush
// that commits what was written. Every read goes to the store.

#include <string>
#include <string_view>

namespace hs {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    // Commits every write so far; false (and a log line) when that failed.
    virtual bool Flush() = 0;

    // The store the game uses; set by the app or a test, cleared with the scene.
    static KeyValueStore* current;

protected:
    KeyValueStore() = default;
};

}  // namespace hs

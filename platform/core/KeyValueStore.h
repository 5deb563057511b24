#pragma once
// The persistent key-value store the profile lives in: integers and texts
// under text keys, read with a default, a presence test and an explicit flush
// that commits what was written. Every read goes to the store.
//
// A change of several values (a level-up: experience, level, coins, veteran
// skins, the worn skin) is made inside a Batch, so that it reaches the device
// in one commit: killing the game in the middle of it leaves the profile as
// it was before the change or as it is after, never half of each.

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
    // Inside a batch it only notes that a commit is due: the batch's end
    // commits once, and says whether that worked.
    bool Flush();

    // Groups the writes of one change into one commit. The outermost batch
    // commits at its end, when anything inside asked for a flush; nested
    // batches join it. Ends however its scope is left (return, exception).
    // A null store (no profile) makes a batch that does nothing.
    class Batch {
    public:
        explicit Batch(KeyValueStore* store = KeyValueStore::current);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        KeyValueStore* m_store;
    };

    // The store the game uses; set by the app or a test, cleared with the scene.
    static KeyValueStore* current;

protected:
    KeyValueStore() = default;
    // Writes every pending change to the device; what Flush does outside a batch.
    virtual bool Commit() = 0;

private:
    int m_batchDepth = 0;
    bool m_commitDue = false;
};

}  // namespace hs

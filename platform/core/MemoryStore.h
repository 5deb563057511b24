#pragma once
// A key-value store that lives in memory: for tests and for runs without a
// profile folder. A key holds either an integer or a text, never both.

#include <map>
#include <string>
#include <variant>

#include "platform/core/KeyValueStore.h"

namespace hs {

class MemoryStore : public KeyValueStore {
public:
    int GetInt(std::string_view key, int defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;

    int flushCount = 0;  // commits so far: a batch of several flushes counts once

protected:
    bool Commit() override {
        ++flushCount;
        return true;
    }

private:
    std::map<std::string, std::variant<int, std::string>, std::less<>> m_values;
};

}  // namespace hs

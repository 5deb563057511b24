#pragma once
// A fresh in-memory profile and the process-wide values as at launch, with no
// arena: for the parts of the game that need no scene (the profile's keys and
// defaults, the experience table, the names). Building the arena costs a
// whole scene; these tests only need the store and, at most, the component
// they look at, on an object of an otherwise empty scene.

#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "platform/core/KeyValueStore.h"
#include "platform/core/MemoryStore.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Scene.h"

namespace hs {

class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::ResetAll();
        InstallAssetFolder(HORNSNAKE_ASSET_DIR);
        m_oldStore = KeyValueStore::current;
        KeyValueStore::current = &store;
    }
    void TearDown() override { KeyValueStore::current = m_oldStore; }

    // The component under test, alone on an object of the bare scene (its
    // creation and start steps run when the scene begins).
    template <class T>
    T& Alone() {
        return scene.CreateObject("under test").AddComponent<T>();
    }

    MemoryStore store;
    Scene scene;

private:
    KeyValueStore* m_oldStore = nullptr;
};

}  // namespace hs

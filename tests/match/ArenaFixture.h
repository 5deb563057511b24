#pragma once
// The real scene on the headless backend with a seeded random and a fresh
// in-memory profile.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSession.h"
#include "match/GameManager.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"

namespace hs {

class ArenaFixture : public ::testing::Test {
protected:
    explicit ArenaFixture(uint64_t seed = 5) : m_seed(seed) {}
    void SetUp() override {
        m_oldSink = Log::SetSink([this](std::string_view line) { logLines.emplace_back(line); });
        SessionOptions o;
        o.seed = m_seed;
        o.store = &store;
        session = std::make_unique<GameSession>(o);
        gm = session->Arena().gameManager;
    }
    void TearDown() override {
        session.reset();
        Log::SetSink(std::move(m_oldSink));
    }

    void Step(int frames = 1) { session->Step(frames); }
    void StartMatch() {
        session->Tap(session->Arena().startButton->Object());
        Step();
    }
    // A key that goes down before the next frame.
    void PressKey(Key key) {
        Input::PressKey(key);
        Step();
        Input::ReleaseKey(key);
    }
    int Opponents() const {
        int n = 0;
        for (const auto& p : gm->allPlayers) n += p->IsPlayer() ? 0 : 1;
        return n;
    }

    MemoryStore store;
    std::unique_ptr<GameSession> session;
    GameManager* gm = nullptr;
    std::vector<std::string> logLines;

private:
    uint64_t m_seed;
    Log::Sink m_oldSink;
};

}  // namespace hs

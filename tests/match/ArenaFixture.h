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
    explicit ArenaFixture(uint64_t seed = 5, int opponents = 20, std::string language = "0")
        : m_seed(seed), m_opponents(opponents), m_language(std::move(language)) {}
    void SetUp() override {
        m_oldSink = Log::SetSink([this](std::string_view line) { logLines.emplace_back(line); });
        SessionOptions o;
        o.seed = m_seed;
        o.opponents = m_opponents;
        o.store = &store;
        o.language = m_language;
        session = std::make_unique<GameSession>(o);
        gm = session->Arena().gameManager;
    }
    void TearDown() override {
        session.reset();
        Log::SetSink(std::move(m_oldSink));
    }

    void Step(int frames = 1) { session->Step(frames); }
    // Past the launch overlay, a tap on the start button.
    void StartMatch() {
        session->PressStart();
        Step();
    }
    // A key that goes down before the next frame.
    void PressKey(Key key) {
        Input::PressKey(key);
        Step();
        Input::ReleaseKey(key);
    }
    // A snake laid out as the match manager does it, optionally added to the arena's list.
    template <class T>
    std::shared_ptr<T> Laid(Vector3 at, int length, bool inList = false) {
        auto s = std::make_shared<T>();
        SceneObject& headObj = session->GetScene().Instantiate(*gm->aiPrefab, at);
        s->head = std::make_shared<BodyPart>();
        s->head->Sprite = headObj.GetComponent<SpriteRenderer>();
        s->head->Transform = &headObj.transform;
        s->head->_position = at;
        s->MyStart();
        s->Player::MyStart(at, length);
        if (inList) gm->allPlayers.push_back(s);
        return s;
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
    int m_opponents;
    std::string m_language;
    Log::Sink m_oldSink;
};

}  // namespace hs

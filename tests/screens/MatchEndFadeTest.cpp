// The dim over the field between the end of a match and its statistics:
// shown only while the match manager is in GameOver, rising over 0.4 s to
// the statistics' own dim and gone the moment the statistics open. Frames
// are stepped as drawn ones (Scene::PrepareDraw, as a renderer does), since
// what a player sees is the scene at drawing time.

#include <functional>
#include <string>
#include <vector>

#include "match/GameManager.h"
#include "platform/core/Graphic.h"
#include "screens/GUiManager.h"
#include "tests/match/ArenaFixture.h"

namespace hs {
namespace {

class MatchEndFadeTest : public ArenaFixture {
protected:
    MatchEndFadeTest() : ArenaFixture(5, 0) {}
    void SetUp() override {
        ArenaFixture::SetUp();
        SceneObject* o = session->GetScene().Find("matchEndFade");
        ASSERT_TRUE(o);
        fade = o;
        dim = o->GetComponent<UIImage>();
        ASSERT_TRUE(dim);
        statistics = GUiManager::instance->statisticsPopUp;
    }
    // One frame, and what it draws.
    void DrawnStep() {
        Step();
        session->GetScene().PrepareDraw();
        EXPECT_FALSE(fade->ActiveSelf() && statistics->ActiveSelf()) << "the two dims never show together";
    }
    float StatisticsDim() const { return statistics->GetComponent<UIImage>()->color.a; }

    SceneObject* fade = nullptr;
    UIImage* dim = nullptr;
    SceneObject* statistics = nullptr;
};

// The two ways a match ends: the revival declined, and a second death that has no offer.
struct Ending {
    const char* name;
    std::function<void(GameSession&)> end;
};

class MatchEndFadeEndings : public MatchEndFadeTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(MatchEndFadeEndings, RisesToTheStatisticsDimOverTheWaitAndHandsOverToIt) {
    StartMatch();
    Step(120);
    GetParam().end(*session);
    ASSERT_EQ(gm->gameState, GameState::GameOver);
    EXPECT_FALSE(statistics->ActiveSelf());
    ASSERT_GT(StatisticsDim(), 0.5f);
    EXPECT_EQ(fade->transform.GetSiblingIndex() + 1, statistics->transform.GetSiblingIndex())
        << "drawn just under the statistics";

    std::vector<float> alphas;
    for (int f = 0; f < 90 && !statistics->ActiveSelf(); ++f) {
        DrawnStep();
        if (gm->gameState != GameState::GameOver) break;
        EXPECT_TRUE(fade->ActiveInHierarchy()) << "frame " << f;
        alphas.push_back(dim->color.a);
    }
    ASSERT_TRUE(statistics->ActiveSelf()) << "the statistics open a second after the end";
    ASSERT_GE(alphas.size(), 50u);
    EXPECT_LT(alphas.front(), 0.1f) << "it starts from a clear screen";
    for (size_t i = 1; i < alphas.size(); ++i) EXPECT_GE(alphas[i], alphas[i - 1]) << "frame " << i;
    EXPECT_LT(alphas[12], StatisticsDim() * 0.75f) << "a fifth of a second in, still rising";
    EXPECT_GT(alphas[12], StatisticsDim() * 0.25f);
    EXPECT_FLOAT_EQ(alphas[26], StatisticsDim()) << "at the statistics' dim by 0.4 s";
    EXPECT_FLOAT_EQ(alphas.back(), StatisticsDim());
    EXPECT_FALSE(fade->ActiveSelf()) << "gone once the statistics show";
    for (int f = 0; f < 30; ++f) DrawnStep();
    EXPECT_FALSE(fade->ActiveSelf());
    EXPECT_EQ(gm->gameState, GameState::MainMenu);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, MatchEndFadeEndings,
    ::testing::Values(
        Ending{"declined_revival",
               [](GameSession& s) {
                   Input::PressKey(Key::Q);
                   s.Step(1);
                   Input::ReleaseKey(Key::Q);
                   s.Step(90);  // the decline button shows after 1.5 s
                   ASSERT_EQ(s.Arena().gameManager->gameState, GameState::InGame) << "the revival offer is no ending";
                   s.Tap(s.Arena().declineButton->Object());
                   s.Step(1);
               }},
        Ending{"second_death",
               [](GameSession& s) {
                   for (int death = 0; death < 2; ++death) {
                       Input::PressKey(Key::Q);
                       s.Step(1);
                       Input::ReleaseKey(Key::Q);
                       if (death == 0) {
                           s.Tap(s.Arena().reviveButton->Object());  // the scripted video pays at once
                           s.Step(60);
                           ASSERT_EQ(s.Arena().gameManager->gameState, GameState::InGame) << "revived";
                           ASSERT_FALSE(s.Arena().gameManager->isCanResurgence);
                       }
                   }
               }}),
    [](const ::testing::TestParamInfo<Ending>& param) { return std::string(param.param.name); });

TEST_F(MatchEndFadeTest, APlayedMatchAndItsRevivalOfferNeverShowIt) {
    for (int f = 0; f < 30; ++f) DrawnStep();  // the menu over the roaming arena
    EXPECT_FALSE(fade->ActiveSelf());
    StartMatch();
    for (int f = 0; f < 600; ++f) {
        DrawnStep();
        ASSERT_FALSE(fade->ActiveSelf()) << "in the match, frame " << f;
    }
    PressKey(Key::Q);
    for (int f = 0; f < 120; ++f) {
        DrawnStep();
        ASSERT_FALSE(fade->ActiveSelf()) << "at the revival offer, frame " << f;
    }
    ASSERT_EQ(gm->gameState, GameState::InGame);
}

}  // namespace
}  // namespace hs

// The sound component on the real scene, heard through the session's
// recording device: the music from the start, the toggle both ways and its
// picture, a click per press and at most one a frame, the skin tiles' clicks,
// the player's eating (and never an opponent's), what waits while sound is
// off, and a session with no sound device at all.

#include <string>
#include <vector>

#include "app/HeadlessReport.h"
#include "match/PlayerControl.h"
#include "platform/core/AudioSource.h"
#include "platform/core/Graphic.h"
#include "progression/SkinGridItem.h"
#include "progression/SkinManager.h"
#include "scene/Sounds.h"
#include "screens/SoundManager.h"
#include "tests/match/QuietArena.h"

namespace hs {
namespace {

class SoundTest : public QuietArena {
protected:
    void SetUp() override {
        QuietArena::SetUp();
        sound = session->Arena().soundManager;
        ASSERT_TRUE(sound);
        ASSERT_EQ(sound, SoundManager::instance);
        ASSERT_TRUE(sound->bgSound && sound->butSound && sound->eatSound && sound->soungBut);
        session->SkipLaunchOverlay();
        Step();
    }
    RecordingAudio& Heard() { return session->Recorder(); }
    int Music() { return Heard().Plays(*sound->bgSound); }
    int Clicks() { return Heard().Plays(*sound->butSound); }
    int Eats() { return Heard().Plays(*sound->eatSound); }
    void Press(Button* b) {
        ASSERT_TRUE(b);
        session->Tap(b->Object());
        Step();
    }
    // The player's snake with `n` eggs in reach of its head, all eaten in one eating pass.
    void PlayerEats(int n) {
        if (!human) {
            human = Laid<PlayerControl>({60, 60, 0}, 80, true);
            human->_direction = {0, 1, 0};
        }
        const Vector3 h = human->head->Position();
        for (int i = 0; i < n; ++i) Item({h.x, h.y + 0.2f + 0.05f * static_cast<float>(i)}, 0.5f, false);
        grid->PlayersToStaticCollision(gm->allPlayers);
    }

    SoundManager* sound = nullptr;
    std::shared_ptr<PlayerControl> human;
};

TEST_F(SoundTest, TheMusicLoopsFromTheStartAndTheToggleShowsSpeakerOn) {
    EXPECT_EQ(Music(), 1);
    EXPECT_TRUE(sound->bgSound->loop);
    EXPECT_TRUE(sound->bgSound->IsPlaying());
    EXPECT_EQ(sound->bgSound->clip, Sounds::Music());
    EXPECT_TRUE(sound->IsSoundOn());
    ASSERT_EQ(sound->soundImage.size(), 2u);
    EXPECT_NE(sound->soundImage[0], sound->soundImage[1]);
    EXPECT_EQ(sound->soungBut->sprite, sound->soundImage[0]);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(Eats(), 0);
}

TEST_F(SoundTest, TheToggleStopsTheMusicAndStartsItAgainFromTheBeginning) {
    Button* toggle = session->Arena().soundButton;
    Press(toggle);
    EXPECT_FALSE(sound->IsSoundOn());
    EXPECT_FALSE(sound->bgSound->IsPlaying());
    EXPECT_FALSE(sound->isCanPlayButSound);
    EXPECT_FALSE(sound->isCanPlayEatSound);
    EXPECT_EQ(sound->soungBut->sprite, sound->soundImage[1]);
    Press(toggle);
    EXPECT_TRUE(sound->IsSoundOn());
    EXPECT_TRUE(sound->bgSound->IsPlaying());
    EXPECT_EQ(sound->soungBut->sprite, sound->soundImage[0]);
    // The music's own story: started with the scene, stopped, started again.
    std::vector<bool> music;
    for (const RecordingAudio::Event& e : Heard().Events())
        if (e.source == sound->bgSound) music.push_back(e.play);
    EXPECT_EQ(music, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Clicks(), 0) << "the toggle itself does not click";
}

// The state is the toggle's own: the same picture in both slots (or none) does not stick it.
TEST_F(SoundTest, TheToggleWorksWhateverItsPicturesAre) {
    for (SpritePtr picture : {sound->soundImage[0], SpritePtr{}}) {
        sound->soundImage[1] = picture;
        sound->OnSound();
        EXPECT_FALSE(sound->IsSoundOn());
        EXPECT_FALSE(sound->isCanPlayButSound);
        sound->OnSound();
        EXPECT_TRUE(sound->IsSoundOn());
        EXPECT_TRUE(sound->isCanPlayButSound);
    }
}

TEST_F(SoundTest, EveryButtonOfTheScreensClicksOncePerPressAndOnceAFrame) {
    const ArenaScene& a = session->Arena();
    Press(a.socialButton);
    EXPECT_EQ(Clicks(), 1);
    Press(a.boostersButton);
    EXPECT_EQ(Clicks(), 2);
    Press(a.boostersCloseButton);
    EXPECT_EQ(Clicks(), 3);
    // Two presses in the frame after: one click.
    Step();
    a.socialButton->Click();
    a.freeCoinButton->Click();
    EXPECT_EQ(Clicks(), 4);
    Step();
    a.socialButton->Click();
    EXPECT_EQ(Clicks(), 5);
    // With sound off, nothing clicks.
    sound->OnSound();
    Step();
    a.socialButton->Click();
    EXPECT_EQ(Clicks(), 5);
}

TEST_F(SoundTest, EveryButtonButTheToggleIsBoundToTheClick) {
    int buttons = 0;
    for (const auto& o : session->GetScene().Objects()) {
        Button* b = o->GetComponent<Button>();
        if (!b || !b->interactable || b == session->Arena().soundButton) continue;
        // Skin tiles ask through their flag, which the next frame plays.
        const int before = Clicks();
        const bool wasOn = sound->IsSoundOn();
        b->Click();
        if (SkinGridItem::isCanPlayButSou) Step();
        if (!sound->IsSoundOn() && wasOn) sound->OnSound();  // nothing but the toggle switches sound
        EXPECT_EQ(Clicks(), before + 1) << o->name;
        SkinGridItem::isCanPlayButSou = false;
        Step();
        ++buttons;
    }
    EXPECT_GT(buttons, 30);
}

TEST_F(SoundTest, SkinTilesClickOnceAFrameAndAClickAskedForWhileOffPlaysWhenOn) {
    SkinManager& shop = *SkinManager::instance;
    ASSERT_GE(shop.premiumSkinItems.size(), 2u);
    shop.premiumSkinItems[0]->Buy();  // too few coins: it still clicks
    shop.premiumSkinItems[1]->Buy();
    Step();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(SkinGridItem::isCanPlayButSou);
    Step();
    EXPECT_EQ(Clicks(), 1);

    sound->OnSound();
    shop.premiumSkinItems[0]->Buy();
    Step(5);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(SkinGridItem::isCanPlayButSou) << "the request waits";
    sound->OnSound();
    Step(5);
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(SoundTest, ThePlayersEatingIsHeardOnceAFrameAndOpponentsNever) {
    auto opponent = Straight({30, 30, 0}, 80);
    Item({30.2f, 30.0f}, 0.5f, false);
    grid->PlayersToStaticCollision(gm->allPlayers);
    ASSERT_GT(opponent->length, 80.0f) << "the opponent ate";
    EXPECT_FALSE(Player::isCanPlayEatSou);
    Step();
    EXPECT_EQ(Eats(), 0);

    PlayerEats(3);
    ASSERT_GT(human->length, 80.0f);
    EXPECT_TRUE(Player::isCanPlayEatSou);
    Step();
    EXPECT_EQ(Eats(), 1) << "three eggs in one frame: one pop";
    Step();
    EXPECT_EQ(Eats(), 1);
    PlayerEats(1);
    Step();
    EXPECT_EQ(Eats(), 2);
}

TEST_F(SoundTest, EatingWhileSoundIsOffIsHeardOnceWhenItComesBackOn) {
    sound->OnSound();
    PlayerEats(1);
    Step(10);
    EXPECT_EQ(Eats(), 0);
    EXPECT_TRUE(Player::isCanPlayEatSou);
    sound->OnSound();
    Step(10);
    EXPECT_EQ(Eats(), 1);
}

// Headless and tests: the sounds are counted, never synthesized.
TEST_F(SoundTest, RecordingNeverSynthesizes) {
    PlayerEats(1);
    Press(session->Arena().socialButton);
    ASSERT_EQ(Eats(), 1);
    ASSERT_EQ(Clicks(), 1);
    EXPECT_FALSE(Sounds::Music()->Synthesized());
    EXPECT_FALSE(Sounds::Click()->Synthesized());
    EXPECT_FALSE(Sounds::Eat()->Synthesized());
}

TEST_F(SoundTest, TheHeadlessLineCountsTheSoundsBeforeTheMatchesPlayed) {
    Press(session->Arena().socialButton);
    sound->OnSound();
    const std::string line = HeadlessReport(*session, 3);
    EXPECT_NE(line.find(R"(,"sound":{"on":false,"music":1,"click":1,"eat":0},"language":0,"advert":"off","matchesPlayed":3})"), std::string::npos)
        << line.substr(line.size() > 200 ? line.size() - 200 : 0);
}

// A window without a sound card: the game runs silent and nothing breaks.
TEST(SilentSession, WithoutASoundDevicePlaysNothingAndBreaksNothing) {
    SessionOptions o;
    o.silent = true;
    GameSession session(o);
    EXPECT_EQ(AudioDevice::current, nullptr);
    session.PressStart();
    session.Step(300);
    SoundManager& sound = *session.Arena().soundManager;
    EXPECT_FALSE(sound.bgSound->IsPlaying());
    sound.OnSound();
    sound.OnSound();
    session.Arena().socialButton->Click();
    session.Step(60);
    EXPECT_TRUE(sound.IsSoundOn());
    EXPECT_FALSE(sound.bgSound->IsPlaying());
    EXPECT_EQ(session.Recorder().Plays(*sound.bgSound), 0);
    EXPECT_TRUE(session.Recorder().Events().empty());
    EXPECT_NE(HeadlessReport(session, std::nullopt).find(R"("sound":{"on":true,"music":0,"click":0,"eat":0})"),
              std::string::npos);
}

}  // namespace
}  // namespace hs

// The sound component with its three sources (the music looping, the click,
// the eating pop) on objects of their own, and the menu's sound button as its
// toggle: the button's icon is the picture that shows the state, speaker or
// speaker crossed out. Built once the main menu exists; Bindings.cpp binds
// the toggle and the click of every other button.

#include "platform/core/AudioSource.h"
#include "platform/core/Graphic.h"
#include "scene/Art.h"
#include "scene/SceneBuilder.h"
#include "scene/SceneParts.h"
#include "scene/Sounds.h"
#include "screens/SoundManager.h"

namespace hs {

namespace {

AudioSource& Source(SceneBuilder& b, SceneObject& parent, std::string name, AudioClipPtr clip, bool loop,
                    float volume) {
    SceneObject& o = b.scene.CreateObject(std::move(name), &parent.transform);
    auto& source = o.AddComponent<AudioSource>();
    source.clip = std::move(clip);
    source.loop = loop;
    source.volume = volume;
    return source;
}

}  // namespace

void BuildSound(SceneBuilder& b) {
    SceneObject& o = b.scene.CreateObject("SoundManager");
    auto& sound = o.AddComponent<SoundManager>();
    sound.bgSound = &Source(b, o, "bgSound", Sounds::Music(), true, 0.5f);
    sound.butSound = &Source(b, o, "butSound", Sounds::Click(), false, 0.8f);
    sound.eatSound = &Source(b, o, "eatSound", Sounds::Eat(), false, 0.6f);
    // The icon over the button's disc (SceneBuilder::IconButton).
    Transform& button = b.out.soundButton->GetTransform();
    sound.soungBut = button.ChildCount() > 0 ? button.GetChild(0)->Object().GetComponent<UIImage>() : nullptr;
    sound.soundImage[0] = Art::Icon("sound", 76);
    sound.soundImage[1] = Art::Icon("sound-off", 76);
    b.sound = &sound;
    b.out.soundManager = &sound;
}

}  // namespace hs

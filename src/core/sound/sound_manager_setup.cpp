/*
 * Builds a game object carrying the sound manager and its two audio sources, then hands the
 * manager the loaded assets.
 */
#include "core/sound/sound_manager_setup.h"

#include "engine/scene/game_object.h"

namespace game {
namespace {

engine::AudioSource* AddSource(engine::GameObject& object, engine::AudioMixer* mixer, SoundMixerGroup group) {
    auto* source = object.AddComponent<engine::AudioSource>();
    // Without a mixer the source is still returned, just not routed to a group.
    if (source != nullptr && mixer != nullptr)
        source->SetOutputAudioMixerGroup(mixer->FindGroup(ToString(group)));
    return source;
}

}  // namespace

SoundManager* CreateSoundManager(const SoundContent& content, engine::Scene* scene) {
    engine::GameObject* object = engine::GameObject::Create("SoundManager", scene);
    auto* manager = object->AddComponent<SoundManager>();
    if (manager == nullptr) return nullptr;
    // The mixer and sound table are shared with the content, while the playlist vector is copied,
    // so later changes to the content's list do not reach the manager.
    manager->audioMixer = content.mixer;
    manager->bgMusicSource = AddSource(*object, content.mixer.get(), SoundMixerGroup::BGMusic);
    manager->fxMusicSource = AddSource(*object, content.mixer.get(), SoundMixerGroup::SoundFx);
    manager->soundDataSO = content.soundData;
    manager->backgroundMusicPlaylists = content.backgroundMusicPlaylists;
    return manager;
}

}  // namespace game

#pragma once

#include <string>

#include "framework/Runtime/Data/ColorGroup.h"
#include "framework/Runtime/DataAssets/AudioRefList.h"
#include "framework/Runtime/DataAssets/SpriteList.h"
#include "game/Scripts/Module.Dialogue/Architecture/Data/ScriptData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/SerializableDictionary.h"

namespace Engine {
class Material;
class Sprite;
} // namespace Engine

namespace Tovrin::Module::Dialogue::Component {

using AudioRef = Brasko::Module::Audio::Data::Base::AudioRefBase;

/// What one line shows and plays, as the resource tables resolve its keys.
struct DialogueLineResources {
    const Engine::Sprite* portrait = nullptr;
    const Engine::Material* portraitMat = nullptr;
    const AudioRef* voice = nullptr;
    Brasko::Data::ColorGroup nameTagColor;
    const Engine::Sprite* cg = nullptr;
    const AudioRef* typewriterSfx = nullptr;
};

/// The dialogue's tables: portraits, pictures, voices and effects by asset name, and the per-speaker
/// portrait materials, typing sounds and name-tag colours (each of the last two with a "default" entry).
class DialogueResourceHolder : public Engine::Behaviour {
public:
    using SpriteDict = Engine::SerializableDictionary<std::string, const Engine::Sprite*>;
    using AudioDict = Engine::SerializableDictionary<std::string, const AudioRef*>;

    const SpriteDict& Portrait() const { return portraitDict; }
    const Engine::SerializableDictionary<std::string, const Engine::Material*>& PortraitMats() const {
        return portraitMats;
    }
    const SpriteDict& CG() const { return cgDict; }
    const AudioDict& Voice() const { return voiceDict; }
    const AudioDict& Sfx() const { return sfxDict; }
    const AudioDict& TypewriterSfx() const { return typewriterSfxDict; }
    const Engine::SerializableDictionary<std::string, Brasko::Data::ColorGroup>& NameTagColors() const {
        return nameTagColors;
    }

    /// The line's resources; a missing portrait, material, voice or picture is none. Throws, naming the
    /// table, when the colour or typing-sound table lacks its "default" entry.
    DialogueLineResources Resolve(const Architecture::Data::ScriptData& line) const;

    void Reflect(Engine::Reflector& r) override;

    const Brasko::DataAssets::SpriteList* portraitList = nullptr;
    const Brasko::DataAssets::SpriteList* cgList = nullptr;
    const Brasko::DataAssets::AudioRefList* voiceList = nullptr;
    const Brasko::DataAssets::AudioRefList* sfxList = nullptr;
    Engine::SerializableDictionary<std::string, const Engine::Material*> portraitMats;
    AudioDict typewriterSfxDict;
    Engine::SerializableDictionary<std::string, Brasko::Data::ColorGroup> nameTagColors;

protected:
    void Awake() override;

private:
    SpriteDict portraitDict;
    SpriteDict cgDict;
    AudioDict voiceDict;
    AudioDict sfxDict;
};

} // namespace Tovrin::Module::Dialogue::Component

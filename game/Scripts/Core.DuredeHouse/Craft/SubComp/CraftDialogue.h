#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/Scripts/Core.DuredeHouse/Craft/Enum/FurnitureStoryTarget.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}
namespace Skeletal {
class SkeletonGraphic;
}
namespace Brasko::Data {
class EasePairTweenConfig;
}
namespace Brasko::Effect {
class SimpleFadeEffect;
}
namespace Tovrin::Module::Achievement {
class SO_Achievement;
}
namespace Tovrin::Core::DuredeHouse::Cam {
class HouseCameraHandler;
}

namespace Tovrin::Core::DuredeHouse::Craft::Scriptable {
class SO_FurnitureData;
class SO_FurnitureStory;
} // namespace Tovrin::Core::DuredeHouse::Craft::Scriptable

namespace Tovrin::Core::DuredeHouse::Craft::SubComp {

/// Plays the furniture story that a craft completes, once per save, with its two speakers on a stage.
class CraftDialogue : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;
    using Target = Enum::FurnitureStoryTarget;

    Engine::Ref<Cam::HouseCameraHandler> cameraHandler;
    std::vector<Engine::Ref<Engine::GameObject>> entitiesToDisable;
    const Brasko::Data::EasePairTweenConfig* tConfig = nullptr;
    Engine::Ref<Brasko::Effect::SimpleFadeEffect> dim;
    Engine::Ref<Engine::GameObject> craftDialogueGroup;
    std::array<Engine::Ref<Skeletal::SkeletonGraphic>, 2> catGraphics;
    std::array<Engine::Ref<Skeletal::SkeletonGraphic>, 2> duredeGraphic;
    Engine::Vector3 camPos;
    float camZoom = 4.0f;
    std::vector<const Scriptable::SO_FurnitureStory*> storyList;
    std::vector<std::string> catSkins;
    const Tovrin::Module::Achievement::SO_Achievement* ach_firstDlgFound = nullptr;
    const Tovrin::Module::Achievement::SO_Achievement* ach_allDlgFound = nullptr;

    /// Plays the first story this piece completes, then `onComplete`; at once without one.
    void Open(const Scriptable::SO_FurnitureData* furnitureData, Callback onComplete);
    void StartCraftDialogue(const Scriptable::SO_FurnitureStory* story, Callback onComplete);
    /// The first story of the list that crafting `furnitureData` completes and that has not been told.
    const Scriptable::SO_FurnitureStory* FindStory(const Scriptable::SO_FurnitureData* furnitureData) const;

    void Reflect(Engine::Reflector& r) override;

private:
    void StageSpeaker(int side, Target target);
    void EndStory(Callback onComplete);
};

} // namespace Tovrin::Core::DuredeHouse::Craft::SubComp

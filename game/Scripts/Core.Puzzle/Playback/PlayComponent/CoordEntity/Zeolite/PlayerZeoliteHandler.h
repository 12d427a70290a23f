#pragma once

#include <string>

#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/skeletal/SkeletonComponent.h"
#include "platform/ui/Image.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::CoordEntity::Zeolite {

/// The puzzle scene's reaction to an earned collectible: the cat's short animation, the first-ever
/// dialogue, and the popup with the furniture's picture.
class PlayerZeoliteHandler : public Engine::Behaviour {
public:
    using Furniture = Core::DuredeHouse::Craft::Scriptable::SO_FurnitureData;

    Engine::Ref<Skeletal::SkeletonComponent> player;
    std::string playerAnim;
    int playerAnimTrack = 0;
    Engine::Ref<Engine::GameObject> zeoliteCanvas;
    Engine::Ref<Engine::UI::Image> zeoliteImg;
    const Brasko::Module::Audio::Data::Base::AudioRefBase* uiPopSfx = nullptr;
    const Module::Dialogue::Architecture::DialogueSO* firstEarnedDialogue = nullptr;

    /// Nothing without a handler in the scene.
    static void OnEarn(const Furniture* data);
    static PlayerZeoliteHandler* Instance();

    void OpenZeolitePopup(const Furniture* data);
    /// Bound to the popup's close button.
    void CloseZeolitePopup();

    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void React(const Furniture* data);
    Skeletal::AnimationState* PlayerState();

    Engine::Subscription animEnd_;
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::CoordEntity::Zeolite

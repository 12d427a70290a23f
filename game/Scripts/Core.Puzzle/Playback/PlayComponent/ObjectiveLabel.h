#pragma once

#include <string>

#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent {

/// The level's objective: its text, a count when the objective has more than one part, and a check box
/// ticked at the clear when it was met.
class ObjectiveLabel : public Engine::Behaviour {
public:
    using Level = Data::SO_LevelData;

    Engine::Ref<Engine::Animator> anim;
    std::string checkTrg;
    Engine::Ref<Engine::UI::Toggle> toggle;
    Engine::Ref<Brasko::Module::Localization::Helper::LocalizedLabel> labelText;
    Engine::Ref<Engine::UI::Label> countText;

    /// Before the intro: hidden, filled with the level's text and starting count.
    void PreUpdate(const Level& levelData);
    /// When play begins.
    void EnableObjective(const Level& levelData);
    /// At the start of the clear.
    void PostUpdate(const Level& levelData);

    /// "(value/max)".
    static std::string CountText(int value, int max);

    void Reflect(Engine::Reflector& r) override;

private:
    void ShowCount(int value, int max);
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/Runtime/Data/Direction.h"
#include "framework/Runtime/Effect/SimplePopEffect.h"
#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/Hint/HintButton.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/Hint/HintPopup.h"
#include "game/Scripts/Module.SaveLoad/Architecture/HintType.h"
#include "game/Scripts/Module.Tooltip/Architecture/SO_Tooltip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SerializableDictionary.h"
#include "platform/engine/Subscription.h"
#include "platform/shared/Event.h"
#include "platform/shared/Variable.h"

namespace Tovrin::Module::SaveLoad::SaveDataHolder {
class SaveDataHolder_Hint;
}
namespace Tovrin::Core::Puzzle::Playback {
class PlaybackHandler;
}

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Hint {

/// Hints: bought with hint energy at the level's start, they walk the player through the level's first
/// stored solution on the hint figure, follow the turn history (undo, reset and death included) and end
/// when the played moves leave the solution or reach the bought share of it.
class HintSystem : public Engine::Behaviour {
public:
    using Direction = Brasko::Data::Direction;
    using HintType = Module::SaveLoad::Architecture::HintType;
    using Audio = Brasko::Module::Audio::Data::Base::AudioRefBase;
    using Tooltip = Module::Tooltip::Architecture::SO_Tooltip;

    enum class MsgType : std::int32_t {
        AlreadyEnabled = 0,
        PleaseReset = 1,
    };

    /// Steps of energy after which a guide bubble opened by the hints closes.
    static constexpr int TipCloseSteps = 3;

    Engine::Ref<PlaybackHandler> playback;
    Shared::IntVariable* currEnergy = nullptr;
    Shared::IntVariable* maxEnergy = nullptr;
    Shared::VoidEvent* onPlayerHistoryChange = nullptr;
    Shared::VoidEvent* onReborn = nullptr;
    Shared::VoidEvent* onReset = nullptr;
    Shared::Vector2Event* onPlayerCoordChanged = nullptr;
    Shared::BoolVariable* isPlaybackLocked = nullptr;
    Engine::Ref<HintPopup> hintPopup;
    Engine::Ref<Brasko::Effect::SimplePopEffect> warningPopup;
    Engine::Ref<Brasko::Module::Localization::Helper::LocalizedLabel> warningLabel;
    Engine::SerializableDictionary<HintType, Engine::Ref<HintButton>> btns;
    Engine::SerializableDictionary<MsgType, std::string> hintMessages;
    const Audio* btnNG = nullptr;
    const Audio* btnOK = nullptr;
    const Tooltip* energyNotEnoughTip = nullptr;
    const Tooltip* hintCancelTip = nullptr;

    bool isEnabled = false;
    std::optional<std::vector<Direction>> solution;
    int currIndex = 0;
    int maxIndex = 0;
    int energyNotEnoughEnabled = -1;

    void OnClickOpenHint();
    void StartHint(int hintType);
    void OnClickCloseHint();

    /// The number of moves a hint of `ratio` covers on a solution of `length` moves: the product in
    /// single precision, rounded half to even.
    static int CoveredMoves(float ratio, std::size_t length);

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void WarningMessage(MsgType msgType);
    void OnPlayerAction();
    void EndHint(bool isCancelled);
    void OnEnergyChanged(int energy);
    void CloseTips();
    void OpenWatchedTip(const Tooltip* tip);
    bool MovesLeftSolution(int moves) const;
    bool Locked() const;
    int Energy() const;
    int MaxEnergy() const;

    Module::SaveLoad::SaveDataHolder::SaveDataHolder_Hint* _hintHolder = nullptr;
    Engine::Subscription rebornSub_, resetSub_, coordSub_, energySub_, historySub_;
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Hint

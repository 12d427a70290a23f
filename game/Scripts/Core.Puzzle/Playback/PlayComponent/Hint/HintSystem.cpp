/*
 * Takes a hint from the popup through the purchase to its end. `OnClickOpenHint` fills in the
 * prices, `StartHint` buys the hint, copies the solution and starts listening to the history, and
 * `OnPlayerAction` then moves the figure along or finishes through `EndHint`. Progress is the
 * energy spent, maximum minus current, so both opening and buying demand full energy. The other
 * subscriptions are taken in `OnEnable`, while the history one is taken by `StartHint` and dropped
 * by `EndHint` or `OnDisable`.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/Hint/HintSystem.h"

#include <cmath>
#include <cstdlib>

#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Core.Puzzle/Playback/PlaybackHandler.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Hint.h"
#include "game/Scripts/Module.Tooltip/TooltipSingleton.h"
#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Hint {

ENGINE_REGISTER(HintSystem);

using Module::SaveLoad::SaveDataHolder::SaveDataHolder_Hint;
using Module::Tooltip::TooltipSingleton;

namespace {
void PlayOnce(const HintSystem::Audio* sfx) {
    if (sfx)
        sfx->PlayOneShot();
}
} // namespace

void HintSystem::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("playback", playback);
    r.Field("currEnergy", currEnergy);
    r.Field("maxEnergy", maxEnergy);
    r.Field("onPlayerHistoryChange", onPlayerHistoryChange);
    r.Field("onReborn", onReborn);
    r.Field("onReset", onReset);
    r.Field("onPlayerCoordChanged", onPlayerCoordChanged);
    r.Field("isPlaybackLocked", isPlaybackLocked);
    r.Field("hintPopup", hintPopup);
    r.Field("warningPopup", warningPopup);
    r.Field("warningLabel", warningLabel);
    r.Field("btns", btns);
    r.Field("hintMessages", hintMessages);
    r.Field("btnNG", btnNG);
    r.Field("btnOK", btnOK);
    r.Field("energyNotEnoughTip", energyNotEnoughTip);
    r.Field("hintCancelTip", hintCancelTip);
    r.Method("OnClickOpenHint", &HintSystem::OnClickOpenHint);
    r.Method("StartHint", &HintSystem::StartHint);
    r.Method("OnClickCloseHint", &HintSystem::OnClickCloseHint);
}

int HintSystem::CoveredMoves(float ratio, std::size_t length) {
    // A ratio of 0.5 covers 2 of 5 moves (2.5 goes to the even 2) and 4 of 7 (3.5 goes to 4).
    return Engine::Mathf::RoundToInt(ratio * static_cast<float>(length));
}

// An unset lock variable counts as unlocked; the energy getters below likewise read an unset
// variable as 0.
bool HintSystem::Locked() const {
    return isPlaybackLocked && isPlaybackLocked->Value();
}
int HintSystem::Energy() const {
    return currEnergy ? currEnergy->Value() : 0;
}
int HintSystem::MaxEnergy() const {
    return maxEnergy ? maxEnergy->Value() : 0;
}

void HintSystem::OnEnable() {
    // -1 means no tip is being watched; 0 or more is the energy at which one was opened.
    energyNotEnoughEnabled = -1;
    if (onReborn)
        rebornSub_ = onReborn->AddListener(*this, [this] { CloseTips(); });
    if (onReset)
        resetSub_ = onReset->AddListener(*this, [this] { CloseTips(); });
    // A change of the player's cell closes the popup, since the offer holds only at full energy.
    if (onPlayerCoordChanged)
        coordSub_ = onPlayerCoordChanged->AddListener(*this, [this](auto&&...) { OnClickCloseHint(); });
    if (currEnergy)
        energySub_ = currEnergy->AddListener(*this, [this](const int& e, const int&) { OnEnergyChanged(e); });
}

void HintSystem::OnDisable() {
    rebornSub_.Reset();
    resetSub_.Reset();
    coordSub_.Reset();
    energySub_.Reset();
    historySub_.Reset();
}

void HintSystem::OnClickOpenHint() {
    if (Locked())
        return;
    HintPopup* popup = hintPopup.Get();
    // The same button closes an open popup. This comes before the energy check, so the popup can
    // be closed at whatever energy is left.
    if (popup && popup->IsActive()) {
        OnClickCloseHint();
        return;
    }
    if (isEnabled) {
        WarningMessage(MsgType::AlreadyEnabled);
        return;
    }
    if (Energy() != MaxEnergy()) {
        WarningMessage(MsgType::PleaseReset);
        return;
    }
    if (popup)
        popup->SetActive(true);
    PlayOnce(btnOK);
    CloseTips();
    // The holder is fetched on first use and kept; `StartHint` does the same because it can be
    // called on its own.
    if (!_hintHolder)
        _hintHolder = Brasko::Module::SaveLoad::SaveLoadSingleton::Get<SaveDataHolder_Hint>();
    const auto* level = playback ? playback->CurrLevel() : nullptr;
    // Without a holder each price is 0, which hides it on the button.
    for (const auto& [type, button] : btns)
        if (auto* b = button.Get())
            b->Init(_hintHolder ? _hintHolder->GetHintPrice(level, type) : 0);
}

void HintSystem::OnClickCloseHint() {
    if (auto* popup = hintPopup.Get(); popup && popup->IsActive())
        popup->SetActive(false);
}

// The popup is switched off and on so that a repeated warning shows afresh. A type with no entry
// in `hintMessages` still pops up and sounds, but the label keeps its previous text.
void HintSystem::WarningMessage(MsgType msgType) {
    const std::string* key = hintMessages.Find(msgType);
    if (auto* pop = warningPopup.Get()) {
        pop->GetGameObject()->SetActive(false);
        pop->GetGameObject()->SetActive(true);
    }
    if (auto* label = warningLabel.Get(); label && key)
        label->ChangeKey(*key);
    PlayOnce(btnNG);
}

void HintSystem::StartHint(int hintType) {
    if (Locked() || isEnabled)
        return;
    // Checked again here because the energy may have changed since the popup opened.
    if (Energy() != MaxEnergy()) {
        OnClickCloseHint();
        WarningMessage(MsgType::PleaseReset);
        return;
    }
    PlaybackHandler* controller = playback.Get();
    const auto* level = controller ? controller->CurrLevel() : nullptr;
    // Levels without a stored solution leave before `UseHint`, so no hint is bought that could not
    // be shown.
    if (!level || level->solutions.empty())
        return;
    const auto type = static_cast<HintType>(hintType);
    if (!_hintHolder)
        _hintHolder = Brasko::Module::SaveLoad::SaveLoadSingleton::Get<SaveDataHolder_Hint>();
    if (!_hintHolder)
        return; // without the hint save nothing can be bought
    // The purchase is the last thing that can refuse. On failure the hint popup stays open, so the
    // button's effect is visible and another type can be chosen.
    if (!_hintHolder->UseHint(level, type)) {
        if (const auto* b = btns.Find(type); b && b->Get())
            b->Get()->OnUseFailedEffect();
        OpenWatchedTip(energyNotEnoughTip);
        return;
    }
    OnClickCloseHint();
    isEnabled = true;
    solution = level->solutions.front().directions;
    // At full energy this is 0, the solution's first move.
    currIndex = MaxEnergy() - Energy();
    // A type without a ratio covers 0 moves, so the next counted move ends the hint. With 0.3 on a
    // solution of 10 moves, `maxIndex` is 3.
    const float* ratio = _hintHolder->HintRatio().Find(type);
    // Ratios are meant to lie within 0..1; a larger one still never points past the solution's end.
    maxIndex =
        std::min(CoveredMoves(ratio ? *ratio : 0.0f, solution->size()), static_cast<int>(solution->size()));
    if (auto* player = controller->Player(); player && player->GptGraphic())
        player->GptGraphic()->OpenHint(currIndex < static_cast<int>(solution->size())
                                           ? (*solution)[static_cast<std::size_t>(currIndex)]
                                           : Direction::None);
    // Subscribed last, when the solution and both indices that `OnPlayerAction` reads are in
    // place.
    if (onPlayerHistoryChange)
        historySub_ = onPlayerHistoryChange->AddListener(*this, [this] { OnPlayerAction(); });
}

// The energy is noted only if the tip really opened. There is one such value, so a second tip
// restarts the count for both.
void HintSystem::OpenWatchedTip(const Tooltip* tip) {
    if (tip && TooltipSingleton::Open(tip, true, nullptr))
        energyNotEnoughEnabled = Energy();
}

// Needs `solution` and `playback` to be set, which `OnPlayerAction` checks beforehand. With a base
// of 2, 3 moves and 5 entries, `history[2..4]` is compared with `solution[0..2]`. With 5 moves of
// which 4 are kept, `first` is 1 and `history[2]` is compared with `solution[1]`. A move beyond
// the solution's end counts as leaving it.
bool HintSystem::MovesLeftSolution(int moves) const {
    // The history keeps its two start entries and at most its limit of moves after them; a longer hint
    // compares the moves still kept against the matching tail of the solution.
    const auto history = playback->HistoryList();
    const int base = PlaybackHandler::BaseHistoryCount;
    const int kept = std::max(0, static_cast<int>(history.size()) - base);
    const int first = std::max(0, moves - kept);
    for (int i = first; i < moves; ++i) {
        const auto at = static_cast<std::size_t>(base + i - first);
        if (at >= history.size() || i >= static_cast<int>(solution->size()))
            return true;
        if (history[at].playerDirection != (*solution)[static_cast<std::size_t>(i)])
            return true;
    }
    return false;
}

void HintSystem::OnPlayerAction() {
    if (!isEnabled || !solution || !playback)
        return;
    const int a = MaxEnergy() - Energy();
    // A history change that leaves the spent energy as it was needs no new sign. An undo lowers
    // `a`, so the figure steps back to the sign for that earlier position.
    if (a == currIndex)
        return;
    currIndex = a;
    // Tested before the end is, so a wrong last move counts as a cancelled hint and not as a
    // finished one.
    if (MovesLeftSolution(a)) {
        OpenWatchedTip(hintCancelTip);
        EndHint(true);
        return;
    }
    if (a >= maxIndex) {
        EndHint(false);
        return;
    }
    auto* player = playback->Player();
    if (!player || !player->GptGraphic())
        return;
    // `a` is below `maxIndex` here, and `StartHint` caps that at the solution's length, so a next
    // move exists.
    player->GptGraphic()->UpdateHintDirection((*solution)[static_cast<std::size_t>(a)]);
    // With `maxIndex` 4 and 3 moves played the share is 0.75 and the bar shows 0.25, low enough
    // for the figure's `zeroColor`.
    const float share = maxIndex > 0 ? static_cast<float>(currIndex) / static_cast<float>(maxIndex) : 1.0f;
    player->GptGraphic()->UpdateHintEnergy(1.0f - std::clamp(share, 0.0f, 1.0f));
}

void HintSystem::EndHint(bool isCancelled) {
    // This runs inside the history listener itself, so the subscription is dropped while its event
    // is still being raised.
    historySub_.Reset();
    solution.reset();
    isEnabled = false;
    currIndex = maxIndex = 0;
    if (auto* controller = playback.Get())
        if (auto* player = controller->Player(); player && player->GptGraphic())
            player->GptGraphic()->CloseHint(isCancelled);
}

void HintSystem::OnEnergyChanged(int energy) {
    // The distance counts in both directions: a tip opened at energy 10 closes at 7 or at 13.
    // Going back to -1 keeps later changes from closing it again.
    if (energyNotEnoughEnabled >= 0 && std::abs(energyNotEnoughEnabled - energy) >= TipCloseSteps) {
        CloseTips();
        energyNotEnoughEnabled = -1;
    }
}

void HintSystem::CloseTips() {
    // A missing tip must not close whatever other bubble shows (none closes any).
    for (const Tooltip* tip : {energyNotEnoughTip, hintCancelTip})
        if (tip)
            TooltipSingleton::Close(tip);
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Hint

/*
 * Shows the level's objective through three calls that belong in this order: PreUpdate fills the
 * label while it is hidden, EnableObjective reveals it, and PostUpdate writes the final count and
 * ticks the box. Whether the object is active carries the state between them, as PostUpdate does
 * nothing on a hidden label.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/ObjectiveLabel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent {

ENGINE_REGISTER(ObjectiveLabel);

void ObjectiveLabel::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("anim", anim);
    r.Field("checkTrg", checkTrg);
    r.Field("toggle", toggle);
    r.Field("labelText", labelText);
    r.Field("countText", countText);
}

std::string ObjectiveLabel::CountText(int value, int max) {
    return "(" + std::to_string(value) + "/" + std::to_string(max) + ")";
}

// An objective with a maximum of 1 or less needs no count, so the text is set but its object is
// switched off.
void ObjectiveLabel::ShowCount(int value, int max) {
    if (auto* count = countText.Get()) {
        count->SetText(CountText(value, max));
        count->GetGameObject()->SetActive(max > 1);
    }
}

void ObjectiveLabel::PreUpdate(const Level& levelData) {
    // Hidden before the check, so a level without an objective leaves nothing showing from the
    // inspector's setup.
    GetGameObject()->SetActive(false);
    if (!levelData.enableObjective || levelData.objectiveKey.empty())
        return;
    if (auto* label = labelText.Get()) {
        label->ChangeKey(levelData.objectiveKey);
        label->GetGameObject()->SetActive(true);
    }
    ShowCount(levelData.objectivePreValue, levelData.objectiveMaxValue);
    if (auto* t = toggle.Get())
        t->SetIsOn(false);
}

void ObjectiveLabel::EnableObjective(const Level& levelData) {
    // An objective without a text stays hidden, whatever its flag says.
    if (levelData.enableObjective && !levelData.objectiveKey.empty())
        GetGameObject()->SetActive(true);
}

void ObjectiveLabel::PostUpdate(const Level& levelData) {
    // A label that EnableObjective never revealed is left alone.
    if (!GetGameObject()->ActiveSelf())
        return;
    ShowCount(levelData.objectivePostValue, levelData.objectiveMaxValue);
    // The count is updated even when the objective was missed: 2 of 3 shows "(2/3)" and stops
    // here, with neither trigger nor tick.
    if (levelData.objectivePostValue < levelData.objectiveMaxValue)
        return;
    if (auto* a = anim.Get(); a && !checkTrg.empty())
        a->SetTrigger(checkTrg);
    if (auto* t = toggle.Get())
        t->SetIsOn(true);
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent

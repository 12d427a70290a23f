/*
 * Lists the fields of a level asset for the reflector, one key per member, after those of the base
 * asset. The keys are the names used in the level files, and content reading is strict, so
 * renaming one here also means changing the files that use it.
 */
#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Data {

void SO_LevelData::Reflect(Engine::Reflector& r) {
    Engine::Asset::Reflect(r);
    r.Field("displayName", displayName);
    r.Field("missionKey", missionKey);
    r.Field("stepLimit", stepLimit);
    r.Field("note", note);
    r.Field("solutionStepMin", solutionStepMin);
    r.Field("solutionStepMax", solutionStepMax);
    r.Field("solutionCount", solutionCount);
    // Each solution reflects its own stepCount and directions; solutionStepMin, solutionStepMax
    // and solutionCount above are stored separately and are not derived from this list on reading.
    r.Field("solutions", solutions);
    r.Field("replayOption", replayOption);
    r.Field("startCartoon", startCartoon);
    r.Field("startDialogue", startDialogue);
    r.Field("endDialogue", endDialogue);
    r.Field("endCartoon", endCartoon);
    r.Field("clearAnimType", clearAnimType);
    r.Field("postClearAction", postClearAction);
    r.Field("houseDialogue", houseDialogue);
    r.Field("postHouseDialogueAction", postHouseDialogueAction);
    r.Field("imageEffectProfile", imageEffectProfile);
    r.Field("camPos", camPos);
    r.Field("camSize", camSize);
    r.Field("scnName", scnName);
    r.Field("bgm", bgm);
    r.Field("duredeSkinType", duredeSkinType);
    r.Field("rewardCatType", rewardCatType);
    r.Field("showHintBtn", showHintBtn);
    r.Field("dependentLevel", dependentLevel);
    r.Field("collectibleFurniture", collectibleFurniture);
    r.Field("enableObjective", enableObjective);
    r.Field("objectiveKey", objectiveKey);
    r.Field("objectiveMaxValue", objectiveMaxValue);
    r.Field("objectivePreValue", objectivePreValue);
    r.Field("objectivePostValue", objectivePostValue);
    // MapData describes itself as hashCode, floors and actors, and drops its cell index when read.
    r.Field("map", map);
}

ENGINE_REGISTER(SO_LevelData);

} // namespace Tovrin::Core::Puzzle::Data

/*
 * Holds a dialogue's identifiers, lines, opening scene switches and closing steps as a reflected
 * asset, filled through reflection or by an import.
 */
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Dialogue::Architecture {

// Leaves preProcessObjects, postProcessAnims and the post delay as they were, so importing the
// lines again keeps those settings. The arguments are taken by value and moved in.
void DialogueSO::Initialize(std::string stageId, std::string levelId, std::string sequenceId,
                            std::vector<Data::ScriptData> scriptList) {
    stageId_ = std::move(stageId);
    levelId_ = std::move(levelId);
    sequenceId_ = std::move(sequenceId);
    scripts = std::move(scriptList);
}

void DialogueSO::Reflect(Engine::Reflector& r) {
    Engine::Asset::Reflect(r);
    r.Field("StageId", stageId_);
    r.Field("LevelId", levelId_);
    r.Field("SequenceId", sequenceId_);
    r.Field("scripts", scripts);
    r.Field("preProcessObjects", preProcessObjects);
    r.Field("postProcessAnims", postProcessAnims);
    r.Field("PostDelay", postDelay_);
}

ENGINE_REGISTER(DialogueSO);

} // namespace Tovrin::Module::Dialogue::Architecture

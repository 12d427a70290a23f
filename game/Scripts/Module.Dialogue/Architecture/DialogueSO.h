#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/Scripts/Module.Dialogue/Architecture/Data/ScriptData.h"
#include "platform/engine/Asset.h"
#include "platform/engine/SerializableDictionary.h"

namespace Tovrin::Module::Dialogue::Architecture {

/// One dialogue script. Its asset name is also its shown-once key where callers record it.
class DialogueSO : public Engine::Asset {
public:
    const std::string& StageId() const { return stageId_; }
    void SetStageId(std::string v) { stageId_ = std::move(v); }
    const std::string& LevelId() const { return levelId_; }
    void SetLevelId(std::string v) { levelId_ = std::move(v); }
    const std::string& SequenceId() const { return sequenceId_; }
    void SetSequenceId(std::string v) { sequenceId_ = std::move(v); }

    std::span<const Data::ScriptData> Scripts() const { return scripts; }
    /// Scene switches the house applies before its first-visit dialogue.
    const Engine::SerializableDictionary<std::string, bool>& PreProcessObjects() const {
        return preProcessObjects;
    }
    /// Keys of scene skeletal-animation receivers started when the dialogue closes.
    std::span<const std::string> PostProcessAnims() const { return postProcessAnims; }
    /// Seconds between the closing animations and the completion callback.
    float PostDelay() const { return postDelay_; }
    void SetPostDelay(float v) { postDelay_ = v; }

    /// Replaces the identifiers and the lines; used when scripts are imported from an authoring table.
    void Initialize(std::string stageId, std::string levelId, std::string sequenceId,
                    std::vector<Data::ScriptData> scriptList);

    void Reflect(Engine::Reflector& r) override;

private:
    std::string stageId_;
    std::string levelId_;
    std::string sequenceId_;
    std::vector<Data::ScriptData> scripts;
    Engine::SerializableDictionary<std::string, bool> preProcessObjects;
    std::vector<std::string> postProcessAnims;
    float postDelay_ = 0.0f;
};

} // namespace Tovrin::Module::Dialogue::Architecture

#pragma once

#include <string>

#include "framework/Runtime/Module.Audio/Data/AudioRefSO.h"
#include "game/Scripts/Module.Tooltip/Architecture/TooltipFaceType.h"
#include "platform/engine/Asset.h"

namespace Tovrin::Module::Tooltip::Architecture {

/// A guide bubble. Its asset name is its shown-once key.
class SO_Tooltip : public Engine::Asset {
public:
    TooltipFaceType faceType = TooltipFaceType::CatGpt;
    const Brasko::Module::Audio::Data::AudioRefSO* voiceRef =
        nullptr; // played once on opening; none = silence
    std::string textKey;

    void Reflect(Engine::Reflector& r) override;
};

} // namespace Tovrin::Module::Tooltip::Architecture

#pragma once

#include <span>
#include <vector>

#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "platform/engine/Asset.h"

namespace Brasko::DataAssets {

/// A list of sound references, authored in content (the dialogue's voice tables are built from it).
class AudioRefList : public Engine::Asset {
public:
    std::span<const Module::Audio::Data::Base::AudioRefBase* const> List() const { return list; }

    void Reflect(Engine::Reflector& r) override;

    std::vector<const Module::Audio::Data::Base::AudioRefBase*> list;
};

} // namespace Brasko::DataAssets

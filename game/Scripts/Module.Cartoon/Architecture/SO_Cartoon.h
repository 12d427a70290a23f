#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/Runtime/Module.Audio/Data/AudioRefSO.h"
#include "framework/Runtime/Skeletal/Architecture/SkeletalAnimationRefGroup.h"
#include "game/Scripts/Module.Cartoon/Architecture/CartoonType.h"
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Ref.h"
#include "platform/skeletal/AnimationReferenceAsset.h"
#include "platform/skeletal/SkeletonData.h"
#include "platform/skeletal/SkeletonGraphic.h"

namespace Tovrin::Module::Cartoon::Architecture {

/// A comic cut-scene: its music, its skeletal panels and their cuts, its sounds, or the narration lines or
/// epilogue dialogue it shows instead.
class SO_Cartoon : public Engine::Asset {
public:
    /// One cut: its narration, the camera animation and the panel animations applied at its start.
    struct CutGroup {
        std::string narrationKey; // empty = no narration
        const ::Skeletal::AnimationReferenceAsset* camAnim = nullptr;
        std::vector<Brasko::Skeletal::Architecture::SkeletalAnimationRefGroup> cutAnims;

        void Reflect(Engine::Reflector& r);
    };
    /// A sound played on a named skeletal event.
    struct SfxGroup {
        std::string name;
        const Brasko::Module::Audio::Data::AudioRefSO* sfx = nullptr;

        void Reflect(Engine::Reflector& r);
    };

    CartoonType cartoonType = CartoonType::CutAnim;
    const Brasko::Module::Audio::Data::AudioRefSO* bgmRef = nullptr; // none: the music stops
    Engine::Ref<::Skeletal::SkeletonGraphic> skeletonGraphic; // the panels' template, copied for each showing
    const ::Skeletal::SkeletonData* dataAsset = nullptr;      // authoring reference only
    std::vector<CutGroup> cutGroups;
    std::vector<SfxGroup> sfxGroups;
    std::vector<std::string> narrationOnlyKeys;
    const Dialogue::Architecture::DialogueSO* epilogueDialogue = nullptr;

    /// The number of cuts: the narration keys, the epilogue's lines plus its closing panel, or the cut
    /// groups.
    int MaxLenght() const;

    void Reflect(Engine::Reflector& r) override;
};

} // namespace Tovrin::Module::Cartoon::Architecture

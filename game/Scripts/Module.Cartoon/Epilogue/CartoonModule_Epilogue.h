#pragma once

#include <vector>

#include "framework/Runtime/Data/DefaultTweenConfig.h"
#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "game/Scripts/Module.Cartoon/Component/CartoonModuleBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SerializableDictionary.h"
#include "platform/engine/Subscription.h"
#include "platform/shared/Event.h"
#include "platform/shared/Variable.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"

namespace Tovrin::Module::Cartoon::Epilogue {

class EpilogueCredit;

/// The epilogue: a dialogue over story panels that two dim bars wipe between as the dialogue reaches
/// their lines (with a two-cue beat at the necklace line), then the last panel leaves and the credits
/// roll; the cut-scene ends when the roll's music does. Clicks on the cut-scene itself do nothing.
class CartoonModule_Epilogue : public Component::CartoonModuleBase {
public:
    bool IsClickControl() const override { return false; }
    void Initialize(const Architecture::SO_Cartoon& cartoon) override;
    bool SkipCurrent() override { return false; }
    void PlayNextCut(int index) override;

    void OnDialogueIndexChanged(int id);
    void OnDialogueClosed();
    void OnCreditEnd();
    ::Tween::Sequence DoYPos(Engine::UI::RectTransform* target, const Brasko::Data::DefaultTweenConfig* cfg,
                             float y);

    void Reflect(Engine::Reflector& r) override;

    Shared::IntVariable* dialogueIndex = nullptr;
    Engine::SerializableDictionary<int, Engine::Ref<Engine::UI::RectTransform>> rects;
    Engine::Ref<Engine::UI::RectTransform> currRect;
    float dimWidth = 228.0f;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> dims;
    const Brasko::Data::DefaultTweenConfig* dimInConf = nullptr;
    const Brasko::Data::DefaultTweenConfig* dimOutConf = nullptr;
    const Brasko::Data::DefaultTweenConfig* heightTweenConfig = nullptr;
    float finalHeight = -1280.0f;
    Engine::Ref<EpilogueCredit> creditTemplate;
    Shared::VoidEvent* onCreditFinished = nullptr;
    Engine::Ref<EpilogueCredit> creditInst;
    const Brasko::Module::Audio::Data::Base::AudioRefBase* dimSfx = nullptr;
    int necklaceIndex = -1;
    const Brasko::Module::Audio::Data::Base::AudioRefBase* tomPainSfx = nullptr;
    float tomPainDuration = 0.0f;
    const Brasko::Module::Audio::Data::Base::AudioRefBase* necklaceSfx = nullptr;
    float necklaceDuration = 0.0f;

protected:
    void OnDisable() override;

private:
    void MoveDims(::Tween::Sequence& seq, float x0, float x1, const Brasko::Data::DefaultTweenConfig& cfg);

    Engine::Subscription indexListener_;
    Engine::Subscription creditListener_;
};

} // namespace Tovrin::Module::Cartoon::Epilogue

#pragma once

#include <string>
#include <vector>

#include "framework/Runtime/Data/ColorGroup.h"
#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "game/Scripts/Module.Dialogue/Component/DialogueResourceHolder.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/text/Typewriter.h"
#include "platform/text/TypewriterMessage.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tovrin::Module::Dialogue::Component {

class DialogueGroupConfig;

/// One speaker box: slides in when it first speaks, comes to the front when it speaks again and goes to
/// the back while another box speaks; turns the typewriter's reports into the continue marker, typing
/// sounds and the text's inline scene events. The box counts as shown exactly while its object is active.
class DialogueGroup : public Engine::Behaviour {
public:
    /// Shows one line in this box: front or slide-in first, then the text types and the voice plays.
    ::Tween::Sequence StartDialogue(const DialogueLineResources& res,
                                    const Architecture::Data::ScriptData& script);
    /// Front (`enable`) or back; none when the box is not shown.
    ::Tween::Sequence PlayAnim_BackFront(bool enable);
    /// Slide in (`enable`) or out.
    ::Tween::Sequence PlayAnim_ShowHide(bool enable);
    /// While typing: fires the line's remaining inline events, completes the text and answers true.
    bool TrySkipDialogue();
    /// The box's tween is alive (from its creation, before its first update, until it completes).
    bool IsAnimPlaying() const { return _seq.IsActive() && !_seq.IsComplete(); }

    void OnCharacterVisible(char32_t c);
    void OnTypewriterMessage(const Engine::Text::TypewriterMessage& message);

    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<DialogueGroupConfig> config;
    Engine::Ref<Engine::UI::CanvasGroup> parentGroup;
    Engine::Ref<Brasko::Module::Localization::Helper::LocalizedLabel> typewriterLocalized;
    Engine::Ref<Engine::Text::Typewriter> typewriter;
    std::vector<Engine::Ref<Engine::UI::Image>> images;
    Engine::Ref<Brasko::Module::Localization::Helper::LocalizedLabel> nameLabel;
    Engine::Ref<Engine::UI::Image> nameTag;
    Engine::Ref<Engine::UI::Image> portraitImg;
    Engine::Ref<Engine::GameObject> indicator;
    bool flipCheck = false;
    std::string flipCheckString;
    Engine::Ref<Engine::UI::RectTransform> flipPivot;

    Brasko::Data::ColorGroup currNameTagColor;
    const AudioRef* currTypewriterSfx = nullptr;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    ::Tween::Sequence NewSequence();
    void BeginTyping(const Architecture::Data::ScriptData& script, const AudioRef* voice,
                     const Engine::Sprite* cgSprite);
    void SetIndicator(bool on);

    ::Tween::Sequence _seq;
    std::vector<Engine::Subscription> typewriterListeners_;
};

} // namespace Tovrin::Module::Dialogue::Component

/*
 * Keeps the bar of shortcut hints in step with three inputs: the listed hints, the control scheme
 * and the disable options. A hint or scheme change goes through UpdateGuideObjects, which picks
 * the layer, fills the slots and sets isEnabled; a disable option goes straight to UpdateShowHide,
 * which slides the bar and reserves or releases its safe area. Set-up may be reached from Init or
 * Start, whichever comes first, and hints may be toggled before either.
 */
#include "game/Scripts/Module.BtnConsole/BtnConsoleSingleton.h"

#include <algorithm>

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "framework/Runtime/Module.UI.SafeArea/SafeAreaSingleton.h"
#include "game/Scripts/Module.BtnConsole/Component/GuideObject.h"
#include "game/Scripts/Module.Input/SO_Shortcut.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Tovrin::Module::BtnConsole {

ENGINE_REGISTER(BtnConsoleSingleton);

namespace {
const bool reset = BtnConsoleSingleton::ResetAtStartup();
}

using Brasko::Module::UI::SafeArea::SafeAreaSingleton;

void BtnConsoleSingleton::Reflect(Engine::Reflector& r) {
    MonoSingleton::Reflect(r);
    r.Field("currControlScheme", currControlScheme);
    r.Field("disableOptions", disableOptions);
    r.Field("canvas", canvas);
    r.Field("target", target);
    r.Field("height", height);
    r.Field("heightTweenConfig", heightTweenConfig);
    r.Field("guideObjectPool", guideObjectPool);
    r.Field("maxLayerIndex", maxLayerIndex);
}

void BtnConsoleSingleton::Init() {
    SetUp();
}

void BtnConsoleSingleton::Start() {
    SetUp();
    if (pendingArea_)
        SetCustomArea(*pendingArea_);
}

void BtnConsoleSingleton::OnDestroy() {
    subs_.clear();
}

void BtnConsoleSingleton::SetUp() {
    // Init and Start both come here; the flag keeps the second visit from adding every listener
    // twice.
    if (isInitialized)
        return;
    // Hints listed by objects that woke before start-up reached the bar are kept.
    if (static_cast<int>(layers.size()) < maxLayerIndex)
        layers.resize(static_cast<std::size_t>(maxLayerIndex));
    if (currControlScheme)
        subs_.push_back(currControlScheme->AddListener(
            *this, [this](const std::string&, const std::string&) { UpdateGuideObjects(); }));
    for (auto* option : disableOptions)
        if (option)
            subs_.push_back(
                option->AddListener(*this, [this](const bool&, const bool&) { UpdateShowHide(); }));
    UpdateGuideObjects();
    isInitialized = true;
}

void BtnConsoleSingleton::ToggleGuide(int layerIndex, const Input::SO_Shortcut* shortcut, bool enable) {
    // With maxLayerIndex at 5, layers 0 to 4 are accepted; other indices and a null shortcut are
    // ignored.
    if (layerIndex < 0 || layerIndex >= maxLayerIndex || !shortcut)
        return;
    // Must precede taking the list reference below, because growing the vector may move the
    // layers.
    if (static_cast<int>(layers.size()) < maxLayerIndex)
        layers.resize(static_cast<std::size_t>(maxLayerIndex));
    auto& list = layers[static_cast<std::size_t>(layerIndex)].shortcuts;
    const auto found = std::find(list.begin(), list.end(), shortcut);
    // Adding a listed hint or removing an absent one changes nothing. Requests are not counted, so
    // one removal undoes any number of additions.
    if (enable == (found != list.end()))
        return;
    if (enable) {
        list.push_back(shortcut);
        // Lower Priority values come first, and equal ones keep the order in which they were
        // listed: adding 2 to 1 and 3 gives 1, 2, 3.
        std::stable_sort(list.begin(), list.end(),
                         [](auto* a, auto* b) { return a->Priority < b->Priority; });
    } else {
        list.erase(found);
    }
    UpdateGuideObjects();
}

void BtnConsoleSingleton::UpdateGuideObjects() {
    const Architecture::ConsoleLayer* top = nullptr;
    // Without a scheme variable the bar behaves as for a non-touch scheme. The search runs from
    // the last layer down: with hints on layers 0 and 3, layer 3 shows, and layer 0 returns once 3
    // is empty.
    if (!currControlScheme || currControlScheme->Value() != "touch")
        for (auto it = layers.rbegin(); it != layers.rend(); ++it)
            if (!it->shortcuts.empty()) {
                top = &*it;
                break;
            }
    for (std::size_t i = 0; i < guideObjectPool.size(); ++i) {
        auto* slot = guideObjectPool[i].Get();
        if (!slot)
            continue;
        // The pool size caps what is visible: six hints in a pool of four show the first four by
        // priority. Slots past the list are switched off.
        if (top && i < top->shortcuts.size())
            slot->SetEnable(top->shortcuts[i]);
        else
            slot->SetDisable();
    }
    // Set before the call below, which reads it.
    isEnabled = top != nullptr;
    UpdateShowHide();
}

void BtnConsoleSingleton::UpdateShowHide() {
    const bool shown = isEnabled && std::none_of(disableOptions.begin(), disableOptions.end(),
                                                 [](auto* o) { return o && o->Value(); });
    // A change in mid-slide drops the old sequence, including a pending switch-off of the canvas,
    // so that a bar shown again is not hidden by it.
    _seq.Kill();
    auto* rt = target.Get();
    auto* canvasObject = canvas.Get() ? canvas.Get()->GetGameObject() : nullptr;
    _seq = ::Tween::Sequence::Create();
    if (rt)
        _seq.SetLink(rt->GetGameObject());
    Engine::Ref<Engine::GameObject> canvasRef(canvasObject);
    // The canvas is switched on before the slide so that the movement is seen. The callback holds
    // a Ref and looks the object up again when it runs.
    if (shown && canvasObject && !canvasObject->ActiveSelf())
        _seq.AppendCallback([canvasRef] {
            if (auto* go = canvasRef.Get())
                go->SetActive(true);
        });
    if (rt) {
        const float duration = heightTweenConfig ? heightTweenConfig->duration : 0.0f;
        // Shown rests at 0 and hidden at minus the height, so 80 gives -80. Without a config the
        // duration is 0.
        auto slide = ::Tween::AnchorPosY(rt, shown ? 0.0f : -height, duration);
        if (heightTweenConfig)
            slide.SetEase(heightTweenConfig->GetEase(shown));
        _seq.Append(slide);
    }
    // Appended after the slide, so the bar leaves the screen before its canvas goes off.
    if (!shown && canvasObject && canvasObject->ActiveSelf())
        _seq.AppendCallback([canvasRef] {
            if (auto* go = canvasRef.Get())
                go->SetActive(false);
        });
    // Takes effect now rather than at the end of the slide.
    SetCustomArea(shown);
}

void BtnConsoleSingleton::SetCustomArea(bool enable) {
    SafeAreaSingleton* area = nullptr;
    if (!SafeAreaSingleton::TryGetInstance(area)) {
        pendingArea_ = enable;
        return;
    }
    pendingArea_.reset();
    if (enable)
        area->SetCustomArea(AreaKey,
                            Brasko::Module::UI::SafeArea::Architecture::CustomSafeArea(0, height, 0, 0));
    else
        area->SetCustomArea(AreaKey, std::nullopt);
}

} // namespace Tovrin::Module::BtnConsole

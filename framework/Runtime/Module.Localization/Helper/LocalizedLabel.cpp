/*
 * Puts a looked-up text and its font on the Label component of the same object. Texts come in two
 * ways that both end in OnLocaleUpdated: the localization singleton pushes them when it updates
 * the locale, and Reload pulls them on enabling or after a key change. The font and material are
 * set before the text, which passes through Format when useFormatter is on.
 */
#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"

#include "framework/Runtime/Module.Localization/Architecture/LocaleFontData.h"
#include "framework/Runtime/Module.Localization/Helper/Formatter/CompositeFormat.h"
#include "framework/Runtime/Module.Localization/Helper/Formatter/ILocalizedFormatter.h"
#include "framework/Runtime/Module.Localization/LocalizationSingleton.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Label.h"

namespace Brasko::Module::Localization::Helper {

ENGINE_REGISTER(LocalizedLabel);

void LocalizedLabel::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("key", key);
    r.Field("fontMaterialId", fontMaterialId);
    r.Field("loadOnEnable", loadOnEnable);
    r.Field("useFormatter", useFormatter);
}

void LocalizedLabel::Awake() {
    label_ = GetComponent<Engine::UI::Label>();
    // The formatter is looked up only here, so a text that arrives before Awake is shown
    // unformatted.
    _formatter = GetComponent<Formatter::ILocalizedFormatter>();
}

void LocalizedLabel::OnEnable() {
    if (loadOnEnable)
        Reload();
}

std::string LocalizedLabel::Reload() {
    // Without a singleton this passes NullString and a null font, so the label shows the
    // placeholder and keeps its present font.
    OnLocaleUpdated(LocalizationSingleton::GetLocalizedStringStatic(key),
                    LocalizationSingleton::GetFontAssetStatic());
    Engine::UI::Label* label = label_.Get();
    return label ? label->Text() : std::string();
}

std::string LocalizedLabel::ChangeKey(const std::string& otherKey) {
    key = otherKey;
    return Reload();
}

void LocalizedLabel::OnLocaleUpdated(const std::string& localizedString,
                                     const Architecture::LocaleFontData* fontAsset) {
    // Covers an update that arrives before Awake has set label_.
    if (!label_)
        label_ = GetComponent<Engine::UI::Label>();
    Engine::UI::Label* label = label_.Get();
    if (!label)
        return;
    if (fontAsset && fontAsset->FontAsset) {
        label->SetFont(fontAsset->FontAsset);
        // A new font brings its default material unless this label picks one of the language's variants.
        label->SetFontSharedMaterial(nullptr);
        const auto& materials = fontAsset->FontMaterials();
        // With two materials, ids 0 and 1 pick a variant; -1 or 2 leaves the null set above, and
        // with it the font's default material.
        if (fontMaterialId >= 0 && fontMaterialId < static_cast<int>(materials.size()))
            label->SetFontSharedMaterial(materials[fontMaterialId]);
    }
    label->SetText(useFormatter ? Format(localizedString) : localizedString);
}

std::string LocalizedLabel::Format(const std::string& text) {
    Formatter::ILocalizedFormatter* formatter = _formatter.Get();
    if (!formatter)
        return text;
    auto args = formatter->GetArgs();
    // Without a list the text skips TryFormat, so even "{{" stays doubled. An empty list does go
    // through it, and there "{0}" fails and is logged.
    if (!args)
        return text;
    // A broken table text must not stop start-up (this runs inside the localization's Init): it is shown
    // unformatted and named once in the log.
    std::string error;
    auto formatted = Formatter::CompositeFormat::TryFormat(text, *args, error);
    if (!formatted) {
        Engine::Log::Warning("LocalizedLabel: text of key \"" + key + "\" on " + GetGameObject()->Path() +
                             " cannot be formatted (" + error + "); shown unformatted");
        return text;
    }
    return *formatted;
}

} // namespace Brasko::Module::Localization::Helper

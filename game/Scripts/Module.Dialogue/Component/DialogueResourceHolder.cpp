/*
 * Turns the keys of a dialogue line into the assets it shows and plays. Awake indexes the asset
 * lists by name, and Resolve looks each key up there or in the per-speaker tables, which are used
 * as reflected. Resolve therefore needs Awake to have run, or portraits, voices and pictures come
 * back as none.
 */
#include "game/Scripts/Module.Dialogue/Component/DialogueResourceHolder.h"

#include <stdexcept>

#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace Tovrin::Module::Dialogue::Component {

ENGINE_REGISTER(DialogueResourceHolder);

namespace {
// V has to be a pointer type, since a missing key gives nullptr.
template <class V>
V FindOrNone(const Engine::SerializableDictionary<std::string, V>& dict, const std::string& key) {
    const V* found = dict.Find(key);
    return found ? *found : nullptr;
}

// Tries the key, then "default", then throws. The result refers into the table, so it is valid
// only while that entry stays.
template <class V>
const V& FindOrDefault(const Engine::SerializableDictionary<std::string, V>& dict, const std::string& key,
                       const char* table) {
    if (const V* found = dict.Find(key))
        return *found;
    if (const V* fallback = dict.Find("default"))
        return *fallback;
    throw std::runtime_error(std::string("DialogueResourceHolder: field \"") + table +
                             "\" has no \"default\" entry");
}

template <class T, class List>
void Fill(Engine::SerializableDictionary<std::string, const T*>& dict, const List& list) {
    for (const T* item : list)
        if (item)
            dict.Add(item->Name(), item); // a name twice in one list is a setup error, as the add says
}
} // namespace

void DialogueResourceHolder::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("portraitList", portraitList);
    r.Field("cgList", cgList);
    r.Field("voiceList", voiceList);
    r.Field("sfxList", sfxList);
    r.Field("portraitMats", portraitMats);
    r.Field("typewriterSfxDict", typewriterSfxDict);
    r.Field("nameTagColors", nameTagColors);
}

// Tables are emptied first, so running this again cannot add a name twice. A list that is not set
// leaves its table empty.
void DialogueResourceHolder::Awake() {
    portraitDict = {};
    cgDict = {};
    voiceDict = {};
    sfxDict = {};
    if (portraitList)
        Fill(portraitDict, portraitList->Sprites());
    if (cgList)
        Fill(cgDict, cgList->Sprites());
    if (voiceList)
        Fill(voiceDict, voiceList->List());
    if (sfxList)
        Fill(sfxDict, sfxList->List());
}

DialogueLineResources DialogueResourceHolder::Resolve(const Architecture::Data::ScriptData& line) const {
    DialogueLineResources out;
    out.portrait = FindOrNone(portraitDict, line.portraitKey);
    // The speaker key serves three tables: an unlisted speaker gets no material here, but the
    // default tag colour and typing sound below.
    out.portraitMat = FindOrNone(portraitMats, line.nameKey);
    out.voice = FindOrNone(voiceDict, line.voiceKey);
    out.nameTagColor = FindOrDefault(nameTagColors, line.nameKey, "nameTagColors");
    out.cg = FindOrNone(cgDict, line.cgKey);
    out.typewriterSfx = FindOrDefault(typewriterSfxDict, line.nameKey, "typewriterSfxDict");
    return out;
}

} // namespace Tovrin::Module::Dialogue::Component

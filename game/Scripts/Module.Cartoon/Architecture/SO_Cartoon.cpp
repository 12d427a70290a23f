/*
 * Describes a cut-scene asset to the engine and works out how many steps it has. The player takes
 * that count as the index at which the cut-scene ends, so it must agree with what the module for
 * each type can show.
 */
#include "game/Scripts/Module.Cartoon/Architecture/SO_Cartoon.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Cartoon::Architecture {

int SO_Cartoon::MaxLenght() const {
    switch (cartoonType) {
    case CartoonType::NarrationOnly:
        return static_cast<int>(narrationOnlyKeys.size());
    // Twelve lines give 13 steps, with indices 0 to 11 for the lines and 12 for the panel; without
    // a dialogue the count is 1.
    case CartoonType::Epilogue:
        // An epilogue without its dialogue still has its closing panel.
        return (epilogueDialogue != nullptr ? static_cast<int>(epilogueDialogue->Scripts().size()) : 0) + 1;
    // Takes CutAnim and also any stored value outside the enum.
    default:
        return static_cast<int>(cutGroups.size());
    }
}

void SO_Cartoon::CutGroup::Reflect(Engine::Reflector& r) {
    r.Field("narrationKey", narrationKey);
    r.Field("camAnim", camAnim);
    r.Field("cutAnims", cutAnims);
}

void SO_Cartoon::SfxGroup::Reflect(Engine::Reflector& r) {
    r.Field("name", name);
    r.Field("sfx", sfx);
}

void SO_Cartoon::Reflect(Engine::Reflector& r) {
    Engine::Asset::Reflect(r);
    r.Field("cartoonType", cartoonType);
    r.Field("bgmRef", bgmRef);
    r.Field("skeletonGraphic", skeletonGraphic);
    r.Field("dataAsset", dataAsset);
    r.Field("cutGroups", cutGroups);
    r.Field("sfxGroups", sfxGroups);
    r.Field("narrationOnlyKeys", narrationOnlyKeys);
    r.Field("epilogueDialogue", epilogueDialogue);
}

ENGINE_REGISTER(SO_Cartoon);

} // namespace Tovrin::Module::Cartoon::Architecture

#pragma once

#include <string>

#include "platform/engine/Reflector.h"

namespace Tovrin::Module::Dialogue::Architecture::Data {

/// One line of a dialogue script.
class ScriptData {
public:
    std::string note;        // authors' note; not read while playing
    int index = 0;           // the line's number in the authoring table; not read while playing
    std::string portraitKey; // portrait sprite name
    std::string nameKey;     // speaker key: name tag text, portrait material, tag colours, typing sound
    std::string voiceKey;    // voice sound reference name; empty or unmatched = no voice
    std::string cgKey;       // full-screen picture name; empty or unmatched = no picture
    std::string textKey;     // localization key of the text (may carry inline typewriter tags)

    void Reflect(Engine::Reflector& r) {
        r.Field("note", note);
        r.Field("index", index);
        r.Field("portraitKey", portraitKey);
        r.Field("nameKey", nameKey);
        r.Field("voiceKey", voiceKey);
        r.Field("cgKey", cgKey);
        r.Field("textKey", textKey);
    }
};

} // namespace Tovrin::Module::Dialogue::Architecture::Data

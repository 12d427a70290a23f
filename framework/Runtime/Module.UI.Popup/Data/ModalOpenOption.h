#pragma once

#include <string>

namespace Engine {
class Reflector;
}

namespace Brasko::Module::UI::Popup::Data {

/// What the OK/NG modal shows. An empty text hides its row or button; with useLocale the texts are keys.
struct ModalOpenOption {
    bool useLocale = false;
    std::string title;
    std::string desc;
    std::string ok;
    std::string ng;

    void Reflect(Engine::Reflector& r);
};

} // namespace Brasko::Module::UI::Popup::Data

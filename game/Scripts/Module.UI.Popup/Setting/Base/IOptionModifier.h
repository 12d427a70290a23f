#pragma once

namespace Tovrin::Module::UI::Popup::Setting::Base {

/// A settings row's part that loads its current value just before the row shows.
class IOptionModifier {
public:
    virtual ~IOptionModifier() = default;
    virtual void OnPreEnable() = 0;
};

} // namespace Tovrin::Module::UI::Popup::Setting::Base

#pragma once

#include <string_view>

#include "framework/Runtime/Module.Audio/Data/AudioChannel.h"
#include "platform/engine/Asset.h"

namespace Engine {
class AudioClip;
}

// The folder is "_Base"; the namespace drops the underscore because a leading underscore followed by a
// capital letter is reserved for the compiler in C++.
namespace Brasko::Module::Audio::Data::Base {

/// A sound reference: names a clip, a channel, a volume and a loop flag, and plays itself through the
/// audio singleton. Every play operation does nothing when the reference does not validate.
class AudioRefBase : public Engine::Asset {
public:
    virtual AudioChannel Channel() const = 0;
    /// The clip to play, or none.
    virtual const Engine::AudioClip* Clip() const = 0;
    /// The reference's own volume factor.
    virtual float Volume() const = 0;
    /// Whether the clip loops when played on the channel's default source.
    virtual bool Loop() const = 0;
    virtual bool ShowLog() const = 0;

    virtual void Play(bool fade = false) const;
    /// Whether the reference can be played.
    virtual bool Validate() const = 0;

    void PlayOneShot() const;
    void PlayOneShot(float delay) const;
    void Stop(bool fade = false) const;
    void SwitchFade(bool skipOnSame = true) const;
    /// Diagnostic hook; prints nothing.
    void Log(std::string_view message) const;
};

} // namespace Brasko::Module::Audio::Data::Base

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Skeletal {
class SkeletonComponent;
}

namespace Brasko::Skeletal {

/// Shows figures for looking at them, with no editor. What to show comes from the command line (or
/// `Configure`, for tests): `--figure NAME` keeps only the figure whose object has that name, moves it to
/// the viewer and zooms the main camera to `focusSize`; `--anim A[,B...]` plays A on track 0, B on track
/// 1 and so on, looping (an empty item leaves its track empty); `--skin NAME` changes the skin; `--then NAME
/// --then-at S [--mix M]` cross-fades track 0 into another animation S seconds in. A figure given no
/// animation cycles through all of its own, one every `cycleSeconds`.
class FigureViewer : public Engine::Behaviour {
public:
    struct Choice {
        std::string figure;
        std::vector<std::string> animations; // one per track, from track 0
        std::string skin;
        std::string then;
        float thenAt = 0.0f;
        std::optional<float> mix; // the cross-fade of `then`; `mixDuration` when absent
    };

    std::vector<Engine::Ref<::Skeletal::SkeletonComponent>> figures;
    float cycleSeconds = 2.0f;
    float mixDuration = 0.2f;
    float focusSize = 1.25f;

    /// Reads the choice from the command line (the options above).
    static Choice ChoiceFromCommandLine();
    /// Replaces the command line's choice; takes effect when the viewer starts.
    void Configure(Choice choice) { choice_ = std::move(choice); }
    /// The animation the figure shows on track 0 now (empty when none).
    static std::string Playing(::Skeletal::SkeletonComponent& figure);

    void Reflect(Engine::Reflector& r) override;

protected:
    void Start() override;
    void Update() override;

private:
    struct Shown {
        Engine::Ref<::Skeletal::SkeletonComponent> figure;
        bool cycles = false;
        std::size_t next = 0;
    };

    void Show(::Skeletal::SkeletonComponent& figure, bool focused);
    void PlayNext(Shown& shown);
    void SwitchToThen();

    std::optional<Choice> choice_;
    std::vector<Shown> shown_;
    float elapsed_ = 0.0f;
    float sinceCycle_ = 0.0f;
    bool switched_ = false;
};

} // namespace Brasko::Skeletal

/*
 * Drives a set of skeleton figures from one choice, configured beforehand or read from the command
 * line at start. Start filters the figures and hands each one kept to Show, which sets the skin,
 * starts the requested animations and records the figure in a list. Update then works from that
 * list alone: it makes the one timed switch to the follow-up animation and moves the cycling
 * figures on. A figure cycles when none of the requested animations could be played on it, and
 * stops cycling once the switch reaches it.
 */
#include "framework/Runtime/Skeletal/FigureViewer.h"

#include "platform/engine/CommandLine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/skeletal/AnimationState.h"
#include "platform/skeletal/SkeletonComponent.h"
#include "platform/skeletal/SkeletonData.h"

namespace Brasko::Skeletal {

ENGINE_REGISTER(FigureViewer);

namespace {

// "a,,b" keeps the empty middle item, so that b still plays on track 2.
std::vector<std::string> SplitList(const std::string& text) {
    // For "a,,b" the commas at 1 and 2 give "a" and an empty item, and the rest from 3 gives "b".
    // A trailing comma adds an empty last item, since substr accepts a start equal to the length.
    std::vector<std::string> items;
    if (text.empty())
        return items;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(',', start);
        items.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return items;
        start = end + 1;
    }
}

bool Has(::Skeletal::SkeletonComponent& figure, const std::string& animation) {
    // A figure without skeleton data counts as not having the animation.
    const auto* data = figure.GetSkeletonData();
    return data && data->FindAnimation(animation);
}

std::string FigureName(::Skeletal::SkeletonComponent& figure) {
    return figure.GetGameObject()->Name();
}

} // namespace

FigureViewer::Choice FigureViewer::ChoiceFromCommandLine() {
    Choice choice;
    choice.figure = Engine::CommandLine::GetOr("figure", "");
    choice.animations = SplitList(Engine::CommandLine::GetOr("anim", ""));
    choice.skin = Engine::CommandLine::GetOr("skin", "");
    choice.then = Engine::CommandLine::GetOr("then", "");
    // Without the option the switch comes after 1 second, not at the 0 that a default Choice
    // holds.
    choice.thenAt = static_cast<float>(Engine::CommandLine::GetNumber("then-at").value_or(1.0));
    // Left unset when the option is absent, so that SwitchToThen can fall back to mixDuration.
    if (auto mix = Engine::CommandLine::GetNumber("mix"))
        choice.mix = static_cast<float>(*mix);
    return choice;
}

std::string FigureViewer::Playing(::Skeletal::SkeletonComponent& figure) {
    auto* state = figure.GetAnimationState();
    auto entry = state ? state->GetCurrent(0) : nullptr;
    return entry ? entry->GetAnimation().Name() : std::string();
}

void FigureViewer::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("figures", figures);
    r.Field("cycleSeconds", cycleSeconds);
    r.Field("mixDuration", mixDuration);
    r.Field("focusSize", focusSize);
}

void FigureViewer::Start() {
    // A choice set through Configure wins; the command line is read only when there is none.
    if (!choice_)
        choice_ = ChoiceFromCommandLine();
    // With no name asked for there is nothing to miss, so the error below is logged only for a
    // name that matched no live figure.
    bool found = choice_->figure.empty();
    for (auto& ref : figures) {
        auto* figure = ref.Get();
        if (!figure)
            continue;
        bool focused = !choice_->figure.empty() && FigureName(*figure) == choice_->figure;
        // Figures filtered out here are not passed to Show, so Update does not touch them either.
        if (!choice_->figure.empty() && !focused) {
            figure->GetGameObject()->SetActive(false);
            continue;
        }
        found = found || focused;
        Show(*figure, focused);
    }
    if (!found)
        Engine::Log::Error("FigureViewer: no figure named \"" + choice_->figure + "\"");
}

void FigureViewer::Show(::Skeletal::SkeletonComponent& figure, bool focused) {
    if (focused) {
        figure.GetTransform()->SetPosition(GetTransform()->Position());
        if (auto* camera = Engine::Camera::Main())
            camera->SetOrthographicSize(focusSize);
    }
    if (!choice_->skin.empty() && !figure.SetSkin(choice_->skin))
        Engine::Log::Warning("FigureViewer: " + FigureName(figure) + " has no skin \"" + choice_->skin +
                             "\"");
    Shown shown{&figure};
    auto* state = figure.GetAnimationState();
    bool played = false;
    // The item's position is the track number, so skipped items still count: "a,,b" plays on
    // tracks 0 and 2.
    for (std::size_t track = 0; state && track < choice_->animations.size(); ++track) {
        const auto& name = choice_->animations[track];
        if (name.empty())
            continue;
        if (!Has(figure, name)) {
            // Without a focused figure the same list is tried on every figure, so a missing
            // animation is skipped silently there.
            if (focused)
                Engine::Log::Warning("FigureViewer: " + FigureName(figure) + " has no animation \"" + name +
                                     "\"");
            continue;
        }
        state->SetAnimation(static_cast<int>(track), name, true);
        played = true;
    }
    // One playable animation on any track is enough to keep the figure from cycling.
    shown.cycles = !played;
    if (shown.cycles)
        PlayNext(shown);
    // Stored after PlayNext, so the advanced index is kept and the next cycle goes on to the
    // second animation.
    shown_.push_back(std::move(shown));
}

void FigureViewer::PlayNext(Shown& shown) {
    auto* figure = shown.figure.Get();
    auto* state = figure ? figure->GetAnimationState() : nullptr;
    // The empty check also protects the modulo below from dividing by zero.
    if (!state || figure->GetSkeletonData()->animations.empty())
        return;
    const auto& animations = figure->GetSkeletonData()->animations;
    const auto& animation = animations[shown.next % animations.size()];
    // Wraps at the end: with three animations, index 2 is followed by 0.
    shown.next = (shown.next + 1) % animations.size();
    if (auto entry = state->SetAnimation(0, animation, true))
        entry->SetMixDuration(mixDuration);
    Engine::Log::Info("FigureViewer: " + FigureName(*figure) + " plays " + animation.Name());
}

void FigureViewer::SwitchToThen() {
    // Set before the loop, so the switch is tried once even if no figure has the animation.
    switched_ = true;
    for (auto& shown : shown_) {
        auto* figure = shown.figure.Get();
        if (!figure || !Has(*figure, choice_->then))
            continue;
        // Otherwise the next cycle would replace the new animation on track 0.
        shown.cycles = false;
        if (auto entry = figure->GetAnimationState()->SetAnimation(0, choice_->then, true))
            entry->SetMixDuration(choice_->mix.value_or(mixDuration));
    }
}

void FigureViewer::Update() {
    if (!choice_)
        return;
    float delta = Engine::Time::DeltaTime();
    elapsed_ += delta;
    sinceCycle_ += delta;
    // Checked before the cycle test, so it also works with cycling turned off, and a figure
    // switched now is not cycled in the same frame.
    if (!switched_ && !choice_->then.empty() && elapsed_ >= choice_->thenAt)
        SwitchToThen();
    if (cycleSeconds <= 0.0f || sinceCycle_ < cycleSeconds)
        return;
    // Keeps the overshoot: at 2.05 seconds with a 2 second cycle, 0.05 counts towards the next
    // one. A very long frame still advances by one animation per update.
    sinceCycle_ -= cycleSeconds;
    for (auto& shown : shown_)
        if (shown.cycles)
            PlayNext(shown);
}

} // namespace Brasko::Skeletal

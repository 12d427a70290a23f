#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/skeletal/SkeletonComponent.h"
#include "platform/skeletal/SkeletonGraphic.h"

namespace Brasko::Skeletal {

/// Finds the skeleton component and graphic on the behaviour's own object; when neither is there, logs
/// that the skeleton is missing and removes the behaviour. False in that case.
bool FindSkeletonOrLeave(Engine::Behaviour& self, const char* className,
                         Engine::Ref<::Skeletal::SkeletonComponent>& anim,
                         Engine::Ref<::Skeletal::SkeletonGraphic>& graphic);

/// The component's animation state when it has one, else the graphic's; null without either.
::Skeletal::AnimationState* StateOf(const Engine::Ref<::Skeletal::SkeletonComponent>& anim,
                                    const Engine::Ref<::Skeletal::SkeletonGraphic>& graphic);

} // namespace Brasko::Skeletal

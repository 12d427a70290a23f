#pragma once

#include "framework/Runtime/Utility/Pooling/Base/SimplePoolT.h"
#include "platform/ui/RectTransform.h"

namespace Brasko::Utility::Pooling {

/// A pool of interface elements, handed out by their rectangle transforms.
class SimplePool_RectTransform : public Base::SimplePoolT<Engine::UI::RectTransform> {};

} // namespace Brasko::Utility::Pooling

/*
 * Lets reflection read and write a timer as a JSON object with named members. The specialization
 * must be visible where a Timer field is reflected, as in PlayerPrefsSingleton.cpp.
 */
#pragma once

#include "framework/Runtime/Helper/Timer.h"
#include "platform/engine/Reflector.h"

namespace Engine {

/// The scene-data form of a write timer: {"IsEnabled": true, "TargetTime": 1.0, "Time": 0}; members may be
/// left out.
template <> struct Codec<Brasko::Helper::Timer> {
    static void Read(const Json& j, Brasko::Helper::Timer& timer, SerialContext& ctx) {
        if (!j.is_object())
            detail::WrongKind(j, "an object", ctx);
        // Only members present in the data are assigned: {"TargetTime": 2.0} leaves IsEnabled and
        // Time as they were. An unknown name is reported as a failure, which exposes misspelt
        // members.
        for (const auto& [key, value] : j.items()) {
            if (key == "IsEnabled")
                ReadValue(value, timer.IsEnabled, ctx);
            else if (key == "TargetTime")
                ReadValue(value, timer.TargetTime, ctx);
            else if (key == "Time")
                ReadValue(value, timer.Time, ctx);
            else
                ctx.Fail("unknown timer member \"" + key + "\"");
        }
    }
    static Json Write(const Brasko::Helper::Timer& timer, SerialContext&) {
        return Json{{"IsEnabled", timer.IsEnabled}, {"TargetTime", timer.TargetTime}, {"Time", timer.Time}};
    }
};

} // namespace Engine

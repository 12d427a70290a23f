#pragma once

#include "game/Scripts/Core.Puzzle/Entity/Data/EntityData.h"
#include "platform/engine/Reflector.h"

namespace Engine {

/// Inside assets an entity is written in the same JSON form as its state event, so that a board in a level
/// file reads like the events the game raises. Reading is strict, as for every content field: an unknown
/// member or a value of the wrong kind names the file and the field.
template <> struct Codec<Tovrin::Core::Puzzle::Entity::Data::EntityData> {
    static void Read(const Json& j, Tovrin::Core::Puzzle::Entity::Data::EntityData& v, SerialContext& ctx);
    static Json Write(const Tovrin::Core::Puzzle::Entity::Data::EntityData& v, SerialContext& ctx);
};

} // namespace Engine

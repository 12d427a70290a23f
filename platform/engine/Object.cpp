/*
 * Gives objects increasing ids from 1 and marks their shared liveness block dead on destruction.
 */
#include "platform/engine/Object.h"

namespace Engine {
namespace {
int nextInstanceId = 1;
} // namespace

Object::Object() : id_(nextInstanceId++), life_(std::make_shared<Liveness>()) {}

Object::~Object() {
    life_->alive = false;
}

void Object::Reflect(Reflector&) {}

} // namespace Engine

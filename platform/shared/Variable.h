#pragma once

#include <string>

#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Signal.h"
#include "platform/shared/VariableBase.h"

namespace Shared {

/// A shared variable asset of T: an initial value ("initialValue" in content), the current value and a
/// change event that gets the new and the previous value.
template <class T> class Variable : public VariableBase {
public:
    const T& Value() const { return value_; }
    const T& InitialValue() const { return initialValue_; }
    /// Sets the value and raises the change event, only when the new value differs (ValueEquals).
    void SetValue(const T& value) {
        if (ValueEquals(value))
            return;
        T previous = value_;
        value_ = value;
        changed_.Raise(value_, previous);
        AnyChange().Raise();
    }
    /// Sets the value without the change event (loading stored settings before anyone listens).
    void SetValueSilently(const T& value) { value_ = value; }
    /// Whether `other` equals the held value; value types without == override it.
    virtual bool ValueEquals(const T& other) const { return value_ == other; }

    /// Listeners get (value, previous); the returned Subscription removes one.
    Engine::Signal<const T&, const T&>& Changed() { return changed_; }
    Engine::Subscription AddListener(std::function<void(const T&, const T&)> fn) {
        return changed_.Add(std::move(fn));
    }
    /// A listener that never runs once `owner` has been destroyed.
    Engine::Subscription AddListener(const Engine::Object& owner,
                                     std::function<void(const T&, const T&)> fn) {
        return changed_.Add(owner, std::move(fn));
    }

    Engine::Json ValueToJson() const override {
        Engine::SerialContext ctx;
        return Engine::WriteValue(value_, ctx);
    }
    void SetValueFromJson(const Engine::Json& json) override {
        Engine::SerialContext ctx;
        ctx.file = Path();
        T v{};
        Engine::ReadValue(json, v, ctx);
        SetValue(v);
    }
    void ResetToInitialValue() override { value_ = initialValue_; }

    void Reflect(Engine::Reflector& r) override {
        VariableBase::Reflect(r);
        r.Field("initialValue", initialValue_);
    }
    void OnLoaded() override { value_ = initialValue_; }
    /// For variables made in code.
    void SetInitialValue(const T& v) {
        initialValue_ = v;
        value_ = v;
    }

protected:
    void ClearListeners() override {
        VariableBase::ClearListeners();
        changed_.Clear();
    }

private:
    T initialValue_{};
    T value_{};
    Engine::Signal<const T&, const T&> changed_;
};

using BoolVariable = Variable<bool>;
using IntVariable = Variable<int>;
using FloatVariable = Variable<float>;
using StringVariable = Variable<std::string>;
using Vector2Variable = Variable<Engine::Vector2>;
using Vector3Variable = Variable<Engine::Vector3>;

} // namespace Shared

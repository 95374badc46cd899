/*
 * Keeps tweens in one table of reused slots and steps them on each update, in the order they were
 * started. The creators wrap a target and a setter in a closure that takes eased progress, and Add
 * hands back a slot and serial as the handle. The chained setters, IsRunning and Cancel look that
 * pair up again through Find, so a handle to an ended tween changes nothing. Update advances
 * entries first and sweeps the ended ones afterwards, because callbacks may start or cancel tweens
 * in between.
 */
#include "engine/tween/Tween.h"

#include <optional>

#include "engine/core/AppScoped.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace hh {

/// Every tween, in slots that are reused. A slot is only freed between updates, so a callback may cancel its own tween.
class TweenTable {
public:
    struct Entry {
        bool IsRunning() const { return serial != 0 && object.IsAlive() && boundTo.IsAlive(); }

        std::uint64_t serial = 0;  // 0 once it has ended
        std::uint32_t slot = 0;
        Handle object;
        Handle boundTo;
        double elapsed = 0;
        float seconds = 0;
        float delay = 0;
        int rounds = 1;
        Ease ease = Ease::Linear;
        bool unscaled = false;
        bool pingPong = false;
        std::function<void(float)> apply;  // takes the eased progress
        Action onComplete;
    };

    // Takes a free slot or grows the table by one. The serial is new for each tween, so old
    // handles to a reused slot no longer match. A negative length becomes zero, which Advance
    // treats as over at once.
    Tween Add(const SceneObject& on, float seconds, std::function<void(float)> apply) {
        if (m_Free.empty()) {
            m_Free.push_back(static_cast<std::uint32_t>(m_Slots.size()));
            m_Slots.push_back(std::make_unique<Entry>());
        }
        Entry& entry = *m_Slots[m_Free.back()];
        entry.slot = m_Free.back();
        m_Free.pop_back();
        entry.serial = ++m_LastSerial;
        entry.object = entry.boundTo = on.GetHandle();
        entry.seconds = std::max(0.0f, seconds);
        entry.apply = std::move(apply);
        m_Order.push_back(&entry);
        return {entry.slot, entry.serial};
    }

    // Null for a handle whose tween has ended or lost its object or owner. A default handle has
    // serial 0, which can equal that of a free slot, but IsRunning rejects it.
    Entry* Find(const Tween& tween) {
        Entry* entry = tween.m_Slot < m_Slots.size() ? m_Slots[tween.m_Slot].get() : nullptr;
        return entry && entry->serial == tween.m_Serial && entry->IsRunning() ? entry : nullptr;
    }

    std::vector<Tween> On(const SceneObject& object) const {
        std::vector<Tween> tweens;
        for (const Entry* entry : m_Order) {
            if (entry->object == object.GetHandle() && entry->IsRunning())
                tweens.push_back({entry->slot, entry->serial});
        }
        return tweens;
    }

    void Update() {
        const float scaled = Time::Delta();
        const float unscaled = Time::UnscaledDelta();
        // The count is taken before the loop, so tweens that callbacks append wait for the next
        // update. Indexing is needed because such an append may reallocate m_Order.
        for (std::size_t i = 0, count = m_Order.size(); i < count; ++i) {
            Entry& entry = *m_Order[i];
            if (entry.IsRunning()) Advance(entry, entry.unscaled ? unscaled : scaled);
        }
        // Entries whose object or owner died leave here too, without their completion callback.
        // The slot number must go to the free list before the reset, which sets it to 0.
        std::erase_if(m_Order, [this](Entry* entry) {
            if (entry->IsRunning()) return false;
            m_Free.push_back(entry->slot);
            *entry = {};
            return true;
        });
    }

    // The serial is cleared first, so inside its completion callback the tween already counts as
    // ended and cancelling it again does nothing. The closures stay in the entry until the sweep.
    static void End(Entry& entry, Tween::Completion completion) {
        entry.serial = 0;
        if (completion == Tween::Completion::Run && entry.onComplete) Guarded(entry.onComplete);
    }

private:
    static void Advance(Entry& entry, float delta) {
        constexpr double kSlack = 1e-5;  // so that rounding in the sum of the deltas never costs a frame
        entry.elapsed += delta;
        const double time = entry.elapsed - entry.delay + kSlack;
        if (time < 0) return;

        // A leg is one run of `seconds`. Two ping-pong rounds of 0.5 s are 4 legs and end at 2 s.
        // The delay is subtracted once, so it comes before the first round only.
        const double legs = entry.rounds * (entry.pingPong ? 2.0 : 1.0);
        // Zero length is over even when looping forever, which also keeps the division below from
        // dividing by zero.
        const bool over = entry.seconds == 0 || (entry.rounds != Tween::kForever && time >= legs * entry.seconds);
        double progress = entry.pingPong ? 0 : 1;
        if (!over) {
            // Without the slack, time can be just below zero on the first step, hence the clamp.
            const double position = std::max(0.0, time - kSlack) / entry.seconds;
            const auto leg = static_cast<std::int64_t>(position);
            progress = position - static_cast<double>(leg);
            // Odd legs run backwards: position 1.25 is leg 1 at 0.25, which becomes 0.75.
            // Mirroring before the easing makes the way back retrace the same curve.
            if (entry.pingPong && leg % 2 == 1) progress = 1 - progress;
        }
        if (entry.apply) Guarded(entry.apply, Evaluate(entry.ease, static_cast<float>(progress)));
        // The apply callback may have cancelled the tween or destroyed its object, and then
        // completion must not run from here.
        if (over && entry.IsRunning()) End(entry, Tween::Completion::Run);
    }

    // Each entry has its own allocation, so pointers in m_Order and references held during a
    // callback survive growth of this vector.
    std::vector<std::unique_ptr<Entry>> m_Slots;
    std::vector<std::uint32_t> m_Free;
    std::vector<Entry*> m_Order;  // oldest first, so that of two tweens on one value the later wins
    std::uint64_t m_LastSerial = 0;
};

namespace {

AppScoped<TweenTable> g_Table;

// At progress 1 the target itself is returned, since interpolation could miss it by rounding.
// Eases that overshoot need the unclamped form.
template <class T>
T Between(const T& from, const T& to, float progress) {
    return progress == 1 ? to : LerpUnclamped(from, to, progress);
}

Quat Between(const Quat& from, const Quat& to, float progress) {
    return progress == 1 ? to : glm::slerp(from, to, progress);
}

template <class T, class Apply>
Tween FromTo(SceneObject& on, const T& from, const T& to, float seconds, Apply apply) {
    return g_Table->Add(on, seconds, [from, to, apply = std::move(apply)](float t) { apply(Between(from, to, t)); });
}

/// From whatever `get` reads at the tween's first step.
template <class T, class Get, class Set>
Tween Towards(SceneObject& object, const T& to, float seconds, Get get, Set set) {
    // The closure keeps a plain reference to the object, which relies on Update stepping an entry
    // only while its handle is alive. The start value is stored in the closure, so later rounds
    // begin from the same place.
    return g_Table->Add(object, seconds, [&object, from = std::optional<T>(), to, get, set](float t) mutable {
        if (!from) from = std::invoke(get, object);
        std::invoke(set, object, Between(*from, to, t));
    });
}

// Reads the whole vector afresh at each step and replaces one component, so tweens on x and y of
// the same object can run side by side.
template <class Get, class Set>
Tween AxisTowards(SceneObject& object, int axis, float to, float seconds, Get get, Set set) {
    return Towards(
        object, to, seconds, [=](const SceneObject& o) { return (o.*get)()[axis]; },
        [=](SceneObject& o, float value) {
            Vec3 vector = (o.*get)();
            vector[axis] = value;
            (o.*set)(vector);
        });
}

template <class Change>
Tween Changed(const Tween& tween, Change change) {
    if (TweenTable::Entry* entry = g_Table->Find(tween)) change(*entry);
    return tween;
}

}  // namespace

Tween Tween::Value(SceneObject& on, float from, float to, float seconds, std::function<void(float)> apply) {
    // An empty callback must be caught here, because FromTo would wrap it in a closure that is not
    // empty and Advance would call it.
    return apply ? FromTo(on, from, to, seconds, std::move(apply)) : After(on, seconds, {});
}

Tween Tween::Vector(SceneObject& on, const Vec3& from, const Vec3& to, float seconds,
                    std::function<void(const Vec3&)> apply) {
    return FromTo(on, from, to, seconds, std::move(apply));
}

Tween Tween::Tint(SceneObject& on, const Color& from, const Color& to, float seconds,
                  std::function<void(const Color&)> apply) {
    return FromTo(on, from, to, seconds, std::move(apply));
}

Tween Tween::After(SceneObject& on, float seconds, Action action) {
    return g_Table->Add(on, seconds, {}).OnComplete(std::move(action));
}

Tween Tween::Move(SceneObject& object, const Vec3& worldPosition, float seconds) {
    return Towards(object, worldPosition, seconds, &SceneObject::Position, &SceneObject::SetPosition);
}

Tween Tween::MoveLocal(SceneObject& object, const Vec3& position, float seconds) {
    return Towards(object, position, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Tween Tween::MoveLocalX(SceneObject& object, float x, float seconds) {
    return AxisTowards(object, 0, x, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Tween Tween::MoveLocalY(SceneObject& object, float y, float seconds) {
    return AxisTowards(object, 1, y, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Tween Tween::Scale(SceneObject& object, const Vec3& scale, float seconds) {
    return Towards(object, scale, seconds, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

Tween Tween::ScaleX(SceneObject& object, float x, float seconds) {
    return AxisTowards(object, 0, x, seconds, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

Tween Tween::ScaleY(SceneObject& object, float y, float seconds) {
    return AxisTowards(object, 1, y, seconds, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

Tween Tween::Rotate(SceneObject& object, const Quat& worldRotation, float seconds) {
    return Towards(object, worldRotation, seconds, &SceneObject::Rotation, &SceneObject::SetRotation);
}

Tween Tween::RotateLocal(SceneObject& object, const Vec3& eulerAngles, float seconds) {
    return Towards(object, FromEuler(eulerAngles), seconds, &SceneObject::LocalRotation,
                   &SceneObject::SetLocalRotation);
}

void Tween::CancelAll(const SceneObject& object, Completion completion) {
    // On returns a copy of the handles, so callbacks may start or cancel tweens during the loop.
    // One that an earlier callback has cancelled is no longer found and is passed over.
    for (const Tween& tween : g_Table->On(object)) tween.Cancel(completion);
}

bool Tween::AnyRunning(const SceneObject& object) { return !g_Table->On(object).empty(); }

Tween Tween::SetEase(Ease ease) const {
    return Changed(*this, [&](auto& entry) { entry.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Changed(*this, [&](auto& entry) { entry.delay = seconds; });
}

Tween Tween::Unscaled() const {
    return Changed(*this, [](auto& entry) { entry.unscaled = true; });
}

Tween Tween::OnComplete(Action action) const {
    return Changed(*this, [&](auto& entry) { entry.onComplete = std::move(action); });
}

Tween Tween::Loop(int times) const {
    // With 0 times there are no legs, so the first step after the delay is already the last and
    // applies the end progress.
    return Changed(*this, [&](auto& entry) { entry.rounds = times; });
}

Tween Tween::PingPong(int times) const {
    return Changed(Loop(times), [](auto& entry) { entry.pingPong = true; });
}

Tween Tween::BoundTo(const Owner* owner) const {
    // Replaces the previous owner, which is the tween's own object at first, so only the latest
    // call counts. CancelAll still finds the tween by its object.
    return Changed(*this, [&](auto& entry) { entry.boundTo = owner->GetHandle(); });
}

bool Tween::IsRunning() const { return g_Table->Find(*this) != nullptr; }

void Tween::Cancel(Completion completion) const {
    if (TweenTable::Entry* entry = g_Table->Find(*this)) TweenTable::End(*entry, completion);
}

void Tween::UpdateAll() { g_Table->Update(); }

}  // namespace hh

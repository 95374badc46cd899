#pragma once

#include <mutex>
#include <typeinfo>

#include "engine/core/AppScoped.h"
#include "engine/scene/Scenes.h"

namespace hh {

/// The start-up step of a persistent manager. The steps run one at a time, in the order of the hierarchy.
class IInitCallBack {
public:
    virtual ~IInitCallBack() = default;

    /// Must end, at once or later, in `FinishInit`; start-up waits for that without a limit.
    virtual void Init(Action callBack) = 0;
};

/// The part of `KOB_JY_Singleton` that does not depend on the manager's type.
class SingletonBase : public Component {
protected:
    /// Calls back and leaves the splash screen's registry.
    void FinishInit(const Action& callBack);

    /// Joins the splash screen's registry; a second manager of a type destroys itself as well.
    void Register(bool& isCreated);
    static void ReportDuplicates();
    static SceneObject& CreateHolder(const std::type_info& type);
};

/// The base of the persistent managers. A manager that overrides `OnCreate` calls this one first, unless start-up is
/// not to wait for it.
template <class T>
class KOB_JY_Singleton : public SingletonBase {
public:
    /// Finds the one instance, or makes it.
    static T& Instance() {
        State& state = *s_State;
        const std::lock_guard lock(state.lock);
        if (!state.instance) {
            const auto found = Scenes::FindAll<T>();
            if (found.size() > 1) ReportDuplicates();
            state.instance = found.empty() ? &CreateHolder(typeid(T)).template Add<T>() : found.front();
        }
        return *state.instance;
    }

protected:
    void OnCreate() override { Register(s_State->isCreated); }

private:
    struct State {
        Ref<T> instance;
        std::recursive_mutex lock;
        bool isCreated = false;
    };

    static inline AppScoped<State> s_State;
};

}  // namespace hh

#pragma once

#include "engine/scene/Component.h"

namespace hh {

class SplineHelper;

enum class SplinePathType { Default, Upper, Lower };

/// Reports each time that the player takes one path of a fork.
class PathAnalytics : public Component {
public:
    Ref<SplineHelper> m_Spline;
    SplinePathType m_pathType = SplinePathType::Default;

protected:
    void OnEnable() override;

private:
    void SplineFollowerHelper_onSplineSwitched(SplineHelper* spline);
};

}  // namespace hh

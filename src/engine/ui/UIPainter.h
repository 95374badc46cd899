#pragma once

#include "engine/render/UIDrawList.h"
#include "engine/ui/UIFrame.h"

namespace hh {

/// What a graphic draws with. It takes quads in the element's units and applies its frame, masks and groups.
class UIPainter {
public:
    UIPainter(UIDrawList& list, const UIFrame& frame, const Rect& clip, float alpha)
        : m_List(list), m_Frame(frame), m_Clip(clip), m_Alpha(alpha) {}

    /// In the order of a quad's corners.
    static std::array<Vec2, 4> CornersOf(const Rect& rect) {
        return {rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)};
    }

    const Rect& LocalRect() const { return m_Frame.rect; }
    /// In the element's units.
    float PixelSize() const { return 1 / std::min(glm::length(m_Frame.axisX), glm::length(m_Frame.axisY)); }
    float Alpha() const { return m_Alpha; }
    bool IsUpright() const { return m_Frame.axisX.y == 0 && m_Frame.axisY.x == 0; }

    void Add(UIQuad quad) {
        for (Vec2& corner : quad.corners) corner = m_Frame.ToScreen(corner);
        for (Color& color : quad.colors) color.a = Clamp01(color.a) * m_Alpha;
        quad.clip = m_Clip;
        m_List.push_back(quad);
    }

private:
    UIDrawList& m_List;
    UIFrame m_Frame;
    Rect m_Clip;
    float m_Alpha;
};

}  // namespace hh

#pragma once

#include <vector>

#include "engine/render/UIDrawList.h"
#include "engine/render/gl/QuadBuffer.h"

namespace hh::gl {

/// Draws the UI in few calls: a quad joins an earlier batch of its kind unless it overlaps something drawn in between.
class UIPass {
public:
    explicit UIPass(Device& device) : m_Device(device), m_Buffer(device) {}

    void Draw(const UIDrawList& list, const Int2& screenSize);
    /// Sends a picture of the UI to the GPU, if it has not been.
    void Prepare(Texture& picture, const Int2& screenSize);
    /// The driver builds the code that draws a picture for whether each of its sides is a power of two, and the UI's
    /// pictures, decoded in proportion to the screen, may be any size. Draws a quad too small to cover a pixel with a
    /// picture of each such shape, so that no picture shown later waits for that code.
    void DrawEveryWay(const Int2& screenSize);

private:
    struct Style {
        UIQuad::Kind kind = UIQuad::Kind::Picture;
        Texture* texture = nullptr;
        Rect scissor;

        bool operator==(const Style&) const = default;
    };

    struct Member {
        const UIQuad* quad = nullptr;
        Rect area;
    };

    struct Batch {
        Style style;
        Rect area;
        std::vector<Member> members;

        bool Overlaps(const Rect& other) const;
    };

    static std::vector<Batch> Gather(const UIDrawList& list, const Rect& screen);
    void UseStyle(const Style& style, const Mat4& projection, float pictureScale);

    Device& m_Device;
    QuadBuffer m_Buffer;
};

}  // namespace hh::gl

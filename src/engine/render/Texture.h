#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace hh {

class PortraitSubject;

/// RGBA bytes with straight alpha, top row first.
struct Bitmap {
    Int2 size;
    std::vector<std::uint8_t> pixels;
};

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

/// A picture for materials and the UI. One from a file is decoded when it is loaded, to check it, and again when it is
/// first drawn or asked for its pixels; once the GPU has its copy the pixels are let go until asked for again.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// The application's one texture for a ".svg" or ".png" resource. Throws `AssetError` if there is no such file or
    /// it cannot be decoded.
    /// An SVG is drawn at its own width and height.
    static std::shared_ptr<Texture> Load(std::string_view resourcePath);

    /// Has the renderer send it to the GPU, or paint it if it is a portrait, as soon as an opaque screen hides the
    /// scene, so that the frame that first shows it has nothing to prepare. One that dies before then is skipped.
    static void Foresee(const std::shared_ptr<Texture>& texture);
    /// What has been foreseen since the last call.
    static std::vector<std::weak_ptr<Texture>> TakeForeseen();

    explicit Texture(Bitmap bitmap);
    /// One painted by code, which can paint it again and so lets its pixels go once the GPU has them.
    explicit Texture(std::function<Bitmap()> paint);
    /// One that the renderer paints. It has a size but no pixels to read.
    Texture(const Int2& size, std::shared_ptr<PortraitSubject> subject);

    /// Its size in the layout. A drawing's is its own, whatever size it was last decoded at.
    Int2 Size() const { return m_Size; }
    /// A drawing from a file is decoded at `scale` times its own size; any other picture is as it is.
    const Bitmap& Pixels(float scale = 1);
    void SetPixels(Bitmap bitmap);
    /// Frees the pixels of a picture from a file or from code, which `Pixels` makes again; others keep theirs.
    void ReleasePixels();
    bool HoldsPixels() const { return !m_Bitmap.pixels.empty(); }
    /// Changes with every `SetPixels`.
    std::uint32_t Version() const { return m_Version; }
    /// Null unless it is a portrait.
    PortraitSubject* Subject() const { return m_Subject.get(); }

private:
    std::shared_ptr<PortraitSubject> m_Subject;
    std::string m_ResourcePath;  // of one from a file, which can be decoded again
    std::function<Bitmap()> m_Paint;
    Int2 m_Size;
    Bitmap m_Bitmap;
    float m_Scale = 1;  // that the pixels were decoded at
    std::uint32_t m_Version = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A named picture, or part of one, for the UI. An empty one has no texture.
struct Sprite {
    /// The whole of a resource, named after its file: "Icons/Coin.svg" gives "Coin".
    static Sprite Load(std::string_view resourcePath);

    std::string name;
    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}};  // y up
    /// The margins that a sliced image does not stretch, in texture pixels: left, bottom, right, top.
    Vec4 border;
};

}  // namespace hh

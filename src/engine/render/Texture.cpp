#include "engine/render/Texture.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include <SDL_image.h>

#include "engine/core/AppScoped.h"
#include "engine/core/Errors.h"
#include "engine/core/Resources.h"
#include "engine/render/NamedCache.h"
#include "engine/render/SdlBitmap.h"

namespace hh {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A number of pixels, as a drawing's own width or height gives it: "256" or "256px".
std::optional<float> Length(std::string_view text) {
    if (text.ends_with("px")) text.remove_suffix(2);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0) || !std::isfinite(value)) return {};
    return value;
}

/// The size that the decoder gives a drawing at its own scale, if its first tag states it in pixels.
std::optional<Int2> StatedSize(std::string_view drawing) {
    const auto start = drawing.find("<svg");
    if (start == std::string_view::npos) return {};
    const std::string_view tag = drawing.substr(start, drawing.find('>', start) - start);
    const auto attribute = [&](std::string_view name) -> std::optional<float> {
        for (auto at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
            const std::string_view rest = tag.substr(at + name.size());
            if (!std::isspace(static_cast<unsigned char>(tag[at - 1])) || !rest.starts_with("=\"")) continue;
            return Length(rest.substr(2, rest.find('"', 2) - 2));
        }
        return {};
    };
    const auto width = attribute("width"), height = attribute("height");
    if (!width || !height) return {};
    return Int2(static_cast<int>(std::ceil(*width)), static_cast<int>(std::ceil(*height)));
}

/// Reads, checks and decodes the file, a drawing at `drawnSize` if one is given. With `sizeOnly` the pixels are not
/// kept, and a drawing that states its size is still parsed and drawn, to refuse what cannot be, but at a single pixel.
Bitmap Decode(const std::string& path, bool sizeOnly = false, std::optional<Int2> drawnSize = {}) {
    const std::string bytes = Resources::Read(path);
    if (bytes.empty()) throw AssetError(path, "is empty");
    // The decoder draws what it can of a cut drawing, without a word.
    const std::string_view drawing(bytes.data(), bytes.find_last_not_of(" \t\r\n") + 1);
    if (path.ends_with(".svg") && !drawing.ends_with("</svg>")) throw AssetError(path, "is cut short: it lacks </svg>");
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool isDrawing = IMG_isSVG(stream) != 0;
    const std::optional<Int2> stated = sizeOnly && isDrawing ? StatedSize(drawing) : std::nullopt;
    if (stated) drawnSize = Int2(1);
    const Surface surface(
        isDrawing && drawnSize ? IMG_LoadSizedSVG_RW(stream, drawnSize->x, drawnSize->y) : IMG_Load_RW(stream, 0),
        SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!surface) throw AssetError(path, IMG_GetError());
    if (stated) return {*stated, {}};
    if (sizeOnly) return {{surface->w, surface->h}, {}};
    return ToBitmap(surface.get());
}

}  // namespace

Bitmap ToBitmap(SDL_Surface* surface) {
    const Surface rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return {};
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    Bitmap bitmap{{rgba->w, rgba->h}, std::vector<std::uint8_t>(rowBytes * rgba->h)};
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (std::ptrdiff_t y = 0; y < rgba->h; ++y) {
        std::memcpy(bitmap.pixels.data() + y * rowBytes, source + y * rgba->pitch, rowBytes);
    }
    return bitmap;
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    // SDL only reads the pixels, though it asks for writable ones.
    auto* pixels = const_cast<std::uint8_t*>(bitmap.pixels.data());
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.size.x, bitmap.size.y, 32,
                                                             bitmap.size.x * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

TexturePtr Texture::Load(std::string_view resourcePath) {
    static AppScoped<NamedCache<Texture>> textures;
    return textures->Get(resourcePath, [&] {
        if (!Resources::Find(resourcePath)) throw AssetError(resourcePath, "no such picture");
        // Checked now, so that a damaged picture stops the game where it is named rather than when it is first drawn,
        // but only its size is kept: a run without drawing holds no pixels, and drawing decodes it again.
        auto texture = std::make_shared<Texture>(Decode(std::string(resourcePath), true));
        texture->m_ResourcePath = resourcePath;
        return texture;
    });
}

namespace {

AppScoped<std::vector<std::weak_ptr<Texture>>> foreseen;

}  // namespace

void Texture::Foresee(const TexturePtr& texture) {
    if (texture) foreseen->push_back(texture);
}

std::vector<std::weak_ptr<Texture>> Texture::TakeForeseen() { return std::exchange(*foreseen, {}); }

Texture::Texture(Bitmap bitmap) : m_Size(bitmap.size), m_Bitmap(std::move(bitmap)) {}

Texture::Texture(std::function<Bitmap()> paint) : Texture(paint()) { m_Paint = std::move(paint); }

Texture::Texture(const Int2& size, std::shared_ptr<PortraitSubject> subject)
    : m_Subject(std::move(subject)), m_Size(size), m_Bitmap{size, {}} {}

const Bitmap& Texture::Pixels(float scale) {
    if (m_Paint && m_Bitmap.pixels.empty()) m_Bitmap = m_Paint();
    if (m_ResourcePath.empty() || (!m_Bitmap.pixels.empty() && scale == m_Scale)) return m_Bitmap;
    const Int2 drawnSize = glm::max(Int2(glm::ceil(Vec2(m_Size) * scale)), Int2(1));
    m_Bitmap = Decode(m_ResourcePath, false, scale == 1 ? std::nullopt : std::optional(drawnSize));
    m_Scale = scale;
    return m_Bitmap;
}

void Texture::ReleasePixels() {
    if (!m_ResourcePath.empty() || m_Paint) std::vector<std::uint8_t>().swap(m_Bitmap.pixels);
}

void Texture::SetPixels(Bitmap bitmap) {
    m_ResourcePath.clear();
    m_Paint = nullptr;
    m_Size = bitmap.size;
    m_Scale = 1;
    m_Bitmap = std::move(bitmap);
    ++m_Version;
}

Sprite Sprite::Load(std::string_view resourcePath) {
    return {.name = std::filesystem::path(resourcePath).stem().string(), .texture = Texture::Load(resourcePath)};
}

}  // namespace hh

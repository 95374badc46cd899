#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace hh {

/// Plays a short, silent clip into a texture, over and over, on unscaled time. Every frame of the clip is in memory
/// from the end of its decoding until the player is disabled, so keep clips small.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// The resource path of a GIF.
    std::string clip;

    /// Throws `AssetError` unless the resource is a whole GIF, without decoding it.
    static void CheckClip(std::string_view resourcePath);

    /// Starts decoding the clip on a thread of its own, since a whole clip takes several frames.
    void Prepare();
    /// Whether the clip is decoded. Throws `AssetError` for one that cannot be.
    bool IsPrepared();
    /// Does nothing unless it is prepared.
    void Play() { m_IsPlaying = IsPrepared(); }
    /// Null unless it is prepared.
    const TexturePtr& GetTexture() const { return m_Texture; }

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    struct Frames;
    struct Decoding;

    /// Shared with the thread that decodes, which lets go of the frames itself if the player stopped waiting.
    std::shared_ptr<Decoding> m_Decoding;
    std::unique_ptr<Frames> m_Frames;
    TexturePtr m_Texture;
    int m_Frame = 0;
    float m_FrameAge = 0;
    bool m_IsPlaying = false;
};

}  // namespace hh

/*
 * Plays an animated clip into one texture. `Prepare` reads the file and hands its decoding to a
 * detached thread; `IsPrepared` must then be polled, as it is what takes the frames over and makes
 * the texture. `OnUpdate` steps through them by unscaled time, and `OnDisable` drops everything, a
 * decoding still under way included. The thread and the player share only a `Decoding`, whose
 * fields are touched under its mutex.
 */
#include "engine/render/VideoPlayer.h"

#include <exception>
#include <mutex>
#include <thread>

#include <SDL_image.h>

#include "engine/core/Errors.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/SdlBitmap.h"

namespace hh {
namespace {

// Shorter delays are raised to this, so that frames with a delay of 0 cannot keep the loop in
// `OnUpdate` from ending.
constexpr int kShortestFrameMs = 20;

}  // namespace

struct VideoPlayer::Frames {
    std::unique_ptr<IMG_Animation, decltype(&IMG_FreeAnimation)> animation{nullptr, IMG_FreeAnimation};

    float SecondsOf(int frame) const {
        return static_cast<float>(std::max(animation->delays[frame], kShortestFrameMs)) / 1000;
    }
};

void VideoPlayer::CheckClip(std::string_view resourcePath) {
    const std::string bytes = Resources::Read(resourcePath);
    // A GIF opens with its signature and closes with its trailer byte, so a cut file lacks the last.
    if (!bytes.starts_with("GIF87a") && !bytes.starts_with("GIF89a")) throw AssetError(resourcePath, "is not a GIF");
    if (!bytes.ends_with(';')) throw AssetError(resourcePath, "is cut short");
}

struct VideoPlayer::Decoding {
    std::mutex mutex;
    bool done = false;
    bool abandoned = false;
    std::unique_ptr<Frames> frames;
    std::exception_ptr error;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() {
    if (m_Frames || m_Decoding) return;
    m_Decoding = std::make_shared<Decoding>();
    // The file is read here; only the decoding, which touches nothing else, is left to the thread.
    std::thread([decoding = m_Decoding, clip = clip, bytes = Resources::TryRead(clip).value_or("")] {
        auto frames = std::make_unique<Frames>();
        std::exception_ptr error;
        try {
            // The stream reads `bytes` in place, so the closure has to own them for as long as it
            // decodes.
            SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
            frames->animation.reset(IMG_LoadAnimation_RW(stream, 1));
            if (!frames->animation || frames->animation->count < 1) {
                throw AssetError(clip, "the clip is missing or damaged");
            }
        } catch (...) {
            // An exception that left the thread's function would end the program, so it is kept
            // for `IsPrepared` to throw.
            error = std::current_exception();
        }
        const std::scoped_lock lock(decoding->mutex);
        decoding->done = true;
        if (decoding->abandoned) return;
        decoding->frames = std::move(frames);
        decoding->error = error;
    }).detach();
}

bool VideoPlayer::IsPrepared() {
    if (m_Frames || !m_Decoding) return m_Frames != nullptr;
    std::exception_ptr error;
    {
        // The lock has to end before `m_Decoding.reset()`, which may destroy the mutex.
        const std::scoped_lock lock(m_Decoding->mutex);
        if (!m_Decoding->done) return false;
        error = m_Decoding->error;
        m_Frames = std::move(m_Decoding->frames);
    }
    m_Decoding.reset();
    if (error) std::rethrow_exception(error);
    m_Frame = 0;
    m_FrameAge = 0;
    m_Texture = std::make_shared<Texture>(ToBitmap(m_Frames->animation->frames[0]));
    return true;
}

void VideoPlayer::OnUpdate() {
    if (!m_IsPlaying) return;
    m_FrameAge += Time::UnscaledDelta();
    const int shown = m_Frame;
    // With 100 ms frames, an age of 0.25 s moves two frames on and carries 0.05 s over; only the
    // frame it stops at is copied to the texture.
    while (m_FrameAge >= m_Frames->SecondsOf(m_Frame)) {
        m_FrameAge -= m_Frames->SecondsOf(m_Frame);
        m_Frame = (m_Frame + 1) % m_Frames->animation->count;
    }
    if (m_Frame != shown) m_Texture->SetPixels(ToBitmap(m_Frames->animation->frames[m_Frame]));
}

void VideoPlayer::OnDisable() {
    m_IsPlaying = false;
    if (m_Decoding) {
        const std::scoped_lock lock(m_Decoding->mutex);
        // A thread that is still decoding cannot be stopped; it sees this once it finishes and
        // frees its frames itself.
        m_Decoding->abandoned = true;
    }
    m_Decoding.reset();
    m_Frames.reset();
    m_Texture.reset();
}

}  // namespace hh

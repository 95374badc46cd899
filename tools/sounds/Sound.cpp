/*
 * Builds a clip by adding tones and filtered noise into one buffer of samples, then writes it as a
 * WAV file. Each Add sums onto what is there, so layers may overlap, and a layer is cut off at the
 * clip's end. Levels are relative until ToWav fades the end and scales the whole to the wanted
 * peak.
 */
#include "Sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/audio/Mixer.h"

namespace hh::sounds {
namespace {

constexpr double kRate = Mixer::kSampleRate;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestPartialHertz = 11000;
constexpr double kFadeOutShare = 0.25;

std::size_t SampleAt(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

// Twelve semitones double the frequency: note 69 gives 440 and note 81 gives 880.
double Hertz(double note) { return 440 * std::exp2((note - 69) / 12); }

/// From 0 to 1 without a corner at either end.
double Ramp(double t) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(t, 0.0, 1.0)); }

/// A state-variable filter, which stays stable while its frequency moves.
class BandPass {
public:
    // The two members carry the filter's state from sample to sample, so each stream needs its own
    // filter. Dividing by the resonance keeps the gain at the centre frequency at 1, however
    // narrow the band.
    double Step(double input, double hertz, double resonance) {
        const double g = std::tan(std::numbers::pi * hertz / kRate);
        const double band = (m_Band + g * (input - m_Low)) / (1 + g * (g + 1 / resonance));
        m_Band = 2 * band - m_Band;
        m_Low += 2 * g * band;
        return band / resonance;
    }

private:
    double m_Band = 0;
    double m_Low = 0;
};

// Lowest byte first, as WAV requires. A negative sample works too: -2 becomes FE FF, its 16-bit
// two's complement.
void Append(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::string WavHeader(std::uint32_t dataSize) {
    std::string bytes = "RIFF";
    // The size leaves out the first 8 bytes of the 44-byte header.
    Append(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    Append(bytes, 16, 4);
    Append(bytes, 1, 2);  // PCM
    Append(bytes, 1, 2);  // channels
    Append(bytes, Mixer::kSampleRate, 4);
    Append(bytes, Mixer::kSampleRate * 2, 4);  // bytes a second
    Append(bytes, 2, 2);                       // bytes a sample
    Append(bytes, 16, 2);                      // bits a sample
    bytes += "data";
    Append(bytes, dataSize, 4);
    return bytes;
}

}  // namespace

Sound::Sound(double seconds) : m_Samples(SampleAt(seconds)) {}

void Sound::Add(const Tone& tone) {
    const std::size_t first = SampleAt(tone.start);
    for (const Partial& partial : tone.timbre) {
        // Judged by the note without its bend. For note 100, about 2637 Hz, a partial at ratio 5
        // would lie near 13185 Hz and is left out.
        if (Hertz(tone.note) * partial.ratio > kHighestPartialHertz) continue;
        double phase = 0;
        for (std::size_t i = first; i < m_Samples.size(); ++i) {
            const double t = static_cast<double>(i - first) / kRate;
            const double level = Ramp(t / tone.attack) * std::exp(-t / (tone.decay * partial.decay));
            m_Samples[i] += tone.gain * partial.gain * level * std::sin(phase);
            // The phase is summed step by step because the pitch moves; working it out from the
            // time alone would distort the slide.
            phase += kTurn * partial.ratio * Hertz(tone.note + tone.bend * std::exp(-t / tone.bendDecay)) / kRate;
        }
    }
}

void Sound::Add(const Noise& noise) {
    const std::size_t first = SampleAt(noise.start);
    const std::size_t end = std::min(m_Samples.size(), SampleAt(noise.start + noise.length));
    std::array<BandPass, 2> filters;  // one alone lets too much hiss through
    for (std::size_t i = first; i < end; ++i) {
        const double t = static_cast<double>(i - first) / kRate;
        // Slides by equal ratios in equal times, as the ear hears pitch: from 900 to 4000 Hz the
        // halfway point is about 1897.
        const double hertz = noise.fromHertz * std::pow(noise.toHertz / noise.fromHertz, t / noise.length);
        // Draws from the clip's generator, so changing the order of noise layers changes the
        // samples.
        double sample = Between(-1, 1);
        for (BandPass& filter : filters) sample = filter.Step(sample, hertz, noise.resonance);
        // Starts to fall as soon as the attack is over and reaches 0 at the full length, which
        // must therefore be longer than the attack. Squaring makes the fall quicker: halfway, 0.5
        // becomes 0.25.
        const double release = Ramp((noise.length - t) / (noise.length - noise.attack));
        m_Samples[i] += noise.gain * Ramp(t / noise.attack) * release * release * sample;
    }
}

std::string Sound::ToWav(double peakDecibels) const {
    std::vector<double> samples = m_Samples;
    const auto count = static_cast<double>(samples.size());
    double peak = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The last quarter fades and the final sample is exactly 0, so the clip does not end in a
        // click.
        samples[i] *= Ramp((count - 1 - static_cast<double>(i)) / (count * kFadeOutShare));
        peak = std::max(peak, std::abs(samples[i]));
    }

    // The peak is taken after the fade, and the clip must not be silent, since this divides by it.
    // At -6 decibels the loudest sample lands near 16422, about half of full scale.
    const double scale = INT16_MAX * std::pow(10, peakDecibels / 20) / peak;
    std::string bytes = WavHeader(static_cast<std::uint32_t>(samples.size() * 2));
    for (const double sample : samples) Append(bytes, static_cast<std::uint32_t>(std::lround(sample * scale)), 2);
    return bytes;
}

}  // namespace hh::sounds

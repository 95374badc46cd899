#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace hh::sounds {

/// One sine of a timbre, relative to the note's own pitch, level and decay.
struct Partial {
    double ratio = 1;
    double gain = 1;
    double decay = 1;
};

/// Times are seconds. A decay is the time in which the level falls to about a third.
struct Tone {
    std::span<const Partial> timbre;
    double note = 69;  // MIDI: 60 is middle C
    double start = 0;
    double decay = 0.1;
    double gain = 1;
    double attack = 0.003;
    double bend = 0;  // semitones from the note at which it begins
    double bendDecay = 0.02;
};

/// Noise through a band that slides from one frequency to another. It swells during `attack` and dies by `length`.
struct Noise {
    double fromHertz = 1000;
    double toHertz = 1000;
    double start = 0;
    double length = 0.1;
    double gain = 1;
    double attack = 0.003;
    double resonance = 1.5;
};

/// A mono clip that layers are added to. The same layers always give the same bytes.
class Sound {
public:
    explicit Sound(double seconds);

    void Add(const Tone& tone);
    void Add(const Noise& noise);
    /// From the clip's own generator.
    double Between(float min, float max) { return m_Random.RangeF(min, max); }

    /// A 16-bit WAV file that fades to silence and whose loudest sample is at `peakDecibels`.
    std::string ToWav(double peakDecibels) const;

private:
    std::vector<double> m_Samples;
    Random m_Random{1};
};

}  // namespace hh::sounds

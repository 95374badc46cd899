// Synthesises the game's sounds. Every note is from the pentatonic scale of C major, so any of them may sound together.

#include <array>
#include <filesystem>
#include <initializer_list>

#include <CLI/CLI.hpp>

#include "Sound.h"
#include "engine/storage/Files.h"

namespace hh::sounds {
namespace {

// MIDI numbers.
constexpr double kC3 = 48, kG3 = 55;
constexpr double kC4 = 60, kG4 = 67;
constexpr double kC5 = 72, kD5 = 74, kE5 = 76, kG5 = 79, kA5 = 81;
constexpr double kC6 = 84, kD6 = 86, kE6 = 88, kG6 = 91, kA6 = 93;
constexpr double kC7 = 96, kD7 = 98, kE7 = 100;

// In each entry come the ratio, gain and decay. Higher partials die sooner, so a note starts
// bright and grows mellow.
constexpr std::array<Partial, 3> kWood{{{1, 1, 1}, {2, 0.18, 0.6}, {4, 0.12, 0.3}}};
constexpr std::array<Partial, 4> kBell{{{1, 1, 1}, {2, 0.3, 0.6}, {3, 0.1, 0.35}, {5, 0.04, 0.15}}};
// The upper partials are stronger and last longer than in the other two timbres, which gives a
// fuller, buzzier tone.
constexpr std::array<Partial, 4> kReed{{{1, 1, 1}, {2, 0.45, 0.9}, {3, 0.35, 0.7}, {4, 0.12, 0.5}}};

/// Plays `notes` one after another, `gap` seconds apart, in the manner of `first`.
void Run(Sound& sound, Tone first, double gap, std::initializer_list<double> notes) {
    // The tone is the function's own copy, so moving its start does not affect the caller. The
    // note given in it is overwritten.
    for (const double note : notes) {
        first.note = note;
        sound.Add(first);
        first.start += gap;
    }
}

/// Over in a thirtieth of a second, so that fast stacking is a patter of whole sounds rather than a buzz of cut ones.
Sound Stack() {
    Sound sound(0.06);
    // With this decay the level is down to a twentieth after 0.033 seconds, before the closing
    // fade sets in at 0.045.
    sound.Add({.timbre = kWood, .note = kC5, .decay = 0.011, .attack = 0.002, .bend = -4, .bendDecay = 0.005});
    return sound;
}

Sound LargeStack() {
    Sound sound(0.25);
    // A gap of 0 sounds the three notes together as a chord, each sliding up from three semitones
    // below.
    Run(sound, {.timbre = kWood, .decay = 0.05, .bend = -3, .bendDecay = 0.008}, 0, {kC4, kG4, kE5});
    return sound;
}

/// The next piece cuts this off, so most of it comes early.
Sound Gate() {
    Sound sound(0.5);
    Run(sound, {.timbre = kBell, .decay = 0.09}, 0.03, {kG5, kC6, kE6, kG6});
    // A rising rush of noise under the bells, which swells over the first 0.05 seconds.
    sound.Add(Noise{.fromHertz = 900, .toHertz = 4000, .length = 0.25, .gain = 2, .attack = 0.05});
    return sound;
}

Sound Combo(std::initializer_list<double> notes) {
    Sound sound(0.7);
    // The same spacing whatever the number of notes, so a longer list makes a longer run: five
    // notes begin over 0.24 seconds.
    Run(sound, {.timbre = kBell, .decay = 0.12}, 0.06, notes);
    return sound;
}

Sound Error() {
    Sound sound(0.28);
    // Two falling notes, each of which also sinks into place from two semitones above.
    Run(sound, {.timbre = kReed, .decay = 0.045, .attack = 0.005, .bend = 2}, 0.08, {kC4, kG3});
    return sound;
}

Sound Click() {
    Sound sound(0.09);
    // Starts seven semitones low, at C5, and snaps up to G5.
    sound.Add({.timbre = kWood, .note = kG5, .decay = 0.016, .attack = 0.002, .bend = -7, .bendDecay = 0.007});
    return sound;
}

Sound Gem() {
    Sound sound(0.3);
    sound.Add({.timbre = kBell, .note = kE6, .decay = 0.025, .gain = 0.7});
    // Comes in while the first note is still fading, and is louder and longer, so the ear settles
    // on the higher one.
    sound.Add({.timbre = kBell, .note = kA6, .start = 0.04, .decay = 0.06});
    return sound;
}

/// Played at three pitches at once, so its tinkles are too short to clash.
Sound GemBurst() {
    Sound sound(0.55);
    // The bend of 9 makes this drop from A4 to C4, a low thump under the tinkles.
    sound.Add({.timbre = kWood, .note = kC4, .decay = 0.03, .gain = 1.2, .bend = 9});
    sound.Add(Noise{.fromHertz = 4500, .toHertz = 1800, .length = 0.35, .gain = 2});
    // Each note has faded to about a tenth when the next begins 0.04 seconds later.
    Run(sound, {.timbre = kBell, .start = 0.02, .decay = 0.018, .gain = 0.45}, 0.04,
        {kE7, kA6, kD7, kG6, kC7, kE6, kA6, kD6});
    return sound;
}

Sound Welcome() {
    Sound sound(0.9);
    Run(sound, {.timbre = kWood, .decay = 0.08}, 0.085, {kC5, kE5, kG5});
    // Starts at 0.255, three gaps of 0.085 in, just where a fourth wooden note would fall. The
    // tiny gap makes the four bells a quickly strummed chord.
    Run(sound, {.timbre = kBell, .start = 0.255, .decay = 0.17, .gain = 0.5}, 0.006, {kC5, kG5, kC6, kE6});
    return sound;
}

Sound Letter() {
    Sound sound(0.6);
    Run(sound, {.timbre = kBell, .decay = 0.1, .bend = -2}, 0.045, {kD5, kA5, kD6, kE6, kA6});
    return sound;
}

Sound BridgeTile() {
    Sound sound(0.12);
    // Falls from C5 to G4, the opposite direction to the click.
    sound.Add({.timbre = kWood, .note = kG4, .decay = 0.022, .bend = 5, .bendDecay = 0.008});
    return sound;
}

Sound Till() {
    Sound sound(0.8);
    // Two short bursts of noise make a double clack before the bells ring.
    for (const double start : {0.0, 0.05}) {
        sound.Add(Noise{.fromHertz = 3200, .toHertz = 2400, .start = start, .length = 0.06, .gain = 4});
    }
    sound.Add({.timbre = kBell, .note = kG6, .start = 0.05, .decay = 0.04, .gain = 0.6});
    // The notes are 4 milliseconds apart, close enough to be heard as one chord with a slightly
    // softened start.
    Run(sound, {.timbre = kBell, .start = 0.12, .decay = 0.16, .gain = 0.6}, 0.004, {kC6, kG6, kC7});
    return sound;
}

Sound Thud() {
    Sound sound(0.24);
    // Falls a whole octave, from C4 to C3, which gives the blow its weight.
    sound.Add({.timbre = kReed, .note = kC3, .decay = 0.045, .bend = 12, .bendDecay = 0.015});
    sound.Add(Noise{.fromHertz = 900, .toHertz = 400, .length = 0.05, .gain = 3});
    return sound;
}

Sound WordComplete() {
    Sound sound(1.4);
    Run(sound, {.timbre = kBell, .decay = 0.09}, 0.075, {kC5, kD5, kE5, kG5, kA5});
    // The last note of the run begins at 0.3, so this closing chord follows after a short breath
    // and rings longer.
    Run(sound, {.timbre = kBell, .start = 0.4, .decay = 0.28, .gain = 0.55}, 0.015, {kC4, kC5, kG5, kC6, kE6});
    return sound;
}

/// A fanfare over applause.
Sound Cheer() {
    constexpr int kClaps = 170;
    Sound sound(1.9);
    for (int clap = 0; clap < kClaps; ++clap) {
        // The claps take their times, pitches and levels from the same generator as their noise,
        // so adding or moving a draw changes all the claps after it.
        const double start = sound.Between(0.05f, 1.8f);
        const double hertz = sound.Between(900, 2400);
        // The factor of 2 minus the start makes the applause die down, from about 1.95 for the
        // earliest claps to 0.2 for the latest.
        sound.Add(Noise{hertz, hertz, start, 0.04, sound.Between(1, 2) * (2 - start), 0.002});
    }
    Run(sound, {.timbre = kReed, .decay = 0.07, .gain = 0.6, .attack = 0.012}, 0.11, {kG4, kC5, kE5});
    // Held chord that takes over at 0.33, where the next note of the run would come.
    Run(sound, {.timbre = kReed, .start = 0.33, .decay = 0.35, .gain = 0.35, .attack = 0.02}, 0.01,
        {kC4, kE5, kG5, kC6});
    return sound;
}

Sound Whoosh() {
    Sound sound(0.55);
    // Swells for 0.2 seconds while the band climbs through a tenfold range, then dies away over
    // the rest of the clip.
    sound.Add(Noise{.fromHertz = 300, .toHertz = 3000, .length = 0.55, .attack = 0.2, .resonance = 2});
    return sound;
}

bool WriteAll(const std::filesystem::path& folder) {
    struct Clip {
        std::string name;
        Sound sound;
        double peakDecibels;  // allows for the volume at which the game plays it, and for how many overlap
    };
    const std::initializer_list<Clip> clips{
        {"BlockStop2", Stack(), -12},
        {"ChaChing", Till(), -9},
        {"cheer", Cheer(), -2},
        {"ColorChange", BridgeTile(), -7},
        {"combo1", Gate(), -4},
        {"combo2", Combo({kC5, kE5, kG5}), -5},
        {"combo3", Combo({kE5, kG5, kA5, kC6}), -5},
        {"combo4", Combo({kG5, kA5, kC6, kE6, kG6}), -5},
        {"combo5", LargeStack(), -1.5},
        {"GemExplode", GemBurst(), -15},
        {"GemPickup", Gem(), -14},
        {"LetterPickup", Letter(), -2},
        {"Thud", Thud(), -7},
        {"UIClick", Click(), -11},
        {"UIError", Error(), -9},
        {"Welcome", Welcome(), -5},
        {"Whoosh", Whoosh(), -10},
        {"WordComplete", WordComplete(), -3},
    };
    // Stops at the first file that fails, so the clips after it in the list are not written.
    return std::ranges::all_of(clips, [&](const Clip& clip) {
        return Files::Replace(folder / (clip.name + ".wav"), clip.sound.ToWav(clip.peakDecibels));
    });
}

}  // namespace
}  // namespace hh::sounds

int main(int argc, char** argv) {
    CLI::App options("Synthesises the game's sounds");
    std::string folder;
    options.add_option("folder", folder, "Where to write them, normally assets/Audio")->required();
    // On a bad command line, or when help is asked for, this returns from main before anything is
    // written.
    CLI11_PARSE(options, argc, argv);
    return hh::sounds::WriteAll(folder) ? 0 : 1;
}

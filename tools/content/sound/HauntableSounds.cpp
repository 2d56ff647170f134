/*
 * Makes a sound effect out of the words in its name. hauntableSound hashes the name into a seed,
 * make picks a recipe by searching for words, and the recipes combine a few building blocks:
 * struck bodies, filtered noise, gliding tones and repeated or scattered hits. All randomness
 * comes from the seed, so a name keeps its sound. The echo, the closing fade and the levelling are
 * applied to every recipe in one place at the end.
 */
#include "content/sound/HauntableSounds.h"

#include "content/sound/Envelope.h"
#include "content/sound/Filters.h"
#include "content/sound/Random.h"
#include "content/sound/Synth.h"

#include <cmath>
#include <functional>

namespace content::sound {

namespace {

// The hash is written out because std::hash may differ between libraries, which would change the
// sounds. Reading bytes as unsigned keeps it independent of whether char is signed.
uint64_t seedOf(const std::string& s) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : s)
        h = (h ^ c) * 1099511628211ULL;
    return h;
}

// A plain, case-sensitive substring search: a word also matches inside a longer one, so CREAK
// finds CREAKY.
bool has(const std::string& name, const char* word) {
    return name.find(word) != std::string::npos;
}

Pcm shaped(Pcm p, Envelope e) {
    e.apply(p);
    return p;
}

// A struck body: a few inharmonic partials dying away, over a click of noise.
Pcm strike(double f, double decay, std::initializer_list<double> partials, uint64_t seed,
           double noiseCut = 3000) {
    Pcm out = Pcm::silence(decay + 0.05);
    int i = 0;
    for (double ratio : partials) {
        Tone t;
        t.frequency = f * ratio;
        t.seconds = decay + 0.05;
        // i goes up here, so the envelope below sees a count one higher. The first partial gets
        // amplitude 0.5 and decay / 1.4, the second 0.25 and decay / 1.8: higher partials are
        // quieter and die sooner.
        t.amplitude = 0.5 / (1 + i++);
        out.mix(shaped(tone(t), Envelope::pluck(0.002, decay / (1 + i * 0.4))));
    }
    Pcm click = noise(0.03, 0.6, seed);
    lowPass(click, noiseCut);
    out.mix(shaped(std::move(click), Envelope::pluck(0.001, 0.03)));
    return out;
}

Pcm knock(uint64_t seed, double f = 180) {
    return strike(f, 0.12, {1, 2.3, 3.9}, seed, 1800);
}

Pcm clank(uint64_t seed, double f = 420) {
    return strike(f, 0.35, {1, 2.76, 5.4, 8.9}, seed, 6000);
}

Pcm glass(uint64_t seed, double f = 1800) {
    return strike(f, 0.5, {1, 2.32, 4.25, 6.63}, seed, 9000);
}

// The partial at 0.5 sounds an octave below f. The fixed seed gives every bell the same click.
Pcm bell(double f, double decay = 1.6) {
    return strike(f, decay, {0.5, 1, 1.19, 1.5, 2, 2.74}, 7, 4000);
}

// A rough, pitched friction: a saw gliding through a narrow band.
Pcm creak(double from, double to, double seconds, uint64_t seed) {
    Tone t{Wave::Saw, from, to, seconds, 0.5, 0.5, 23, 0.8, seed};
    Pcm p = tone(t);
    // The band starts and ends at three times the saw's pitch, so it follows the tone: a creak
    // from 300 to 180 is filtered from 900 to 540.
    bandPass(p, from * 3, to * 3, 4);
    Pcm grit = noise(seconds, 0.3, seed, NoiseColour::Pink);
    bandPass(grit, 900, 600, 2);
    p.mix(grit);
    return shaped(std::move(p), Envelope::adsr(0.03, 0.1, 0.8, 0.15, seconds));
}

Pcm whoosh(double seconds, double from, double to, uint64_t seed) {
    Pcm p = noise(seconds, 0.8, seed, NoiseColour::Pink);
    bandPass(p, from, to, 1.5);
    // The swell peaks at 40 per cent of the length, 0.32 s into a whoosh of 0.8 s, while the band
    // goes on gliding to the end.
    return shaped(std::move(p), Envelope{{0, 0}, {seconds * 0.4, 1}, {seconds, 0}});
}

Pcm melody(std::initializer_list<double> notes, double step, Wave wave, double decay, double amp = 0.45) {
    Pcm out;
    double at = 0;
    for (double f : notes) {
        // Each note outlasts its step by decay, so it rings on under the following ones. With step
        // 0.11 and decay 0.4 a note lasts 0.51 s.
        Tone t{wave, f, 0, step + decay, amp};
        out.mix(shaped(tone(t), Envelope::pluck(0.005, step + decay)), at);
        at += step;
    }
    return out;
}

Pcm buzz(double f, double seconds, double wobble, uint64_t seed) {
    Tone t{Wave::Square, f, 0, seconds, 0.35, 0.3, wobble, 1.5, seed};
    Pcm p = tone(t);
    lowPass(p, 2500);
    return shaped(std::move(p), Envelope::adsr(0.02, 0.1, 0.8, 0.2, seconds));
}

Pcm voice(double from, double to, double seconds, double formant, uint64_t seed) {
    Tone t{Wave::Saw, from, to, seconds, 0.5, 0.5, 5.5, 0.6, seed};
    Pcm p = tone(t);
    // The copy must be taken before the first filter, which works in place; both resonances are
    // then cut from the same raw saw.
    Pcm a = p;
    bandPass(p, formant, formant * 0.9, 5);
    bandPass(a, formant * 2.6, formant * 2.4, 6);
    p.mix(a, 0, 0.6);
    return shaped(std::move(p), Envelope::adsr(0.05, 0.1, 0.8, 0.25, seconds));
}

// gap runs from start to start, not from end to start, so a gap shorter than the sound overlaps
// it. Three times at growth 0.8 gives levels 1, 0.8 and 0.64.
Pcm repeat(const Pcm& one, int times, double gap, double growth = 1) {
    Pcm out;
    double at = 0, g = 1;
    for (int i = 0; i < times; ++i) {
        out.mix(one, at, g);
        at += gap;
        g *= growth;
    }
    return out;
}

// Hits get consecutive seeds, which the callers' lambdas also turn into pitches. span bounds where
// hits start, not where they stop ringing.
Pcm rattle(std::function<Pcm(uint64_t)> hit, int count, double span, uint64_t seed) {
    Random r(seed);
    Pcm out;
    for (int i = 0; i < count; ++i)
        out.mix(hit(seed + i), r.unit() * span, 0.5 + 0.5 * r.unit());
    return out;
}

// The first matching test wins, so the order of the tests is part of the result. SQUEAKY DOOR, for
// instance, stops at the hinge test as a creak from 300 to 900 and does not reach the door test.
// Put a new, narrower test above the broader ones that would catch its names.
Pcm make(const std::string& n, uint64_t s) {
    // Only the water recipe draws from r; the others pass s on to their building blocks.
    Random r(s);
    if (has(n, "WHEEL SQUEAK RUMBLE")) {
        // Expects a name ending in a digit counted from 1: 1 gives 700, 2 gives 880. The match
        // above guarantees that the name isn't empty.
        double f = 700 + (n.back() - '1') * 180;
        Pcm p = creak(f, f * 1.2, 0.9, s);
        Pcm rumble = noise(0.9, 0.6, s, NoiseColour::Brown);
        lowPass(rumble, 220);
        p.mix(shaped(std::move(rumble), Envelope::adsr(0.05, 0.1, 0.9, 0.2, 0.9)));
        return p;
    }
    // Consecutive seeds step k % 5 through its values, so nine hits cover all five pitches from
    // 380 to 620.
    if (has(n, "METAL RATTLE") || has(n, "CLANKY METAL"))
        return rattle([](uint64_t k) { return clank(k, 380 + k % 5 * 60); }, 9, 0.6, s);
    if (has(n, "WOODEN CLACK") || has(n, "CUTE WOODEN"))
        return rattle([](uint64_t k) { return knock(k, 260 + k % 4 * 40); }, 8, 0.5, s);
    if (has(n, "CUTE BONES") || has(n, "BONE SNAP"))
        return rattle([](uint64_t k) { return knock(k, 700 + k % 3 * 150); }, 10, 0.55, s);
    if (has(n, "GLASS RATTLE") || has(n, "COINS"))
        return rattle([](uint64_t k) { return glass(k, 1900 + k % 4 * 300); }, 10, 0.6, s);
    if (has(n, "GLASS CLINK")) return repeat(glass(s), 2, 0.12, 0.6);
    if (has(n, "SMASH") || has(n, "CRACK")) {
        Pcm p = noise(0.6, 0.9, s);
        // The cutoff falls during the burst, letting lower noise in as it fades; the shards start
        // 0.05 s later.
        highPass(p, 1500, 600);
        p = shaped(std::move(p), Envelope::pluck(0.002, 0.5));
        p.mix(rattle([](uint64_t k) { return glass(k, 2200 + k % 5 * 350); }, 8, 0.5, s), 0.05, 0.6);
        return p;
    }
    if (has(n, "BELL") || has(n, "GONG")) return bell(has(n, "RING") ? 660 : 220, 1.8);
    // Bursts of 0.25 s every 0.35 s leave 0.1 s of silence between rings.
    if (has(n, "PHONE")) return repeat(buzz(1200, 0.25, 20, s), 3, 0.35);
    if (has(n, "HINGE") || has(n, "CREAK") || has(n, "CREAKY") || has(n, "SQUEAKY"))
        return creak(300, has(n, "SQUEAKY") ? 900 : 180, 0.8, s);
    if (has(n, "DOOR") || has(n, "LID SLAM") || has(n, "DRAWERS")) {
        Pcm p = has(n, "DRAWERS") ? whoosh(0.3, 500, 1200, s) : creak(220, 140, 0.5, s);
        // The knock is the thing hitting home: at 0.3 s, just as a drawer's whoosh ends, or at
        // 0.45 s, shortly before a door's creak does.
        p.mix(knock(s, 110), has(n, "DRAWERS") ? 0.3 : 0.45, 1.2);
        return p;
    }
    if (has(n, "SANDBAG") || has(n, "THUMP") || has(n, "BONGO")) return knock(s, has(n, "BONGO") ? 140 : 70);
    if (has(n, "ELECTRIC") || has(n, "BULB") || has(n, "RADIO") || has(n, "FIZZLE")) {
        Pcm p = noise(0.6, 0.7, s);
        bandPass(p, 3000, 1500, 1);
        Pcm hum = buzz(120, 0.6, 0, s);
        // The hum joins after the band-pass, which would thin it, but before the stutter, so both
        // flicker together.
        p.mix(hum, 0, 0.6);
        Envelope stutter{{0, 1}, {0.05, 0.2}, {0.1, 1}, {0.18, 0.1}, {0.22, 0.9}, {0.4, 0.6}, {0.6, 0}};
        return shaped(std::move(p), stutter);
    }
    if (has(n, "EVIL BUZZ") || has(n, "BUZZ SAW") || has(n, "DRILL") || has(n, "UFO"))
        return buzz(has(n, "UFO") ? 300 : 90, 0.9, has(n, "UFO") ? 6 : 30, s);
    if (has(n, "WATER") || has(n, "SPLASH") || has(n, "BUBBLES") || has(n, "GOOPY") || has(n, "PLOP")) {
        Pcm out;
        for (int i = 0; i < (has(n, "DRIP") ? 3 : 8); ++i) {
            // Start pitches top out at 1400, where the end pitches begin, so a drop's pitch rises.
            Tone t{Wave::Sine, 500 + r.unit() * 900, 1400 + r.unit() * 1200, 0.08, 0.5};
            out.mix(shaped(tone(t), Envelope::pluck(0.002, 0.08)), r.unit() * 0.6);
        }
        if (has(n, "SPLASH") || has(n, "SHOOT")) out.mix(whoosh(0.5, 2000, 600, s), 0, 0.8);
        return out;
    }
    if (has(n, "STEAM") || has(n, "HISS") || has(n, "FIRE") || has(n, "BREATH") || has(n, "SNEEZE")) {
        // Fire sweeps upwards from a low band, the rest downwards from a high one.
        Pcm p = whoosh(0.8, has(n, "FIRE") ? 400 : 3000, has(n, "FIRE") ? 900 : 1500, s);
        if (has(n, "SNEEZE")) p.mix(voice(500, 300, 0.3, 900, s), 0, 0.7);
        return p;
    }
    if (has(n, "PIANO")) return melody({262, 330, 392, 523, 659, 784}, 0.11, Wave::Triangle, 0.4);
    if (has(n, "XYLOPHONE")) return melody({523, 659, 784, 1047}, 0.1, Wave::Sine, 0.15, 0.5);
    if (has(n, "HARP") || has(n, "TWINKLE"))
        return melody({784, 988, 1175, 1568, 1976}, 0.07, Wave::Sine, 0.5, 0.35);
    if (has(n, "ORGAN")) {
        Pcm p;
        for (double f : {110.0, 165.0, 220.0, 261.6})
            p.mix(shaped(tone({Wave::Square, f, 0, 1.4, 0.18, 0.5, 5, 0.1}),
                         Envelope::adsr(0.08, 0.2, 0.8, 0.4, 1.4)));
        // Filtering the finished chord takes the edge off all four square waves in one pass.
        lowPass(p, 1800);
        return p;
    }
    if (has(n, "TUBA") || has(n, "FOGHORN"))
        return voice(has(n, "TUBA") ? 90 : 70, has(n, "TUBA") ? 110 : 65, 1.1, 400, s);
    if (has(n, "MUSIC") || has(n, "DISCO"))
        return melody({220, 262, 247, 208, 220, 330}, 0.16, Wave::Saw, 0.2, 0.25);
    if (has(n, "BLEEPS")) return melody({880, 1320, 660, 990, 1760}, 0.06, Wave::Square, 0.02, 0.3);
    if (has(n, "TWANG") || has(n, "PLUCK") || has(n, "BOING")) {
        // The .0 is needed: inside braces C++ refuses to narrow an int chosen at run time to a
        // double.
        Tone t{Wave::Triangle, 180, has(n, "BOING") ? 420.0 : 170.0, 0.7, 0.6, 0.5, 9, 0.7};
        return shaped(tone(t), Envelope::pluck(0.003, 0.7));
    }
    if (has(n, "SPIN") || has(n, "WHISTLE") || has(n, "ZIP") || has(n, "FLIP")) {
        double from = has(n, "DIP") ? 1400 : 500, to = has(n, "DIP") ? 500 : 1600;
        Tone t{Wave::Sine, from, to, 0.5, 0.45, 0.5, has(n, "SPIN") ? 14.0 : 0.0, 1};
        return shaped(tone(t), Envelope::adsr(0.02, 0.05, 0.9, 0.1, 0.5));
    }
    // Every name that gets in here returns from inside the block. After the tests for the others,
    // BIRD is what is left, so the last line is its chirp; a bird whose name also says FLAP gets
    // wing beats instead.
    if (has(n, "SCREAM") || has(n, "NEIGH") || has(n, "MIAOW") || has(n, "BARK") || has(n, "BIRD") ||
        has(n, "BAT")) {
        if (has(n, "NEIGH")) return voice(700, 400, 0.9, 1200, s);
        if (has(n, "MIAOW")) return voice(500, 700, 0.6, 1100, s);
        if (has(n, "BARK")) return repeat(voice(300, 200, 0.12, 700, s), 2, 0.2);
        if (has(n, "SCREAM")) return voice(900, 1200, 0.9, 2500, s);
        if (has(n, "FLAP") || has(n, "BAT")) return repeat(whoosh(0.1, 600, 1200, s), 5, 0.11);
        return repeat(shaped(tone({Wave::Sine, 2400, 3200, 0.09, 0.4}), Envelope::pluck(0.005, 0.09)), 4,
                      0.13);
    }
    if (has(n, "FLAP") || has(n, "PAGE") || has(n, "PAPER") || has(n, "FABRIC"))
        return repeat(whoosh(0.15, 1500, 3000, s), 3, 0.14, 0.8);
    if (has(n, "CHALK") || has(n, "PEN") || has(n, "SCUTTLE") || has(n, "SCRATCH"))
        return rattle(
            [](uint64_t k) {
                Pcm p = noise(0.04, 0.6, k);
                highPass(p, 2500);
                return shaped(std::move(p), Envelope::pluck(0.002, 0.04));
            },
            14, 0.7, s);
    if (has(n, "BITE") || has(n, "CHOMP") || has(n, "STAB") || has(n, "SWORD") || has(n, "SNAP")) {
        Pcm p = whoosh(0.2, 2000, 5000, s);
        // The blow lands at 0.18 s, just before the whoosh runs out, and is mixed in louder than
        // it.
        p.mix(knock(s, 300), 0.18, 1.2);
        return p;
    }
    if (has(n, "THUNDER")) {
        Pcm p = noise(1.6, 0.9, s, NoiseColour::Brown);
        lowPass(p, 500, 150);
        // A crack within 0.02 s, half the level by 0.3 s, then a long roll that grows duller as
        // the low-pass closes.
        return shaped(std::move(p), Envelope{{0, 0}, {0.02, 1}, {0.3, 0.5}, {1.6, 0}});
    }
    // The inner repeat makes one double beat, the outer one plays it three times: thuds at 0,
    // 0.16, 0.7, 0.86, 1.4 and 1.56 s.
    if (has(n, "HEARTBEAT")) return repeat(repeat(knock(s, 55), 2, 0.16, 0.7), 3, 0.7);
    if (has(n, "CORK") || has(n, "EGG")) return strike(has(n, "CORK") ? 900 : 500, 0.08, {1, 1.6}, s, 5000);
    if (has(n, "CLUNKY") || has(n, "LAMP")) return repeat(clank(s, 240), 2, 0.18, 0.7);
    if (has(n, "ROPE")) return creak(160, 120, 0.9, s);
    if (has(n, "GHOST") || has(n, "REACH")) return voice(220, 140, 0.9, 600, s);
    if (has(n, "STRETCH") || has(n, "SQUISHY") || has(n, "TENTACLE")) return creak(200, 600, 0.6, s);
    if (has(n, "ALIEN") || has(n, "BEAM"))
        return melody({1200, 1500, 1200, 1800}, 0.05, Wave::Square, 0.05, 0.25);
    // Reached when no word matched, so every name yields a sound.
    return knock(s, 150);
}

} // namespace

Pcm hauntableSound(const std::string& name) {
    Pcm p = make(name, seedOf(name));
    // The echo lengthens the sound and can raise its peak, so it has to precede both the fade and
    // the levelling.
    if (has(name, "ECHO")) echo(p, 0.18, 0.4, 0.5, 0.6);
    // The quarter limit keeps the fade from swallowing a very short sound: one of 0.04 s fades
    // over 0.01 s.
    p.fadeOut(std::min(0.02, p.seconds() / 4));
    p.normalise(0.8);
    return p;
}

} // namespace content::sound

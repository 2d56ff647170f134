/*
 * Turns the ghosts' written lines into encoded sound files. ghostVoiceLines joins the roster with
 * the speaker table, then appends the ghosts of the other modes; ghostVoiceFiles flattens that
 * into a list of single lines with their glides and shares it among worker threads. A line is
 * spoken by espeak-ng, given its ghostly treatment and encoded into its own slot, so the output
 * order does not depend on thread timing. A failed line makes the whole call throw once the
 * workers have been joined.
 */
#include "content/art/GhostVoices.h"

#include "content/sound/Ghostly.h"
#include "content/sound/Levels.h"
#include "content/sound/Speech.h"
#include "game/town/ghosts/GhostRoster.h"

#include <atomic>
#include <stdexcept>
#include <thread>

namespace gw::content {

namespace snd = ::content::sound;
namespace roster = GhostRoster;

namespace {

// Upper-cases by the distance between 'a' and 'A', so "boy" becomes "Boy"; the name must begin
// with a lower-case ASCII letter or be empty.
std::string displayName(int type) {
    std::string name(roster::GHOST_NAMES[type]);
    if (!name.empty()) name[0] = char(name[0] - 'a' + 'A');
    return name;
}

// Long vowels stretch well in espeak-ng and keep their shape under the glide.
const std::vector<std::string> MOANS = {"Ooooooh... ooooh", "Wooooo... hoooo", "Hoooo... ooooh",
                                        "Ooooo... wooooo",  "Aaaooooh",        "Mmmmooooh"};

struct Speaker {
    int type;
    const char* voice;
    int pitch, wpm;
    double glide;
    const char* possess;
    const char* unpossess;
};

// Rows are found by type, so their order is free, but a town ghost with no row here makes
// ghostVoiceLines throw.
const Speaker SPEAKERS[] = {
    {roster::GHOST_BOY, "en+m3", 92, 150, 3, "Boo! Got you!", "Wheee!"},
    {roster::GHOST_CAPTAIN, "en+m1", 20, 120, 4, "All hands, abandon ship!", "Cast off!"},
    {roster::GHOST_NURSE, "en+f2", 70, 140, 3, "Time for your medicine", "Next patient"},
    {roster::GHOST_THIEF, "en+m2", 35, 170, 3, "Mine now, heh heh", "Nothing to see here"},
    {roster::GHOST_CHEF, "en+m4", 40, 130, 4, "Something is cooking!", "Bon appetit"},
    {roster::GHOST_DIVER, "en+m5", 25, 110, 5, "Going down!", "Coming up for air"},
    {roster::GHOST_CLOWN, "en+m6", 85, 175, -2, "Honk honk! Surprise!", "Ta daaa"},
    {roster::GHOST_PHANTOM, "en+m7", 30, 115, 4, "The phantom is here", "Farewell, my angel"},
    {roster::GHOST_ACTOR, "en+m2", 55, 125, 3, "To boo, or not to boo!", "Exit, stage left"},
    {roster::GHOST_PHARAOH, "en+croak", 28, 105, 5, "Who wakes the pharaoh?", "Back to my tomb"},
    {roster::GHOST_YUMO, "en+f4", 95, 150, -3, "Yumo yumo!", "Byeee"},
    {roster::GHOST_ZIBBET, "en+whisper", 60, 130, 2, "Zibbet sees you", "Zibbet goes"},
    {roster::GHOST_KWELL, "en+m3", 10, 100, 6, "Kwell has come", "Kwell departs"},
    {roster::GHOST_TILK, "en+f3", 99, 190, -4, "Tilk tilk tilk!", "Tilk off"},
    {roster::GHOST_JORRIN, "en+m1", 45, 120, 3, "Jorrin rises", "Jorrin rests"},
};

// The glide ends are passed in rather than read from the ghost, because they differ between
// possessing, leaving and moaning.
snd::Pcm spokenGhostly(const std::string& line, const GhostVoiceLines& g, double glideFrom, double glideTo) {
    snd::SpeechVoice voice{g.voice, g.wordsPerMinute, g.pitch, 70};
    std::optional<snd::Pcm> spoken = snd::speak(line, voice);
    if (!spoken) throw std::runtime_error("espeak-ng could not speak \"" + line + "\"");
    snd::GhostlyTreatment t;
    t.glideFrom = glideFrom;
    t.glideTo = glideTo;
    return snd::ghostly(*spoken, t);
}

} // namespace

std::vector<GhostVoiceLines> ghostVoiceLines() {
    std::vector<GhostVoiceLines> out;
    for (const roster::Row& row : roster::MURKHOLM) {
        const Speaker* sp = nullptr;
        for (const Speaker& s : SPEAKERS)
            if (s.type == row.type) sp = &s;
        if (!sp) throw std::logic_error("no voice for ghost " + std::to_string(row.type));
        GhostVoiceLines g{displayName(row.type), sp->voice,     sp->pitch, sp->wpm, sp->glide,
                          sp->possess,           sp->unpossess, {}};
        // Starting at the ghost's type lets neighbouring types open with different moans. With the
        // six shared moans, a ghost of type 4 with three moans gets entries 4, 5 and 0.
        for (int n = 0; n < row.moans; ++n)
            g.moans.push_back(MOANS[(n + row.type) % MOANS.size()]);
        out.push_back(std::move(g));
    }
    // The ghosts of the other modes, whose moans the title plays on each mode's page.
    struct ModeGhost {
        const char* name;
        const char* voice;
        int pitch, wpm;
        double glide;
        const char* possess;
        const char* unpossess;
        int moans;
        std::vector<const char*> ownMoans; // her own words, when the shared moans do not suit the ghost
    };
    const ModeGhost MODE_GHOSTS[] = {
        // The train's steam-puff ghost: hissing and hooting like the engine it haunts.
        {"Puff",
         "en+m3",
         80,
         150,
         4,
         "Choo choo! All aboard!",
         "Next station",
         roster::TRAIN.moans,
         {"Whoooo... whooo", "Chuff chuff... hoooo", "Hsssss... ooooh", "Tickets... pleeease",
          "Woooo... all aboooard"}},
        // The holiday store's little girl: giggling, shivering, after the presents.
        {"Girl",
         "en+f5",
         96,
         160,
         -3,
         "Peekaboo! Merry fright-mas!",
         "Hee hee! Let it snow!",
         roster::HOLIDAYS.moans,
         {"Ooooooh... so cold", "Brrrrr... woooooo", "Hee hee... hoooooo", "Jiiingle... ooooooh",
          "Wheeeee... hooooo", "Ooooooh... presents"}},
        {"Original", "en+m7", 38, 120, 5, "I was here first", "Back to the attic", 3, {}},
    };
    for (const ModeGhost& m : MODE_GHOSTS) {
        GhostVoiceLines g{m.name, m.voice, m.pitch, m.wpm, m.glide, m.possess, m.unpossess, {}};
        // The count comes from the moans field, not from the list's length, so a short list
        // repeats from its start and a long one is cut. The last ghost has an empty list and takes
        // the first three shared moans.
        for (int n = 0; n < m.moans; ++n)
            g.moans.push_back(m.ownMoans.empty() ? MOANS[n % MOANS.size()]
                                                 : m.ownMoans[n % m.ownMoans.size()]);
        out.push_back(std::move(g));
    }
    return out;
}

std::vector<AssetFile> ghostVoiceFiles(int threads) {
    struct Line {
        std::string file;
        std::string text;
        const GhostVoiceLines* ghost;
        double from, to;
    };
    // The Line records keep pointers into this vector, so it must not grow or be destroyed until
    // the workers are done.
    std::vector<GhostVoiceLines> ghosts = ghostVoiceLines();
    std::vector<Line> lines;
    for (const GhostVoiceLines& g : ghosts) {
        // Possessing swoops in from above, leaving sighs away, moans sag slowly.
        lines.push_back({g.displayName + " Possess", g.possess, &g, 2, -g.glide * 0.5});
        lines.push_back({g.displayName + " Unpossess", g.unpossess, &g, 0, -g.glide});
        // Later moans fall further, and every second one starts higher. With a glide of 4 the
        // first runs from 0 to -4 semitones and the second from 1.2 to -4.8; a negative glide
        // turns the fall into a rise.
        for (size_t n = 0; n < g.moans.size(); ++n)
            lines.push_back({g.displayName + " Moan " + std::to_string(n + 1), g.moans[n], &g,
                             g.glide * 0.3 * double(n % 2), -g.glide * (1 + 0.2 * double(n))});
    }
    auto idOf = [](const Line& l) { return "voices/ghosts specials/" + l.file + ".mp3"; };
    // Both vectors get their full size before any thread starts, and a worker writes just the
    // slots of the index it has claimed, so no lock is needed.
    std::vector<std::vector<uint8_t>> mp3(lines.size());
    std::vector<std::string> errors(lines.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic increment hands an index to one worker only; a worker stops when the number
        // it draws is past the end.
        for (size_t i; (i = next++) < lines.size();) {
            try {
                const Line& l = lines[i];
                mp3[i] = snd::encodeSound(idOf(l), spokenGhostly(l.text, *l.ghost, l.from, l.to).stereo(),
                                          {96, 2});
                if (mp3[i].empty()) errors[i] = "the line " + l.file + " could not be encoded";
            } catch (const std::exception& e) {
                // An exception that left a thread's function would end the program, so it is kept
                // as text and thrown again by the caller after the join.
                errors[i] = e.what();
            }
        }
    };
    std::vector<std::thread> pool;
    // Counting starts at 1 because the calling thread works too: 4 threads means 3 extra, and 0 or
    // less leaves the caller to do it alone.
    for (int t = 1; t < std::max(1, threads); ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
    std::vector<AssetFile> files;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Errors are looked at in line order, so with several failures the earliest line is the
        // one reported.
        if (!errors[i].empty()) throw std::runtime_error(errors[i]);
        std::string id = idOf(lines[i]);
        // The two entries hold the same bytes. This one must copy, as the next moves the buffer
        // away.
        files.push_back({"mp3/" + id, mp3[i]});
        files.push_back({"mp3-and/" + id, std::move(mp3[i])});
    }
    return files;
}

} // namespace gw::content

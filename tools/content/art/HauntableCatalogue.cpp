/*
 * Turns the JSON tables of the catalogue folder into checked kind records, refusing bad entries as
 * they are read. Control runs from loadHauntableCatalogue, which gathers the files, through
 * parseHauntableFile for one text, down to kindOf and powerOf for the entries. A failed check or a
 * JSON error ends as a std::runtime_error saying where, and the first one stops the load without a
 * partial list. The finished list is in id order, which findHauntableKind relies on. Whether a
 * style or haunt exists is asked of the drawing code.
 */
#include "content/art/HauntableCatalogue.h"

#include "content/art/HauntableDrawing.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace gw::content {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Throws a std::runtime_error, not a json::exception, so a refusal raised inside
// parseHauntableFile's try block passes its catch untouched and keeps its more exact place.
[[noreturn]] void refuse(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

uint32_t colourOf(const json& j, const std::string& where) {
    std::string s = j.get<std::string>();
    // std::stoul alone would accept a sign, leading blanks or a short number and stop quietly at
    // the first bad character, so the form is checked first. "#1a2b3c" passes and gives 0x1a2b3c;
    // "#fff" is refused for its length.
    if (s.size() != 7 || s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        refuse(where, "a colour is written #rrggbb, not \"" + s + "\"");
    return static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
}

double finiteOf(const json& j, const std::string& where) {
    double v = j.get<double>();
    // Comparisons with NaN are false, so tests such as "level below 0 or above 100" would let one
    // through if it got past here.
    if (!std::isfinite(v)) refuse(where, "a number is not finite");
    return v;
}

// A count or an id: a whole number, not one that would be cut short.
int wholeOf(const json& j, const std::string& where, const std::string& member) {
    if (!j.is_number_integer()) refuse(where, member + " is not a whole number: " + j.dump());
    return j.get<int>();
}

// A misspelt member would be left out silently, its default taken in its place.
void onlyMembers(const json& j, std::initializer_list<const char*> known, const std::string& where) {
    if (!j.is_object()) refuse(where, "is not an object");
    for (const auto& [member, value] : j.items())
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return member == k; }))
            refuse(where, "member \"" + member + "\" is not known");
}

HauntablePowerSpec powerOf(const json& j, const std::string& kind) {
    HauntablePowerSpec p;
    p.id = wholeOf(j.at("id"), kind, "a power's id");
    std::string where = kind + ": power " + std::to_string(p.id);
    onlyMembers(j, {"id", "name", "anim", "sound", "delay", "level", "strength", "volume", "length"}, where);
    p.name = j.at("name").get<std::string>();
    p.anim = j.at("anim").get<std::string>();
    p.sound = j.value("sound", std::string());
    // The default is itself a json value, so a written delay reaches wholeOf unconverted: 2.5 is
    // refused, where a default of type int would have it cut to 2.
    p.delay = wholeOf(j.value("delay", json(0)), where, "its sound delay");
    p.level = finiteOf(j.at("level"), where);
    p.strength = finiteOf(j.at("strength"), where);
    p.volume = finiteOf(j.at("volume"), where);
    p.length = wholeOf(j.at("length"), where, "its length");
    if (p.id < 1 || p.id > 3) refuse(kind, "power id " + std::to_string(p.id) + " is not 1, 2 or 3");
    if (p.name.empty()) refuse(where, "a power has no name");
    if (!isHauntAnim(p.anim)) refuse(where, "anim \"" + p.anim + "\" is not a haunt the art knows");
    // A haunt lasts 2 × length − 2 updates: anything shorter than two frames never plays.
    if (p.length < 2) refuse(kind, "power " + std::to_string(p.id) + " is too short to play");
    // Above 100 the atmosphere never reaches it, and the all-haunts-used achievement is never earned.
    if (p.level < 0 || p.level > 100)
        refuse(kind, "power " + std::to_string(p.id) + " needs a level of 0 to 100");
    if (p.strength < 0) refuse(where, "its strength is negative");
    if (p.delay < 0) refuse(kind, "power " + std::to_string(p.id) + " has a negative sound delay");
    return p;
}

HauntableKindSpec kindOf(const json& j, const std::string& family, const std::string& file) {
    HauntableKindSpec k;
    k.id = wholeOf(j.at("id"), file, "a kind's id");
    std::string where = file + ": kind " + std::to_string(k.id);
    if (k.id < 1 || k.id > 499) refuse(where, "a kind's id is 1 to 499");
    onlyMembers(j,
                {"id", "name", "style", "size", "colours", "moveType", "moveStrength", "moveSound", "solid",
                 "ropeColour", "stillCentre", "boxes", "powers"},
                where);
    k.family = family;
    k.name = j.at("name").get<std::string>();
    k.style = j.at("style").get<std::string>();
    // The family is set once for the whole file, so a style can be valid in one file and refused
    // in another: "bust" passes for a statue or a mannequin but not for a lamp.
    if (!isHauntableStyle(family, k.style))
        refuse(where, "style \"" + k.style + "\" is not one the " + family + " family draws");
    const json& size = j.at("size");
    k.width = finiteOf(size.at(0), where);
    k.height = finiteOf(size.at(1), where);
    if (!(k.width > 0 && k.height > 0)) refuse(where, "its size is not positive");
    // A list that is too short makes at() throw a json::exception, which parseHauntableFile
    // reports under the file's name without the kind's id.
    k.colour = colourOf(j.at("colours").at(0), where);
    k.trim = colourOf(j.at("colours").at(1), where);
    k.moveType = wholeOf(j.at("moveType"), where, "its move type");
    if (k.moveType < 0 || k.moveType > 4)
        refuse(where, "move type " + std::to_string(k.moveType) + " is not 0 to 4");
    k.moveStrength = finiteOf(j.value("moveStrength", json(0.0)), where);
    if (k.moveStrength < 0) refuse(where, "its moveStrength is negative");
    k.moveSound = j.value("moveSound", std::string());
    k.solid = j.value("solid", true);
    k.ropeColour = colourOf(j.value("ropeColour", json("#000000")), where);
    k.stillCentreX = finiteOf(j.at("stillCentre").at(0), where);
    k.stillCentreY = finiteOf(j.at("stillCentre").at(1), where);
    for (const json& b : j.at("boxes")) {
        HauntableBox box{finiteOf(b.at(0), where), finiteOf(b.at(1), where), finiteOf(b.at(2), where),
                         finiteOf(b.at(3), where), finiteOf(b.at(4), where)};
        if (!(box.w >= 1 && box.h >= 1)) refuse(where, "a physics box is thinner than one unit");
        k.boxes.push_back(box);
    }
    if (k.boxes.empty()) refuse(where, "it has no physics box");
    std::set<int> ids;
    // A kind may leave its powers out and ends with an empty list, whereas one without boxes is
    // refused.
    for (const json& p : j.value("powers", json::array())) {
        k.powers.push_back(powerOf(p, where));
        // Two powers under one id would leave the other id's haunt, and what counts it, out of reach.
        if (!ids.insert(k.powers.back().id).second)
            refuse(where, "power id " + std::to_string(k.powers.back().id) + " is given twice");
    }
    if (k.powers.size() > 3) refuse(where, "a kind has at most three powers");
    // The HUD's slots, the special persons' triggers and the haunts' counts take the n-th power as power n.
    for (size_t i = 0; i < k.powers.size(); ++i)
        if (k.powers[i].id != static_cast<int>(i + 1))
            refuse(where, "power ids run 1, 2, 3 in order: power " + std::to_string(k.powers[i].id) +
                              " stands " + std::to_string(i + 1) +
                              (i == 0   ? "st"
                               : i == 1 ? "nd"
                                        : "rd"));
    return k;
}

} // namespace

std::vector<HauntableKindSpec> parseHauntableFile(const std::string& text, const std::string& file) {
    std::vector<HauntableKindSpec> kinds;
    try {
        json doc = json::parse(text);
        onlyMembers(doc, {"family", "kinds"}, file);
        std::string family = doc.at("family").get<std::string>();
        for (const json& k : doc.at("kinds"))
            kinds.push_back(kindOf(k, family, file));
    } catch (const json::exception& e) {
        // Text that is not JSON, a missing member and a value of the wrong type all arrive here,
        // since parse(), at() and get() throw json exceptions. An empty file is refused here too,
        // because it does not parse.
        refuse(file, e.what());
    }
    return kinds;
}

std::vector<HauntableKindSpec> loadHauntableCatalogue(const std::string& sourceDir) {
    fs::path dir = fs::path(sourceDir) / HAUNTABLE_CATALOGUE_DIR;
    std::vector<fs::path> files;
    std::error_code ec;
    // The main town's tables stand in the folder itself, each side mode's in a folder of its own.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    // An error also ends the loop above, so without this test a missing folder would pass for an
    // empty catalogue.
    if (ec) refuse(dir.string(), "cannot be read: " + ec.message());
    // Directory order is unspecified; sorting the paths makes the same file be named first on
    // every run when several are faulty.
    std::sort(files.begin(), files.end());

    std::vector<HauntableKindSpec> all;
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in) refuse(f.string(), "cannot be read");
        auto kinds = parseHauntableFile(text.str(), fs::relative(f, sourceDir).generic_string());
        all.insert(all.end(), kinds.begin(), kinds.end());
    }
    // Sorting brings equal ids next to each other, so comparing neighbours finds a repeat even
    // between two files.
    std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.id < b.id; });
    for (size_t i = 1; i < all.size(); ++i)
        if (all[i].id == all[i - 1].id)
            refuse(HAUNTABLE_CATALOGUE_DIR, "kind " + std::to_string(all[i].id) + " is given twice");
    return all;
}

// Searches by halves, so the list must be in ascending id order; parseHauntableFile on its own
// keeps the order of the file. With ids 1, 3 and 7, asking for 4 stops at 7, which is not a match,
// and gives none. The result is a copy and outlives the list.
std::optional<HauntableKindSpec> findHauntableKind(const std::vector<HauntableKindSpec>& kinds, int id) {
    auto it = std::lower_bound(kinds.begin(), kinds.end(), id, [](auto& k, int v) { return k.id < v; });
    if (it == kinds.end() || it->id != id) return std::nullopt;
    return *it;
}

} // namespace gw::content

// Reads the goal list: one goal a line, by verb, object, character and room.
#include "goals.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string_view>

#include "content/world_tables.h"

namespace {

// Narrows the view from both ends without copying, so the result still points into the caller's
// text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // The carriage return goes too, since getline leaves it at the end of a line that closes with
    // CR LF.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The next word, or the next "quoted words", removed from s.
std::string_view NextWord(std::string_view& s) {
    // Words come off the front one call at a time. When nothing is left the result is an empty
    // word, which is how the callers notice a missing argument.
    s = Trim(s);
    // For "Mr. Rat" 5 the closing quote is at index 8, so the word is the 7 characters from index
    // 1, and 9 characters are removed, leaving the blank and the 5. Without a closing quote the
    // word runs to the end of the line.
    if (!s.empty() && s.front() == '"') {
        const std::size_t end = s.find('"', 1);
        const std::string_view word =
            s.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1);
        s.remove_prefix(end == std::string_view::npos ? s.size() : end + 1);
        return word;
    }
    // A quote further inside a word is an ordinary character here; only a blank or tab ends the
    // word.
    std::size_t end = 0;
    while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
    const std::string_view word = s.substr(0, end);
    s.remove_prefix(end);
    return word;
}

// The whole word must be a decimal integer that fits an int: 12x, +5 and an empty word all fail. A
// failed call may still have changed value, as 12x stores 12.
bool Number(std::string_view word, int& value) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return !word.empty() && ec == std::errc() && end == word.data() + word.size();
}

// Gives the index of a name, or 0 for no match, so entry 0 of the array is never a valid answer.
template <std::size_t N, std::size_t M>
int Find(const std::array<PString<N>, M>& names, std::string_view word) {
    int number = 0;
    // A word that reads as a number is settled here and never compared with the names; the highest
    // one accepted is M - 1.
    if (Number(word, number)) return number >= 1 && number < static_cast<int>(M) ? number : 0;
    // The comparison is exact, including case, and the first of several equal names wins.
    for (std::size_t i = 1; i < M; ++i)
        if (names[i].View() == word) return static_cast<int>(i);
    return 0;
}

// The array has one entry more than there are objects, so that its indexes equal the object
// numbers and entry 0 stays blank.
int FindObject(std::string_view word) {
    std::array<PString<26>, objectCount + 1> names{};
    for (std::size_t i = 1; i <= objectCount; ++i) names[i] = objects[i].name;
    return Find(names, word);
}

int FindCharacter(std::string_view word) {
    std::array<PString<20>, characterCount + 1> names{};
    for (std::size_t i = 1; i <= characterCount; ++i) names[i] = characters[i].name;
    return Find(names, word);
}

} // namespace

// Stops at the first bad line and returns false. Goals are appended to what the vector already
// holds, and those read before the bad line stay in it.
bool ReadGoals(const std::string& path, std::vector<Goal>& goals) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read the goal list\n", path.c_str());
        return false;
    }
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        std::string_view line = raw;
        // The cut comes before any word is read, so a # starts a comment even between quotes.
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        auto fail = [&](const std::string& what) {
            std::fprintf(stderr, "%s line %d: %s\n", path.c_str(), lineNumber, what.c_str());
            return false;
        };
        Goal goal{};
        goal.line = lineNumber;
        // A copy is needed because line points into raw, which the next getline overwrites.
        goal.text = std::string(line);
        std::string_view rest = line;
        const std::string_view verb = NextWord(rest);
        // The bound is roomCount, but the messages below spell it out as 50, so a change of one
        // needs the other.
        auto room = [&](int& out) {
            return Number(NextWord(rest), out) && out >= 1 && out <= roomCount;
        };
        auto object = [&]() { return (goal.object = FindObject(NextWord(rest))) != 0; };
        auto character = [&]() { return (goal.character = FindCharacter(NextWord(rest))) != 0; };
        if (verb == "go") {
            goal.verb = Verb::go;
            if (!room(goal.room)) return fail("go needs a room number 1 to 50");
            // The x is optional; without it goal.x keeps its initial value.
            const std::string_view x = NextWord(rest);
            if (!x.empty() && !Number(x, goal.x)) return fail("go: the x must be a number");
        } else if (verb == "coin") {
            goal.verb = Verb::coin;
            if (!room(goal.room)) return fail("coin needs a room number 1 to 50");
        } else if (verb == "pickup" || verb == "use") {
            goal.verb = verb == "use" ? Verb::use : Verb::pickup;
            if (!object()) return fail(std::string(verb) + " needs an object name or number");
        } else if (verb == "drop") {
            goal.verb = Verb::drop;
            if (!object()) return fail("drop needs an object name or number");
            if (!room(goal.room)) return fail("drop: the room must be a number 1 to 50");
            // The || operators run left to right, so the four words are taken in the order minX,
            // maxX, minY, maxY.
            if (!Number(NextWord(rest), goal.minX) || !Number(NextWord(rest), goal.maxX) ||
                !Number(NextWord(rest), goal.minY) || !Number(NextWord(rest), goal.maxY))
                return fail("drop: give the object's x range and y range (four numbers)");
        } else if (verb == "give" || verb == "take") {
            goal.verb = verb == "give" ? Verb::give : Verb::take;
            if (!character()) return fail(std::string(verb) + " needs a character name");
            // A second view looks ahead for the word coins while rest stays put, so object() can
            // still read the same word when it is something else.
            std::string_view what = Trim(rest);
            if (verb == "give" && NextWord(what) == "coins")
                goal.verb = Verb::giveCoins;
            else if (!object())
                return fail(std::string(verb) + " needs an object name or number");
        } else if (verb == "speak") {
            goal.verb = Verb::speak;
            if (!character()) return fail("speak needs a character name");
        } else if (verb == "escape") {
            goal.verb = Verb::escape;
        } else {
            return fail("unknown goal '" + std::string(verb) + "'");
        }
        // Leftover words are an error: coin 5 6 fails with unexpected '6'. Giving coins is exempt
        // because the look-ahead left the word coins in rest.
        if (!Trim(rest).empty() && goal.verb != Verb::giveCoins)
            return fail("unexpected '" + std::string(Trim(rest)) + "'");
        goals.push_back(goal);
    }
    return true;
}

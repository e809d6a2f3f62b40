// The tile sheet, the room text and the packing of both into the data files; the tile catalogue
// and the game's tile tables written from it.
#include "tools/worldpack/world_format.h"

#include <png.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <utility>

#include "common/game_palette.h"
#include "common/image_record.h"
#include "content/tile_tables.h"
#include "platform/png.h"

namespace world {

namespace {

// Lets FilePtr close the file on each way out of ReadIndexedPng, so none of its early returns
// needs an fclose of its own.
struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

} // namespace

// Entry i is colour number i, the same number the pixels of an IndexedImage hold, so the order
// must not change.
std::array<Rgb, 16> GamePalette8(bool outdoorBackground) {
    std::array<Rgb, 16> pal{};
    for (int i = 0; i < 16; ++i) pal[static_cast<std::size_t>(i)] = PlayRgb8(i, outdoorBackground);
    return pal;
}

// Pixels are one byte each, row after row with no padding: pixel (x, y) lies at y * width + x. The
// cast makes the product a size_t rather than an int.
IndexedImage MakeImage(int width, int height, std::uint8_t fill) {
    IndexedImage img;
    img.width = width;
    img.height = height;
    img.pixels.assign(static_cast<std::size_t>(width) * height, fill);
    return img;
}

// Succeeds only for a palette PNG whose pixels are all 0 to 15. On failure error says why, and
// image may already have been replaced, so callers must not rely on its old contents.
bool ReadIndexedPng(const std::string& path, IndexedImage& image, std::string& error) {
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    // With no error handlers given, libpng reports a failure by jumping back to the setjmp below.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // info stays null when either allocation fails, so the one test below covers both.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory reading " + path;
        return false;
    }
    // Declared ahead of setjmp so that a jump out of libpng does not skip its destructor; it is
    // freed on return like any other local.
    std::vector<png_bytep> rowPointers;
    // setjmp returns 0 the first time and nonzero when a libpng call further down fails. The
    // structs are released here by hand, the file by FilePtr.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        error = path + " is not a readable PNG";
        return false;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    const int colourType = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    // The stored indices are used directly as colour numbers, so RGB and grey images are refused
    // instead of being matched to a palette. The palette inside the file is not compared with the
    // game's.
    if (colourType != PNG_COLOR_TYPE_PALETTE) {
        png_destroy_read_struct(&png, &info, nullptr);
        error = path + " is not an indexed (palette) PNG";
        return false;
    }
    // At depths 1, 2 and 4 several pixels share a byte. This spreads them to one index a byte,
    // which the rows of width bytes set up below depend on.
    if (depth < 8) png_set_packing(png);
    // Must follow the choice of transformations and come before any row is read.
    png_read_update_info(png, info);
    const int width = static_cast<int>(png_get_image_width(png, info));
    const int height = static_cast<int>(png_get_image_height(png, info));
    // The pixels get their final size here, before pointers into them are taken; resizing them
    // before png_read_image is done would leave those pointers dangling.
    image = MakeImage(width, height);
    rowPointers.resize(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rowPointers[static_cast<std::size_t>(y)] =
            &image.pixels[static_cast<std::size_t>(y) * width];
    png_read_image(png, rowPointers.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    // An index past 15 has no entry in a sixteen-colour palette. The message turns the flat
    // position back into a pixel: in an image 320 wide, i = 645 is pixel (5, 2).
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        if (image.pixels[i] > 15) {
            error = path + ": pixel (" + std::to_string(i % static_cast<std::size_t>(width)) +
                    ", " + std::to_string(i / static_cast<std::size_t>(width)) + ") uses colour " +
                    std::to_string(image.pixels[i]) + ", above 15";
            return false;
        }
    }
    return true;
}

bool WriteIndexedPng(const std::string& path, const IndexedImage& image,
                     const std::array<Rgb, 16>& palette, std::string& error) {
    std::array<PngColour, 16> colourMap{};
    // Every colour is written fully opaque.
    for (std::size_t i = 0; i < palette.size(); ++i)
        colourMap[i] = {palette[i].r, palette[i].g, palette[i].b, 255};
    // The leading :: picks the global function of the same name, not this one again.
    return ::WriteIndexedPng(path, image.width, image.height, image.pixels, colourMap, error);
}

// (x0, y0) is the tile's top left corner in the image. Pixels that fall outside the image are
// packed as colour 0, so a sheet that is too small yields blank parts instead of a read past its
// end.
std::array<std::uint8_t, tileRecordBytes> EncodeTile(const IndexedImage& image, int x0, int y0) {
    std::array<std::uint8_t, tileRecordBytes> rec{};
    WriteImageHeader(rec, tileWidth, tileHeight);
    for (int y = 0; y < tileHeight; ++y) {
        for (int x = 0; x < tileWidth; ++x) {
            const int px = x0 + x, py = y0 + y;
            const bool inside = px >= 0 && py >= 0 && px < image.width && py < image.height;
            SetImagePixel(rec, x, y, inside ? image.At(px, py) : 0);
        }
    }
    return rec;
}

// Codes count from 1, left to right and then down, so code 1 sits at x 0 and code sheetColumns + 1
// is back at x 0 one row lower. Code 0 has no cell on the sheet and must not be passed.
int SheetX(int code) {
    return ((code - 1) % sheetColumns) * tileWidth;
}
// The division drops the remainder, so codes 1 to sheetColumns all land in the top row.
int SheetY(int code) {
    return ((code - 1) / sheetColumns) * tileHeight;
}

std::vector<std::uint8_t> PackTiles(const IndexedImage& sheet) {
    std::vector<std::uint8_t> out;
    out.reserve(tileFileBytes);
    for (int k = 0; k < tileCodes; ++k) {
        // Records follow the order TileCodeOfRecord gives, which need not be the order of the
        // sheet; the code is what ties a record to its picture.
        const int code = TileCodeOfRecord(k);
        const auto rec = EncodeTile(sheet, SheetX(code), SheetY(code));
        out.insert(out.end(), rec.begin(), rec.end());
    }
    return out;
}

namespace {

// Returns a view into the same text, so it is valid only as long as that text. Dropping '\r' lets
// files with Windows line ends parse like the others.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Accepts digits only, so no sign and no blanks, and at most four of them, which keeps the sum at
// 9999 or less and rules out overflow. value may be left half built on failure: "12x" leaves 12.
bool ParseNumber(std::string_view s, int& value) {
    if (s.empty() || s.size() > 4) return false;
    value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

} // namespace

// Format: lines starting with ';' are comments. "key C N" maps the character C to tile code N:
// at the top it applies to every room, between "group NAME" and "end" to the rooms that "use
// NAME", inside a room to that room only. "room N name" starts room N; its keys come first,
// then its six map lines of ten characters.
bool ParseRooms(std::string_view text, RoomMaps& maps, std::vector<std::string>& errors) {
    // Cells that no map line fills stay 0.
    maps = {};
    // '.' stands for code 0 in every room unless a key replaces it. Map lines are translated as
    // they are read, so a global key has no effect on rooms above it.
    std::map<char, int> globalKeys{{'.', 0}};
    std::map<char, int> localKeys;
    std::map<std::string, std::map<char, int>, std::less<>> groups;
    std::string group; // the group being defined, if any
    // Indexed by room number; slot 0 is unused.
    std::array<bool, mapRooms + 1> seen{};
    // room is 0 while no room is open. mapRow counts the map lines the open room has had so far,
    // which also tells whether its keys may still change.
    int room = 0, mapRow = 0, lineNo = 0;
    auto fail = [&](const std::string& what) {
        errors.push_back("line " + std::to_string(lineNo) + ": " + what);
    };
    // Has to run wherever a room can end: at the next room, at a group and at the end of the text.
    // Its message carries the number of the line that ended the room.
    auto finishRoom = [&]() {
        if (room != 0 && mapRow != mapRows)
            fail("room " + std::to_string(room) + " has " + std::to_string(mapRow) +
                 " map lines, not 6");
    };
    std::size_t pos = 0;
    // The <= gives one more pass for the empty piece after a final newline, and the size + 1 below
    // ends the loop.
    while (pos <= text.size()) {
        const std::size_t end = text.find('\n', pos);
        std::string_view raw =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        // Counted before blank lines and comments are skipped, so the numbers in messages match
        // the file.
        ++lineNo;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == ';') continue;
        if (line.substr(0, 4) == "key ") {
            // For "key # 12" rest is "# 12": character '#', a space, then code 12.
            const std::string_view rest = Trim(line.substr(4));
            int code = 0;
            // The length is tested first, so reading rest[1] is within bounds. Code 0 is allowed
            // here.
            if (rest.size() < 3 || rest[1] != ' ' || !ParseNumber(Trim(rest.substr(2)), code) ||
                code > tileCodes) {
                fail("expected \"key <character> <code 0-216>\"");
                continue;
            }
            // A key given after the first map line would miss the rows already translated.
            if (group.empty() && room != 0 && mapRow != 0) {
                fail("the keys of a room come before its map");
                continue;
            }
            // An open group takes the key first, then the global table if no room is open, else
            // the room. A repeated key in one table replaces the earlier one.
            std::map<char, int>& keys = !group.empty() ? groups[group]
                                        : room == 0    ? globalKeys
                                                       : localKeys;
            keys[rest[0]] = code;
            continue;
        }
        if (line.substr(0, 6) == "group ") {
            finishRoom();
            // Closes the room, so keys that follow the group's "end" are global until the next
            // room starts.
            room = 0;
            group = std::string(Trim(line.substr(6)));
            if (group.empty()) fail("a group needs a name");
            // Must come before groups[group], which creates the entry and would make every group
            // look defined twice.
            if (groups.count(group) != 0) fail("group " + group + " is defined twice");
            // Creates the entry even if no key follows, so that "use" finds an empty group.
            groups[group];
            continue;
        }
        if (line == "end") {
            if (group.empty()) fail("\"end\" outside a group");
            group.clear();
            continue;
        }
        if (line.substr(0, 4) == "use ") {
            const std::string name(Trim(line.substr(4)));
            auto found = groups.find(name);
            if (room == 0 || mapRow != 0) {
                fail("\"use\" belongs to a room, before its map");
            } else if (found == groups.end()) {
                fail("no group named " + name);
            } else {
                // emplace leaves existing keys alone, while a key line overwrites. So the room's
                // own key wins whether it stands before or after "use", and of two groups with the
                // same character the one used first wins.
                for (const auto& [ch, code] : found->second) localKeys.emplace(ch, code);
            }
            continue;
        }
        if (line.substr(0, 5) == "room ") {
            finishRoom();
            if (!group.empty()) fail("group " + group + " has no \"end\"");
            group.clear();
            std::string_view rest = Trim(line.substr(5));
            const std::size_t space = rest.find(' ');
            int n = 0;
            // With no space find gives npos and the whole rest is taken as the number, so "room 7"
            // is accepted; the name is not kept. "room 12 Cellar" gives 12.
            if (!ParseNumber(rest.substr(0, space), n) || n < 1 || n > mapRooms) {
                fail("expected \"room <1-50> <name>\"");
                // Keeps the map lines after a bad header from being written into the room before
                // it.
                room = 0;
                continue;
            }
            if (seen[static_cast<std::size_t>(n)])
                fail("room " + std::to_string(n) + " appears twice");
            seen[static_cast<std::size_t>(n)] = true;
            room = n;
            mapRow = 0;
            // Keys of the previous room must not leak into this one.
            localKeys.clear();
            continue;
        }
        if (room == 0) {
            fail("map line outside a room");
            continue;
        }
        if (mapRow >= mapRows) {
            fail("room " + std::to_string(room) + " has more than 6 map lines");
            continue;
        }
        if (line.size() != mapColumns) {
            fail("a map line has 10 cells, this one " + std::to_string(line.size()));
            // The bad line still counts as a row, so the room is not also reported as short and
            // later lines keep their places.
            ++mapRow;
            continue;
        }
        for (int c = 0; c < mapColumns; ++c) {
            const char ch = line[static_cast<std::size_t>(c)];
            auto local = localKeys.find(ch);
            auto global = globalKeys.find(ch);
            if (local == localKeys.end() && global == globalKeys.end()) {
                // The cell stays 0 and the scan goes on, so every unknown character in the line is
                // reported.
                fail(std::string("no key for '") + ch + "' in room " + std::to_string(room));
                continue;
            }
            const int code = local != localKeys.end() ? local->second : global->second;
            // Rooms, columns and rows all count from 1: the first character of room 3's first line
            // goes to maps[3][1][1]. Codes were held to 216 or less when the keys were read, so
            // they fit a byte.
            maps[static_cast<std::size_t>(room)][static_cast<std::size_t>(c + 1)]
                [static_cast<std::size_t>(mapRow + 1)] = static_cast<std::uint8_t>(code);
        }
        ++mapRow;
    }
    // No further line ends the last room, so it is checked here.
    finishRoom();
    if (!group.empty()) errors.push_back("group " + group + " has no \"end\"");
    for (int r = 1; r <= mapRooms; ++r)
        if (!seen[static_cast<std::size_t>(r)])
            errors.push_back("room " + std::to_string(r) + " is missing");
    // errors is not cleared at the start, so the caller must pass it in empty for the result to
    // speak of this text alone.
    return errors.empty();
}

// MapOffset alone decides where a cell goes, so the order of the loops does not matter. Index 0 of
// each dimension is not written to the file.
std::vector<std::uint8_t> PackMaps(const RoomMaps& maps) {
    std::vector<std::uint8_t> out(mapFileBytes);
    for (int r = 1; r <= mapRooms; ++r)
        for (int c = 1; c <= mapColumns; ++c)
            for (int w = 1; w <= mapRows; ++w)
                out[static_cast<std::size_t>(MapOffset(r, c, w))] =
                    maps[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]
                        [static_cast<std::size_t>(w)];
    return out;
}

namespace {

// The next word of rest, taken off its front; empty at the end of the line.
std::string_view NextWord(std::string_view& rest) {
    // Blanks are trimmed in front only when a word is asked for, so rest keeps the one after the
    // word: "12 3 wall" gives "12" and leaves " 3 wall". ParseTiles needs that blank when it puts
    // the text back together.
    rest = Trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t') ++end;
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

// lowest is 0 where code 0 is a fair answer, as for solved= and stopped=, and 1 where a real tile
// is needed.
bool ParseCode(std::string_view s, int lowest, int& code) {
    return ParseNumber(s, code) && code >= lowest && code <= tileCodes;
}

// One "name=value" rule of a tile line; false with a message for an unknown rule or a bad value.
bool ParseRule(std::string_view rule, TileEntry& tile, std::string& error) {
    const std::size_t equals = rule.find('=');
    const std::string_view name = rule.substr(0, equals), value = rule.substr(equals + 1);
    int code = 0;
    // Both are optional values, so a rule that leads to tile 0 stays distinct from having no rule.
    if (name == "solved" || name == "stopped") {
        if (!ParseCode(value, 0, code)) {
            error = std::string(name) + "= needs a tile code 0-216";
            return false;
        }
        (name == "solved" ? tile.solved : tile.stopped) = code;
        return true;
    }
    // "frames=12,13" sets phase2 to 12 and phase3 to 13, the tile's own picture being the first of
    // the three. Codes start at 1 here so that phase2 == 0 can mean no animation.
    if (name == "frames") {
        const std::size_t comma = value.find(',');
        if (comma == std::string_view::npos || !ParseCode(value.substr(0, comma), 1, tile.phase2) ||
            !ParseCode(value.substr(comma + 1), 1, tile.phase3)) {
            error = "frames= needs two tile codes 1-216, \"frames=A,B\"";
            return false;
        }
        return true;
    }
    error = "no rule called " + std::string(name);
    return false;
}

// A rule's tile must not have a rule of the same kind: each rule is one step, never a chain.
void CheckRuleTargets(const TileCatalogue& tiles, const std::array<int, tileCodes + 1>& lineOf,
                      std::vector<std::string>& errors) {
    // Names the line where the tile was listed, since by now the whole text has been read.
    auto fail = [&](int code, const std::string& what) {
        errors.push_back("line " + std::to_string(lineOf[static_cast<std::size_t>(code)]) +
                         ": tile " + std::to_string(code) + " " + what);
    };
    auto at = [&tiles](int code) -> const TileEntry& {
        return tiles[static_cast<std::size_t>(code)];
    };
    for (int code = 1; code <= tileCodes; ++code) {
        const TileEntry& t = at(code);
        // If tile 5 has solved=6 and tile 6 has solved=7, tile 5 is reported: a single lookup
        // would stop at 6. A target of 0 reads entry 0, which ParseTiles leaves without rules.
        if (t.solved && (*t.solved == code || at(*t.solved).solved))
            fail(code, "is solved to " + std::to_string(*t.solved) + ", which has a solved= rule");
        if (t.stopped && (*t.stopped == code || at(*t.stopped).stopped))
            fail(code,
                 "is stopped to " + std::to_string(*t.stopped) + ", which has a stopped= rule");
        // The tile and its two frames must be three different codes, and neither frame may have
        // frames of its own.
        if (t.phase2 != 0 && (at(t.phase2).phase2 != 0 || at(t.phase3).phase2 != 0 ||
                              t.phase2 == code || t.phase3 == code || t.phase2 == t.phase3))
            fail(code, "has frames that are animated themselves or not three pictures");
    }
}

} // namespace

// Format: lines starting with ';' are comments; every other line is one tile: code, attribute,
// set, drawing, any rules ("name=value"), then the text of what the tile shows.
bool ParseTiles(std::string_view text, TileCatalogue& tiles, std::vector<std::string>& errors) {
    tiles = {};
    // The line each tile was listed on, 0 while it has not been seen; this serves the duplicate
    // test, the missing test and the messages of CheckRuleTargets.
    std::array<int, tileCodes + 1> lineOf{};
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        errors.push_back("line " + std::to_string(lineNo) + ": " + what);
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find('\n', pos);
        std::string_view rest = Trim(
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
        pos = end == std::string_view::npos ? text.size() : end + 1;
        ++lineNo;
        if (rest.empty() || rest.front() == ';') continue;
        int code = 0;
        TileEntry tile;
        // Each NextWord shortens rest, so these calls must stay in the order of the fields on the
        // line.
        const std::string_view codeWord = NextWord(rest), attributeWord = NextWord(rest);
        tile.set = NextWord(rest);
        tile.drawing = NextWord(rest);
        // An empty drawing also catches a line that stops earlier, because the words are filled in
        // order. ParseNumber takes no minus sign, so only the upper limit of the attribute needs a
        // test.
        if (!ParseCode(codeWord, 1, code) || !ParseNumber(attributeWord, tile.attribute) ||
            tile.attribute > 3 || tile.drawing.empty()) {
            fail("expected \"<code 1-216> <attribute 0-3> <set> <drawing> <rules> <text>\"");
            continue;
        }
        // The first listing is kept and the later one ignored.
        if (lineOf[static_cast<std::size_t>(code)] != 0) {
            fail("tile " + std::to_string(code) + " is listed twice");
            continue;
        }
        lineOf[static_cast<std::size_t>(code)] = lineNo;
        std::string_view word = NextWord(rest);
        std::string error;
        // Rules run up to the first word without '=', so a text may contain '=' later but not in
        // its first word. At the end of the line word is empty and the loop stops. A bad rule does
        // not end it, so each one is reported.
        for (; word.find('=') != std::string_view::npos; word = NextWord(rest))
            if (!ParseRule(word, tile, error)) fail(error);
        // The loop has already taken the text's first word, so it is joined on again: "A" and "
        // stone door" give "A stone door".
        tile.shows = std::string(word) + std::string(rest);
        tiles[static_cast<std::size_t>(code)] = std::move(tile);
    }
    for (int code = 1; code <= tileCodes; ++code)
        if (lineOf[static_cast<std::size_t>(code)] == 0)
            errors.push_back("tile " + std::to_string(code) + " is missing");
    // Only a complete catalogue is checked for chains, because a missing tile would pass for one
    // without rules.
    if (errors.empty()) CheckRuleTargets(tiles, lineOf, errors);
    return errors.empty();
}

namespace {

// One table of the generated source, sixteen entries a line.
template <typename Entry>
void WriteTable(std::ostringstream& out, const char* type, const char* name, Entry entry) {
    // The double braces are the array's own and those of the plain array inside it.
    out << "\nconst std::array<" << type << ", tileTableSize> " << name << " = {{\n";
    for (int first = 0; first < tileTableSize; first += 16) {
        out << "   ";
        // Each line is filled to sixteen entries without a test for the end, so tileTableSize must
        // be a multiple of 16 or the table gets too many.
        for (int code = first; code < first + 16; ++code) out << ' ' << entry(code) << ',';
        out << " // " << first << '-' << first + 15 << '\n';
    }
    out << "}};\n";
}

} // namespace

std::string TileTablesSource(const TileCatalogue& tiles) {
    auto tile = [&tiles](int code) -> const TileEntry* {
        // Null for code 0 and for codes past tileCodes, so each table below must supply a value of
        // its own for those entries.
        return code >= 1 && code <= tileCodes ? &tiles[static_cast<std::size_t>(code)] : nullptr;
    };
    std::ostringstream out;
    out << "// The tile tables, written by worldpack from content/world/tiles.txt: edit that.\n"
           "#include \"content/tile_tables.h\"\n";
    // Entries past the last tile get 9, which no listed tile can have, as ParseTiles refuses
    // attributes above 3.
    WriteTable(out, "std::uint8_t", "tileAttributes", [&](int code) {
        return code == 0 ? 0 : tile(code) ? tile(code)->attribute : 9;
    });
    // A code without a rule maps to itself, so the game can look up any code without first asking
    // whether it has one.
    WriteTable(out, "std::uint8_t", "solvedTiles",
               [&](int code) { return tile(code) ? tile(code)->solved.value_or(code) : code; });
    // {0, 0} marks a tile that is not animated; frames= cannot produce it.
    WriteTable(out, "TileFrames", "tileFrames", [&](int code) {
        const TileEntry* t = tile(code);
        return "{" + std::to_string(t ? t->phase2 : 0) + ", " + std::to_string(t ? t->phase3 : 0) +
               "}";
    });
    WriteTable(out, "std::uint8_t", "stoppedTiles",
               [&](int code) { return tile(code) ? tile(code)->stopped.value_or(code) : code; });
    return out.str();
}

// Binary mode keeps the bytes as they are, any '\r' included, which Trim takes off later. If the
// file cannot be opened contents is left as it was.
bool ReadFile(const std::string& path, std::string& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    contents = ss.str();
    return true;
}

// Replaces whatever the file held, and an empty vector leaves an empty file.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace world

// Converts the picture sources listed in a manifest into image records, written as a C++ file.
//
// Manifest lines (blank lines and lines starting with # are skipped):
//   include <header>                          the header that declares what is defined
//   table <name> <count>                      a PictureTable<count>, entries 1..count
//   entry <name> <index> <png> <kind> <W>x<H> one entry of a table
//   single <name> <png> <kind> <W>x<H>        one ImageRecord
// Kinds: picture (transparent -> 0), mask (transparent -> 15, figure -> 0),
//        ownmask (transparent -> 15, figure keeps its colours).
// A record narrower than its source takes the left columns; the cut-off ones must be transparent.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/image_record.h"
#include "tools/artpack/png_io.h"

namespace {

// Reads the manifest line by line, turns each named PNG into a packed record and writes them all
// out as C++ arrays, with the tables and single records that refer to them. A table line must come
// before its entries, which fill the slots of that Table. Array text gathers in memory, and the
// output is written only after the whole manifest has passed, so the first error ends the run with
// the old output untouched.
struct Table {
    std::string name;
    int count = 0;
    std::vector<std::string> entries; // array names, "" where missing
};

// A negative index marks a single record: "sky" with -1 gives skyData, "door" with 3 gives door_3.
std::string ArrayName(const std::string& name, int index) {
    return index < 0 ? name + "Data" : name + "_" + std::to_string(index);
}

// An empty text fails too, which is how a manifest line with too few words is caught. The 1024
// limit keeps w * h, at most 1048576, well inside an int.
bool ParseSize(const std::string& text, int& w, int& h) {
    return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 1024 &&
           h <= 1024;
}

bool Convert(const std::string& file, const std::string& kind, int w, int h,
             std::vector<std::uint8_t>& rec, std::string& error) {
    art::Pixmap pic;
    if (!art::ReadPixmap(file, pic, error)) return false;
    // The height must match exactly, but the source may be wider than the record.
    if (pic.height != h || pic.width < w) {
        error = file + ": is " + std::to_string(pic.width) + "x" + std::to_string(pic.height) +
                ", needs " + std::to_string(w) + "x" + std::to_string(h);
        return false;
    }
    for (int y = 0; y < h; ++y) {
        // For a 70-pixel source and a 64-pixel record, this looks at columns 64 to 69, so no drawn
        // pixel is lost unnoticed.
        for (int x = w; x < pic.width; ++x) {
            if (pic.At(x, y) != art::transparent) {
                error = file + ": pixel (" + std::to_string(x) + "," + std::to_string(y) +
                        ") lies outside the " + std::to_string(w) +
                        "-pixel record and is not transparent";
                return false;
            }
        }
    }
    std::vector<std::uint8_t> colours(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int c = pic.At(x, y);
            const bool clear = c == art::transparent;
            int out = 0;
            if (kind == "picture")
                out = clear ? 0 : c;
            else if (kind == "mask")
                out = clear ? 15 : 0;
            else if (kind == "ownmask")
                out = clear ? 15 : c;
            else {
                // Sizes are at least 1x1, so an unknown kind is always met at the first pixel.
                error = "unknown kind '" + kind + "'";
                return false;
            }
            colours[static_cast<std::size_t>(y * w + x)] = static_cast<std::uint8_t>(out);
        }
    }
    // PackImage fills a buffer that already has its full size, so rec is sized first.
    rec.assign(ImageRecordBytes(w, h), 0);
    if (!PackImage(rec, w, h, colours)) {
        error = file + ": a " + std::to_string(w) + "x" + std::to_string(h) +
                " picture does not fit an image record";
        return false;
    }
    return true;
}

void WriteArray(std::ostream& out, const std::string& name, const std::vector<std::uint8_t>& rec) {
    out << "constexpr std::uint8_t " << name << "[" << rec.size() << "] = {";
    for (std::size_t i = 0; i < rec.size(); ++i) {
        if (i % 20 == 0) out << "\n   ";
        // Without the cast, the stream would print the byte as a character instead of a number.
        out << ' ' << static_cast<int>(rec[i]) << ',';
    }
    out << "\n};\n";
}

// Returns the exit code, so that main can report and leave in one statement; wrong usage gives 2
// instead.
int Fail(const std::string& where, const std::string& message) {
    std::cerr << "artpack: " << where << ": " << message << "\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: artpack <manifest> <source folder> <output.cpp>\n";
        return 2;
    }
    const std::string manifest = argv[1];
    const std::string folder = argv[2];
    std::ifstream in(manifest);
    if (!in) return Fail(manifest, "cannot open");

    std::string header;
    std::vector<Table> tables;
    std::map<std::string, std::size_t> tableIndex;
    std::vector<std::string> singles;
    std::ostringstream arrays;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        const std::string where = manifest + ":" + std::to_string(lineNo);
        std::istringstream words(line);
        std::string verb;
        // Reading a word fails on a blank line, and a word that was read has at least one
        // character, so verb[0] exists.
        if (!(words >> verb) || verb[0] == '#') continue;
        if (verb == "include") {
            words >> header;
        } else if (verb == "table") {
            Table t;
            words >> t.name >> t.count;
            // A count that is missing or not a number ends up as 0 and is refused here.
            if (t.name.empty() || t.count < 1 || t.count > 1000)
                return Fail(where, "bad table line");
            // One slot more than the count lets entries use their index 1..count directly; slot 0
            // stays unused.
            t.entries.assign(static_cast<std::size_t>(t.count) + 1, "");
            // Positions are kept instead of pointers, because tables may move its elements as it
            // grows.
            tableIndex[t.name] = tables.size();
            tables.push_back(t);
        } else if (verb == "entry" || verb == "single") {
            std::string name, file, kind, size;
            // Stays -1 for a single, which makes ArrayName choose the Data form below.
            int index = -1;
            words >> name;
            if (verb == "entry") words >> index;
            words >> file >> kind >> size;
            int w = 0, h = 0;
            if (!ParseSize(size, w, h)) return Fail(where, "bad size '" + size + "'");
            if (verb == "entry") {
                auto found = tableIndex.find(name);
                if (found == tableIndex.end())
                    return Fail(where, "table " + name + " not declared");
                Table& t = tables[found->second];
                if (index < 1 || index > t.count) return Fail(where, "index out of range");
                // An empty name means the slot is still free, so a second entry for the same index
                // is refused.
                if (!t.entries[static_cast<std::size_t>(index)].empty())
                    return Fail(where, "entry given twice");
                t.entries[static_cast<std::size_t>(index)] = ArrayName(name, index);
            } else {
                singles.push_back(name);
            }
            std::vector<std::uint8_t> rec;
            std::string error;
            if (!Convert(folder + "/" + file, kind, w, h, rec, error)) return Fail(where, error);
            WriteArray(arrays, ArrayName(name, index), rec);
        } else {
            return Fail(where, "unknown line '" + verb + "'");
        }
    }
    if (header.empty()) return Fail(manifest, "no include line");
    for (const Table& t : tables) {
        // Each slot has to be filled, since an empty name would be written as a blank
        // ImageRecord{} without notice.
        for (int i = 1; i <= t.count; ++i) {
            if (t.entries[static_cast<std::size_t>(i)].empty())
                return Fail(manifest, t.name + " has no entry " + std::to_string(i));
        }
    }

    std::ostringstream out;
    out << "// Generated by artpack from " << manifest << "; edit the pictures, not this file.\n";
    // The header comes first because a const object at namespace scope is local to its file unless
    // declared extern before. The arrays precede the records that point to them.
    out << "#include \"" << header << "\"\n\n#include <cstdint>\n\nnamespace {\n\n"
        << arrays.str() << "\n}\n\n";
    for (const std::string& s : singles)
        out << "const ImageRecord " << s << "{" << ArrayName(s, -1) << "};\n";
    for (const Table& t : tables) {
        // The blank record takes place 0, so that entry 1 of the manifest is element 1 of the
        // table.
        out << "const PictureTable<" << t.count << "> " << t.name << "{\n    ImageRecord{},\n";
        for (int i = 1; i <= t.count; ++i)
            out << "    ImageRecord{" << t.entries[static_cast<std::size_t>(i)] << "},\n";
        out << "};\n";
    }
    const std::string target = argv[3];
    // Writing goes to a temporary file that is renamed at the end, so a failed write does not
    // leave a half-written target.
    std::ofstream file(target + ".tmp");
    file << out.str();
    // Closing flushes the last buffered text, so a full disk may show only now; the stream is
    // tested after it, and a failure skips the rename.
    file.close();
    if (!file || std::rename((target + ".tmp").c_str(), target.c_str()) != 0)
        return Fail(target, "cannot write");
    return 0;
}

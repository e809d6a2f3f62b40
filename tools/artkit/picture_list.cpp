// Reading the picture lists and the sources they name.
#include "tools/artkit/picture_list.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace art {

namespace {

// A missing size arrives as an empty string and fails here too, so an entry line with too few
// words is reported as a bad size.
bool ParseSize(const std::string& text, int& w, int& h) {
    return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 1024 &&
           h <= 1024;
}

} // namespace

bool ReadPictureList(const std::string& path, PictureList& list, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    // Cleared only once the file is open. After a later failure the list holds what was read up to
    // that point, so callers should use it only when the result is true.
    list = PictureList{};
    // Runs parallel to list.tables: both grow together, and the same index means the same table.
    // Slot 0 of each row is unused because entries count from 1.
    std::vector<std::vector<bool>> given; // per table, entries 0..count
    std::string line;
    int lineNo = 0;
    // Returns false so that a bad line can set the message and leave in one statement.
    const auto fail = [&](const std::string& message) {
        error = path + ":" + std::to_string(lineNo) + ": " + message;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb) || verb[0] == '#') continue;
        if (verb == "include") {
            words >> list.header;
        } else if (verb == "table") {
            PictureTable t;
            words >> t.name >> t.count;
            if (t.name.empty() || t.count < 1 || t.count > 1000) return fail("bad table line");
            list.tables.push_back(t);
            given.emplace_back(static_cast<std::size_t>(t.count) + 1, false);
        } else if (verb == "entry" || verb == "single") {
            PictureEntry e;
            e.line = lineNo;
            std::string size;
            words >> e.name;
            // An entry line has a name, index, file, kind and size. A single line has the same
            // words without the index, so reading one there would swallow the file name.
            if (verb == "entry") words >> e.index;
            words >> e.file >> e.kind >> size;
            if (!ParseSize(size, e.width, e.height)) return fail("bad size '" + size + "'");
            if (verb == "entry") {
                // The search covers only tables read so far, so a table line must come before its
                // entries.
                const auto found =
                    std::find_if(list.tables.begin(), list.tables.end(),
                                 [&](const PictureTable& t) { return t.name == e.name; });
                if (found == list.tables.end()) return fail("table " + e.name + " not declared");
                if (e.index < 1 || e.index > found->count) return fail("index out of range");
                // The table's position in the list picks its row of marks. A table with a count of
                // 3 has four slots and accepts indexes 1 to 3, each once.
                auto& slots = given[static_cast<std::size_t>(found - list.tables.begin())];
                if (slots[static_cast<std::size_t>(e.index)]) return fail("entry given twice");
                slots[static_cast<std::size_t>(e.index)] = true;
            } else {
                // Marks a picture that belongs to no table; real indexes start at 1.
                e.index = -1;
            }
            list.entries.push_back(e);
        } else {
            return fail("unknown line '" + verb + "'");
        }
    }
    if (list.header.empty()) {
        error = path + ": no include line";
        return false;
    }
    // Gaps can be found only after the whole file is read, so this error names the table and the
    // first missing index instead of a line.
    for (std::size_t t = 0; t < list.tables.size(); ++t) {
        for (int i = 1; i <= list.tables[t].count; ++i) {
            if (!given[t][static_cast<std::size_t>(i)]) {
                error = path + ": " + list.tables[t].name + " has no entry " + std::to_string(i);
                return false;
            }
        }
    }
    return true;
}

// Gathers one source per distinct file, in order of first use. Entries sharing a file must agree
// on height, and the source takes the widest width: 32x20 and 48x20 become one source of 48x20. On
// a mismatch, sources keeps the files gathered so far.
bool PictureSources(const PictureList& list, std::vector<PictureSource>& sources,
                    std::string& error) {
    sources.clear();
    for (const PictureEntry& e : list.entries) {
        const auto found = std::find_if(sources.begin(), sources.end(),
                                        [&](const PictureSource& s) { return s.file == e.file; });
        if (found == sources.end()) {
            sources.push_back({e.file, e.width, e.height});
        } else if (found->height != e.height) {
            error = e.file + ": entries " + std::to_string(found->height) + " and " +
                    std::to_string(e.height) + " pixels high";
            return false;
        } else {
            found->width = std::max(found->width, e.width);
        }
    }
    return true;
}

} // namespace art

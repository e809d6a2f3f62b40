// The picture lists content/art/*/pictures.txt: the one place that names every picture source,
// the table entries it fills and their sizes.
//
// Lines (blank lines and lines starting with # are skipped):
//   include <header>                          the header that declares what is defined
//   table <name> <count>                      a PictureTable<count>, entries 1..count
//   entry <name> <index> <png> <kind> <W>x<H> one entry of a table
//   single <name> <png> <kind> <W>x<H>        one ImageRecord
// Kinds: picture (transparent -> 0), mask (transparent -> 15, figure -> 0),
//        ownmask (transparent -> 15, figure keeps its colours).
// A record narrower than its source takes the left columns; the cut-off ones must be transparent.
#pragma once

#include <string>
#include <vector>

namespace art {

struct PictureTable {
    std::string name;
    int count = 0;
};

struct PictureEntry {
    std::string name; // the table's, or the single record's
    int index = -1;   // 1..count in a table, -1 for a single record
    std::string file; // the PNG, relative to the list's folder
    std::string kind;
    int width = 0, height = 0;
    int line = 0;
};

struct PictureList {
    std::string header;
    std::vector<PictureTable> tables;
    std::vector<PictureEntry> entries; // in the order of the list
};

// Reads and checks a list: every table declared before its entries, every entry given once and
// every table full. On failure returns false with a message naming the file and line.
bool ReadPictureList(const std::string& path, PictureList& list, std::string& error);

// A picture source as the drawer makes it: as wide as its widest entry, as high as all of them.
struct PictureSource {
    std::string file;
    int width = 0, height = 0;
};

// The sources of a list in the order of their first entry; false when the entries of one
// source disagree on its height.
bool PictureSources(const PictureList& list, std::vector<PictureSource>& sources,
                    std::string& error);

} // namespace art

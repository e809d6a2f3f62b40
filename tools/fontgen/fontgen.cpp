// Converts Hershey .jhf glyph files into the C++ stroke tables of the stroked faces.
//
// usage: fontgen <output.cpp> <name>[:<characters>]=<file.jhf> | <name>+<units> ...
//
// A face is read whole from its first file; a later argument of the same name with characters
// (single ones or ranges such as A-Z) takes just those glyphs from another file, so a face can
// borrow the letters it draws illegibly from a plainer face of the same metrics. <name>+<units>
// widens every glyph of the face by that many font units on its right (tracking), so letters
// that would touch at a small size stand apart.
//
// A .jhf record is a 5-column glyph number, a 3-column pair count, then that many coordinate
// pairs of two characters each (value = character - 'R'); the first pair is the left and right
// bound, " R" lifts the pen. Long records may run over several lines. The records are the
// printable characters from 32 on, in order.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int firstChar = 32;
constexpr int lastChar = 126;
constexpr int glyphCount = lastChar - firstChar + 1;

struct Point {
    int x, y;
    bool penUp;
};

struct Glyph {
    int left = 0, right = 0;
    std::vector<Point> points;
};

[[noreturn]] void Fail(const std::string& message) {
    std::cerr << "fontgen: " << message << "\n";
    std::exit(1);
}

std::vector<Glyph> ReadFace(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("cannot read " + path + " (is hershey-fonts-data installed?)");
    std::ostringstream all;
    all << in.rdbuf();
    const std::string text = all.str();

    std::vector<Glyph> glyphs;
    std::size_t pos = 0;
    auto skipBreaks = [&] {
        while (pos < text.size() && (text[pos] == '\n' || text[pos] == '\r')) ++pos;
    };
    // Next character of the record, line breaks inside a record ignored.
    auto next = [&]() -> char {
        skipBreaks();
        if (pos >= text.size()) Fail(path + ": record cut short");
        return text[pos++];
    };
    while (static_cast<int>(glyphs.size()) < glyphCount) {
        skipBreaks();
        if (pos >= text.size()) Fail(path + ": fewer than 95 glyphs");
        if (pos + 8 > text.size()) Fail(path + ": malformed record header");
        const std::string countField = text.substr(pos + 5, 3);
        pos += 8;
        int count = 0;
        try {
            count = std::stoi(countField);
        } catch (...) {
            Fail(path + ": bad pair count '" + countField + "'");
        }
        if (count < 1) Fail(path + ": glyph without bounds");
        Glyph g;
        g.left = next() - 'R';
        g.right = next() - 'R';
        bool penUp = true;
        for (int i = 1; i < count; ++i) {
            const char a = next();
            const char b = next();
            if (a == ' ' && b == 'R') {
                penUp = true;
                continue;
            }
            const Point p{a - 'R', b - 'R', penUp};
            // The tables hold signed bytes, -128 marking a pen lift.
            if (p.x < -127 || p.x > 127 || p.y < -127 || p.y > 127)
                Fail(path + ": coordinate out of range");
            g.points.push_back(p);
            penUp = false;
        }
        if (g.right < g.left) Fail(path + ": glyph bounds reversed");
        glyphs.push_back(std::move(g));
    }
    return glyphs;
}

void WriteFace(std::ostream& out, const std::string& name, const std::vector<Glyph>& glyphs) {
    int top = 127, bottom = -128;
    for (const Glyph& g : glyphs)
        for (const Point& p : g.points) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }

    out << "constexpr StrokePoint " << name << "Points[] = {\n";
    std::vector<int> first;
    int index = 0;
    for (const Glyph& g : glyphs) {
        first.push_back(index);
        out << "   ";
        for (const Point& p : g.points) {
            if (p.penUp && &p != &g.points.front()) {
                out << " {penUp, 0},";
                ++index;
            }
            out << " {" << p.x << ", " << p.y << "},";
            ++index;
        }
        out << "\n";
    }
    out << "    {penUp, 0}};\n\n";
    if (index > 65535) Fail(name + ": too many points for the glyph table");

    out << "constexpr std::array<GlyphInfo, glyphCount> " << name << "Glyphs = {{\n";
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        int inkLeft = 0, inkRight = -1;
        if (!g.points.empty()) {
            inkLeft = 127;
            inkRight = -128;
            for (const Point& p : g.points) {
                inkLeft = std::min(inkLeft, p.x);
                inkRight = std::max(inkRight, p.x);
            }
        }
        const int count = (i + 1 < glyphs.size() ? first[i + 1] : index) - first[i];
        out << "    {" << g.left << ", " << g.right << ", " << inkLeft << ", " << inkRight << ", "
            << first[i] << ", " << count << "}, // " << firstChar + static_cast<int>(i) << "\n";
    }
    out << "}};\n\n";
    out << "const FaceData " << name << "Face = {" << name << "Glyphs, " << name << "Points, "
        << top << ", " << bottom << "};\n\n";
}

// The characters of a list such as "A-Z" or "A-Z0-9!?": single characters and ranges.
std::string Characters(const std::string& list) {
    std::string chars;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i + 2 < list.size() && list[i + 1] == '-') {
            if (list[i + 2] < list[i]) Fail("reversed range in " + list);
            for (char ch = list[i]; ch <= list[i + 2]; ++ch) chars += ch;
            i += 2;
        } else {
            chars += list[i];
        }
    }
    for (char ch : chars)
        if (ch < firstChar || ch > lastChar) Fail("not a printable character in " + list);
    return chars;
}

struct Face {
    std::string name;
    std::vector<Glyph> glyphs;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        Fail("usage: fontgen <output.cpp> <name>[:<characters>]=<file.jhf> | <name>+<units> ...");
    std::vector<Face> faces;
    auto findFace = [&](const std::string& name) -> Face* {
        for (Face& f : faces)
            if (f.name == name) return &f;
        return nullptr;
    };
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto plus = arg.find('+');
        if (plus != std::string::npos && arg.find('=') == std::string::npos) {
            Face* face = findFace(arg.substr(0, plus));
            if (!face) Fail("tracking for " + arg.substr(0, plus) + " given before the face");
            int units = 0;
            try {
                units = std::stoi(arg.substr(plus + 1));
            } catch (...) {
                Fail("bad tracking in " + arg);
            }
            if (units < 0 || units > 20) Fail("tracking out of range in " + arg);
            for (Glyph& g : face->glyphs) {
                if (g.right + units > 127) Fail("tracking too wide in " + arg);
                g.right += units;
            }
            continue;
        }
        const auto eq = arg.find('=');
        if (eq == std::string::npos || eq == 0) Fail("expected <name>=<file.jhf>, got " + arg);
        const std::string head = arg.substr(0, eq), file = arg.substr(eq + 1);
        const auto colon = head.find(':');
        const std::string name = head.substr(0, colon);
        Face* face = findFace(name);
        if (colon == std::string::npos) {
            if (face) Fail("face " + name + " given twice");
            faces.push_back({name, ReadFace(file)});
            continue;
        }
        if (!face) Fail("glyphs for " + name + " given before the face itself");
        const std::vector<Glyph> other = ReadFace(file);
        for (char ch : Characters(head.substr(colon + 1)))
            face->glyphs[static_cast<std::size_t>(ch - firstChar)] =
                other[static_cast<std::size_t>(ch - firstChar)];
    }
    std::ostringstream out;
    out << "// Generated by tools/fontgen from the Hershey fonts; do not edit.\n";
    out << "#include \"platform/fonts/face_data.h\"\n\n";
    out << "constexpr std::int8_t penUp = strokePenUp;\n\n";
    for (const Face& f : faces) WriteFace(out, f.name, f.glyphs);
    std::ofstream file(argv[1], std::ios::binary);
    if (!file) Fail(std::string("cannot write ") + argv[1]);
    file << out.str();
    if (!file) Fail(std::string("cannot write ") + argv[1]);
    return 0;
}

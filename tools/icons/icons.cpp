// The desktop icons, drawn from the hero's picture: icons <output folder> <name> <size>...
// writes <output folder>/<size>x<size>/<name>.png for each size. The hero, facing right and
// cropped to his outline, stands on a rounded tile of the rooms' grey ground with a light rim; he
// is enlarged by the largest whole factor that fits, or shrunk by averaging where he is larger
// than the icon. Outside the tile the icon is transparent.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/game_palette.h"
#include "common/image_record.h"
#include "content/pictures.h"
#include "platform/png.h"

namespace {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 0; // premultiplied, 0..1
};

// The hero's opaque pixels and their box within the picture.
struct Sprite {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;
    const Rgba& At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Picture drawn through its mask: the mask keeps the background where it is all ones.
bool CropSprite(ImageRecord picture, ImageRecord mask, Sprite& out) {
    if (!WholeImage(picture) || !WholeImage(mask) || ImageWidth(picture) != ImageWidth(mask) ||
        ImageHeight(picture) != ImageHeight(mask))
        return false;
    const int w = ImageWidth(picture), h = ImageHeight(picture);
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (ImagePixel(mask, x, y) != 15) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return false;
    out.width = right - left + 1;
    out.height = bottom - top + 1;
    out.pixels.assign(static_cast<std::size_t>(out.width * out.height), Rgba{});
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            if (ImagePixel(mask, left + x, top + y) == 15) continue;
            const Rgb8 c = PlayRgb8(ImagePixel(picture, left + x, top + y), false);
            out.pixels[static_cast<std::size_t>(y * out.width + x)] = {c.r / 255.0, c.g / 255.0,
                                                                       c.b / 255.0, 1.0};
        }
    return true;
}

// size x size RGBA bytes with the sprite centred: whole-factor enlargement when it fits with a
// margin, otherwise an area average onto the largest box of the sprite's proportions.
std::vector<std::uint8_t> Render(const Sprite& s, int size) {
    std::vector<Rgba> canvas(static_cast<std::size_t>(size * size));
    const int room = size - std::max(1, size / 16) * 2; // margin of a sixteenth on each side
    const int longest = std::max(s.width, s.height);
    if (room >= longest) {
        const int k = room / longest;
        const int x0 = (size - s.width * k) / 2, y0 = (size - s.height * k) / 2;
        for (int y = 0; y < s.height * k; ++y)
            for (int x = 0; x < s.width * k; ++x)
                canvas[static_cast<std::size_t>((y0 + y) * size + x0 + x)] = s.At(x / k, y / k);
    } else {
        const double f = static_cast<double>(room) / longest; // output pixels per sprite pixel
        const double w = s.width * f, h = s.height * f;
        const double x0 = (size - w) / 2, y0 = (size - h) / 2;
        // Each sprite pixel spreads over the output pixels it covers, by covered area.
        for (int sy = 0; sy < s.height; ++sy)
            for (int sx = 0; sx < s.width; ++sx) {
                const Rgba& p = s.At(sx, sy);
                if (p.a == 0) continue;
                const double ax = x0 + sx * f, bx = ax + f, ay = y0 + sy * f, by = ay + f;
                for (int oy = static_cast<int>(ay); oy < by && oy < size; ++oy)
                    for (int ox = static_cast<int>(ax); ox < bx && ox < size; ++ox) {
                        const double cover =
                            (std::min<double>(bx, ox + 1) - std::max<double>(ax, ox)) *
                            (std::min<double>(by, oy + 1) - std::max<double>(ay, oy));
                        if (cover <= 0) continue;
                        Rgba& o = canvas[static_cast<std::size_t>(oy * size + ox)];
                        o.r += p.r * cover, o.g += p.g * cover, o.b += p.b * cover;
                        o.a += p.a * cover;
                    }
            }
    }
    // The tile under him: coverage of a rounded square, sampled 4 x 4 per pixel.
    const Rgb8 ground = PlayRgb8(0, false), rim = PaletteRgb8(7);
    const double radius = size / 6.0, rimWidth = std::max(1.0, size / 32.0);
    auto inside = [&](double x, double y, double inset) {
        const double lo = inset, hi = size - inset, r = radius - inset;
        const double cx = std::clamp(x, lo + r, hi - r), cy = std::clamp(y, lo + r, hi - r);
        return x >= lo && x <= hi && y >= lo && y <= hi &&
               (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int outer = 0, inner = 0;
            for (int k = 0; k < 16; ++k) {
                const double px = x + (k % 4 + 0.5) / 4, py = y + (k / 4 + 0.5) / 4;
                outer += inside(px, py, 0);
                inner += inside(px, py, rimWidth);
            }
            const double a = outer / 16.0, g = inner / 16.0, e = a - g;
            Rgba& o = canvas[static_cast<std::size_t>(y * size + x)];
            const Rgba tile{(ground.r * g + rim.r * e) / 255.0, (ground.g * g + rim.g * e) / 255.0,
                            (ground.b * g + rim.b * e) / 255.0, a};
            // The hero over the tile (both premultiplied).
            o = {o.r + tile.r * (1 - o.a), o.g + tile.g * (1 - o.a), o.b + tile.b * (1 - o.a),
                 o.a + tile.a * (1 - o.a)};
        }
    std::vector<std::uint8_t> bytes(canvas.size() * 4);
    auto level = [](double v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
    };
    for (std::size_t i = 0; i < canvas.size(); ++i) {
        const Rgba& c = canvas[i];
        const double a = std::min(c.a, 1.0);
        bytes[i * 4 + 0] = a > 0 ? level(c.r / c.a) : 0;
        bytes[i * 4 + 1] = a > 0 ? level(c.g / c.a) : 0;
        bytes[i * 4 + 2] = a > 0 ? level(c.b / c.a) : 0;
        bytes[i * 4 + 3] = level(a);
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: icons <output folder> <name> <size>...\n";
        return 2;
    }
    Sprite hero;
    if (!CropSprite(heroPictures[6], heroPictures[5], hero)) {
        std::cerr << "icons: the hero's picture or mask is missing or malformed\n";
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    const std::string name = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::string_view arg = argv[i];
        int size = 0;
        const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), size);
        if (ec != std::errc{} || end != arg.data() + arg.size() || size < 8 || size > 1024) {
            std::cerr << "icons: size '" << arg << "' is not a whole number from 8 to 1024\n";
            return 2;
        }
        const std::filesystem::path dir =
            folder / (std::to_string(size) + "x" + std::to_string(size));
        std::error_code fsError;
        std::filesystem::create_directories(dir, fsError);
        if (fsError) {
            std::cerr << "icons: cannot create " << dir.string() << ": " << fsError.message()
                      << "\n";
            return 1;
        }
        std::string error;
        if (!WriteRgbaPng((dir / (name + ".png")).string(), size, size, Render(hero, size),
                          error)) {
            std::cerr << "icons: " << error << "\n";
            return 1;
        }
    }
    return 0;
}

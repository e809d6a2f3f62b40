// Preloaded into a windowed program (LD_PRELOAD): notes when the window first shows a frame and
// when it first shows a picture (a frame not wholly black), writes both times in milliseconds
// since TRAID_PROBE_T0 (nanoseconds of the real-time clock, taken just before the start) to the
// file TRAID_PROBE_OUT, and ends the program there. Frames reach the window through a renderer
// (a texture upload, then a present) or straight through the window's surface.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

bool pictureUploaded = false;
double firstFrameMs = -1;

double MillisecondsSinceStart() {
    const char* t0 = std::getenv("TRAID_PROBE_T0");
    if (t0 == nullptr) return -1;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const double nowNs = static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
    return (nowNs - std::strtod(t0, nullptr)) / 1e6;
}

template <class Function> Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// True when some pixel of a w x h block of 32-bit pixels has colour.
bool HasColour(const void* pixels, int w, int h, int pitch) {
    const auto* bytes = static_cast<const std::uint8_t*>(pixels);
    for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(bytes + static_cast<std::ptrdiff_t>(y) * pitch);
        for (int x = 0; x < w; ++x)
            if ((row[x] & 0x00FFFFFFu) != 0) return true;
    }
    return false;
}

bool UploadHasColour(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
    Uint32 format = 0;
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, &format, nullptr, &w, &h) != 0) return false;
    if (SDL_BYTESPERPIXEL(format) != 4) return false;
    if (rect != nullptr) {
        w = rect->w;
        h = rect->h;
    }
    return HasColour(pixels, w, h, pitch);
}

bool SurfaceHasColour(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr || surface->format->BytesPerPixel != 4) return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const bool colour = HasColour(surface->pixels, surface->w, surface->h, surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return colour;
}

void Report(double pictureMs) {
    const char* out = std::getenv("TRAID_PROBE_OUT");
    std::FILE* file = out != nullptr ? std::fopen(out, "w") : stderr;
    if (file == nullptr) file = stderr;
    std::fprintf(file, "%.1f %.1f\n", firstFrameMs, pictureMs);
    std::fflush(file);
    _exit(0);
}

} // namespace

extern "C" int SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels,
                                 int pitch) {
    using Function = int (*)(SDL_Texture*, const SDL_Rect*, const void*, int);
    static const Function real = Next<Function>("SDL_UpdateTexture");
    if (!pictureUploaded && pixels != nullptr && UploadHasColour(texture, rect, pixels, pitch))
        pictureUploaded = true;
    return real(texture, rect, pixels, pitch);
}

namespace {
void Presented() {
    const double now = MillisecondsSinceStart();
    if (firstFrameMs < 0) firstFrameMs = now;
    if (pictureUploaded) Report(now);
}
} // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Function = void (*)(SDL_Renderer*);
    static const Function real = Next<Function>("SDL_RenderPresent");
    real(renderer);
    Presented();
}

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
    using Function = int (*)(SDL_Window*);
    static const Function real = Next<Function>("SDL_UpdateWindowSurface");
    if (!pictureUploaded && SurfaceHasColour(window)) pictureUploaded = true;
    const int result = real(window);
    Presented();
    return result;
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    using Function = int (*)(SDL_Window*, const SDL_Rect*, int);
    static const Function real = Next<Function>("SDL_UpdateWindowSurfaceRects");
    if (!pictureUploaded && SurfaceHasColour(window)) pictureUploaded = true;
    const int result = real(window, rects, count);
    Presented();
    return result;
}

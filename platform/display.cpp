// The window: the shown page at a 4:3 aspect with sharp, even pixels, the border colour in the
// margin, and the window's key and close events.
#include <SDL.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display_choices.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/internal.h"

namespace {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* pageTexture = nullptr;   // 640x350, one texel a pixel
SDL_Texture* scaledTexture = nullptr; // the page enlarged by whole factors, then smoothed to fit
int scaledWidth = 0, scaledHeight = 0;
std::array<std::uint32_t, screenWidth * screenHeight> windowPixels{};

// The picture fills this share of the 4:3 screen area; the border colour shows around it.
constexpr int pictureShare = 94; // percent

// what failed, then SDL's reason unless one is given.
[[noreturn]] void NoWindow(const char* what, const char* reason = nullptr) {
    std::fprintf(stderr,
                 "Thicket Raid cannot open its window: %s (%s).\n"
                 "To run without a window, set TRAID_VIDEO=headless.\n",
                 what, reason != nullptr ? reason : SDL_GetError());
    std::exit(1);
}

// The picture at a whole multiple of 640 columns, 4:3, with its border: the chosen multiple, or
// the largest that fits nine tenths of the desktop.
void DefaultWindowSize(int& width, int& height) {
    if (const int k = ChosenDisplay().scale; k > 0) { // the launcher's --scale
        width = 640 * k * 100 / pictureShare;
        height = width * 3 / 4;
        return;
    }
    width = 680;
    height = 510;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    for (int k = 4; k >= 1; --k) {
        const int w = 640 * k * 100 / pictureShare;
        const int h = w * 3 / 4;
        if (w * 10 <= usable.w * 9 && h * 10 <= usable.h * 9) {
            width = w;
            height = h;
            return;
        }
    }
}

struct Key {
    std::uint8_t code;
    bool extended;
};

// Physical key -> set-1 make code (0: no such key on a PC keyboard).
Key ScanCodeOf(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) {
        static constexpr std::array<std::uint8_t, 26> letters = {
            0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
            0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
        return {letters[static_cast<std::size_t>(s - SDL_SCANCODE_A)], false};
    }
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_0)
        return {static_cast<std::uint8_t>(0x02 + (s - SDL_SCANCODE_1)), false};
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F10)
        return {static_cast<std::uint8_t>(0x3B + (s - SDL_SCANCODE_F1)), false};
    switch (s) {
    case SDL_SCANCODE_RETURN: return {0x1C, false};
    case SDL_SCANCODE_ESCAPE: return {0x01, false};
    case SDL_SCANCODE_BACKSPACE: return {0x0E, false};
    case SDL_SCANCODE_TAB: return {0x0F, false};
    case SDL_SCANCODE_SPACE: return {0x39, false};
    case SDL_SCANCODE_MINUS: return {0x0C, false};
    case SDL_SCANCODE_EQUALS: return {0x0D, false};
    case SDL_SCANCODE_LEFTBRACKET: return {0x1A, false};
    case SDL_SCANCODE_RIGHTBRACKET: return {0x1B, false};
    case SDL_SCANCODE_BACKSLASH:
    case SDL_SCANCODE_NONUSHASH: return {0x2B, false};
    case SDL_SCANCODE_SEMICOLON: return {0x27, false};
    case SDL_SCANCODE_APOSTROPHE: return {0x28, false};
    case SDL_SCANCODE_GRAVE: return {0x29, false};
    case SDL_SCANCODE_COMMA: return {0x33, false};
    case SDL_SCANCODE_PERIOD: return {0x34, false};
    case SDL_SCANCODE_SLASH: return {0x35, false};
    case SDL_SCANCODE_CAPSLOCK: return {0x3A, false};
    case SDL_SCANCODE_F11: return {0x57, false};
    case SDL_SCANCODE_F12: return {0x58, false};
    case SDL_SCANCODE_SCROLLLOCK: return {0x46, false};
    case SDL_SCANCODE_INSERT: return {0x52, true};
    case SDL_SCANCODE_HOME: return {0x47, true};
    case SDL_SCANCODE_PAGEUP: return {0x49, true};
    case SDL_SCANCODE_DELETE: return {0x53, true};
    case SDL_SCANCODE_END: return {0x4F, true};
    case SDL_SCANCODE_PAGEDOWN: return {0x51, true};
    case SDL_SCANCODE_RIGHT: return {0x4D, true};
    case SDL_SCANCODE_LEFT: return {0x4B, true};
    case SDL_SCANCODE_DOWN: return {0x50, true};
    case SDL_SCANCODE_UP: return {0x48, true};
    case SDL_SCANCODE_NUMLOCKCLEAR: return {0x45, false};
    case SDL_SCANCODE_KP_DIVIDE: return {0x35, true};
    case SDL_SCANCODE_KP_MULTIPLY: return {0x37, false};
    case SDL_SCANCODE_KP_MINUS: return {0x4A, false};
    case SDL_SCANCODE_KP_PLUS: return {0x4E, false};
    case SDL_SCANCODE_KP_ENTER: return {0x1C, true};
    case SDL_SCANCODE_KP_1: return {0x4F, false};
    case SDL_SCANCODE_KP_2: return {0x50, false};
    case SDL_SCANCODE_KP_3: return {0x51, false};
    case SDL_SCANCODE_KP_4: return {0x4B, false};
    case SDL_SCANCODE_KP_5: return {0x4C, false};
    case SDL_SCANCODE_KP_6: return {0x4D, false};
    case SDL_SCANCODE_KP_7: return {0x47, false};
    case SDL_SCANCODE_KP_8: return {0x48, false};
    case SDL_SCANCODE_KP_9: return {0x49, false};
    case SDL_SCANCODE_KP_0: return {0x52, false};
    case SDL_SCANCODE_KP_PERIOD: return {0x53, false};
    case SDL_SCANCODE_NONUSBACKSLASH: return {0x56, false};
    case SDL_SCANCODE_LCTRL: return {0x1D, false};
    case SDL_SCANCODE_LSHIFT: return {0x2A, false};
    case SDL_SCANCODE_LALT: return {0x38, false};
    case SDL_SCANCODE_LGUI: return {0x5B, true};
    case SDL_SCANCODE_RCTRL: return {0x1D, true};
    case SDL_SCANCODE_RSHIFT: return {0x36, false};
    case SDL_SCANCODE_RALT: return {0x38, true};
    case SDL_SCANCODE_RGUI: return {0x5C, true};
    default: return {0, false};
    }
}

// The enlarged copy at whole factors no smaller than the picture rectangle.
SDL_Texture* ScaledTexture(int width, int height) {
    if (SDL_RenderTargetSupported(renderer) == SDL_FALSE) return nullptr;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    int w = screenWidth * std::max(1, (width + screenWidth - 1) / screenWidth);
    int h = screenHeight * std::max(1, (height + screenHeight - 1) / screenHeight);
    if (info.max_texture_width > 0) w = std::min(w, info.max_texture_width);
    if (info.max_texture_height > 0) h = std::min(h, info.max_texture_height);
    if (scaledTexture != nullptr && w == scaledWidth && h == scaledHeight) return scaledTexture;
    if (scaledTexture != nullptr) SDL_DestroyTexture(scaledTexture);
    scaledTexture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    scaledWidth = w;
    scaledHeight = h;
    if (scaledTexture != nullptr) SDL_SetTextureScaleMode(scaledTexture, SDL_ScaleModeLinear);
    return scaledTexture;
}

void ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(full ? SDL_ENABLE : SDL_DISABLE);
}

// The shown page as thicket-raid-NNN.png in the current folder (the player's own folder when
// installed), the first free number; standard error names the whole path.
void Screenshot() {
    std::array<char, 4096> folder{};
    if (::getcwd(folder.data(), folder.size()) == nullptr)
        std::snprintf(folder.data(), folder.size(), ".");
    for (int n = 1; n < 1000; ++n) {
        std::array<char, 32> name{};
        std::snprintf(name.data(), name.size(), "thicket-raid-%03d.png", n);
        if (FileExists(name.data())) continue;
        if (WritePng(name.data()))
            std::fprintf(stderr, "Screenshot saved as %s/%s\n", folder.data(), name.data());
        else
            std::fprintf(stderr, "Screenshot %s/%s could not be written\n", folder.data(),
                         name.data());
        return;
    }
    std::fprintf(stderr, "Screenshot not saved: %s already holds thicket-raid-001 to -999.png\n",
                 folder.data());
}

} // namespace

// 4:3, inside the border, centred. The width snaps to a whole multiple of 640 when one is close,
// so that columns stay even.
PictureArea PictureRect(int outW, int outH) {
    const int areaW = std::min(outW, outH * 4 / 3);
    int w = std::max(4, areaW * pictureShare / 100);
    const int whole = (areaW / screenWidth) * screenWidth;
    if (whole > 0 && whole >= w - w / 16) w = std::min(whole, areaW);
    PictureArea r{};
    r.width = w;
    r.height = std::max(3, w * 3 / 4);
    r.x = (outW - r.width) / 2;
    r.y = (outH - r.height) / 2;
    return r;
}

bool WindowOpen() {
    return window != nullptr;
}

void HandleWindowKey(int scancode, bool down) {
    const Key k = ScanCodeOf(static_cast<SDL_Scancode>(scancode));
    if (k.code != 0) SendKeyEvent(k.code, k.extended, down);
}

void OpenWindow() {
    if (window != nullptr) return;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Ctrl+C in the terminal stops the program
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");       // the retrace clock paces presentation
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) NoWindow("the video system did not start");
    // Without a display SDL falls back to drivers that show nothing; only take them on request.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        NoWindow("no display was found", "neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    }
    int width = 0, height = 0;
    DefaultWindowSize(width, height);
    const bool full = ChosenDisplay().fullScreen;
    window = SDL_CreateWindow("Thicket Raid", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                  (full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (window == nullptr) NoWindow("the window could not be created");
    if (full) SDL_ShowCursor(SDL_DISABLE);
    SDL_SetWindowMinimumSize(window, 320, 240);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) NoWindow("the window cannot be drawn in");
    pageTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    screenWidth, screenHeight);
    if (pageTexture == nullptr) NoWindow("the picture buffer could not be created");
    SDL_SetTextureScaleMode(pageTexture, SDL_ScaleModeNearest);
    SDL_StopTextInput();
    OpenGamepads();
    PresentWindow();
}

void CloseWindow() {
    CloseGamepads();
    if (scaledTexture != nullptr) SDL_DestroyTexture(scaledTexture);
    if (pageTexture != nullptr) SDL_DestroyTexture(pageTexture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    scaledTexture = pageTexture = nullptr;
    renderer = nullptr;
    window = nullptr;
    scaledWidth = scaledHeight = 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

namespace {
// Draws the frame into the renderer's back buffer.
void RenderWindow() {
    RenderShownPageArgb(windowPixels);
    SDL_UpdateTexture(pageTexture, nullptr, windowPixels.data(), screenWidth * 4);

    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    const PictureArea area = PictureRect(outW, outH);
    const SDL_Rect picture{area.x, area.y, area.width, area.height};

    const std::uint32_t border = OverscanRgb();
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(border >> 16),
                           static_cast<Uint8>(border >> 8), static_cast<Uint8>(border), 255);
    SDL_RenderClear(renderer);
    const bool whole = picture.w % screenWidth == 0 && picture.h % screenHeight == 0;
    SDL_Texture* scaled = whole ? nullptr : ScaledTexture(picture.w, picture.h);
    if (scaled != nullptr && SDL_SetRenderTarget(renderer, scaled) == 0) {
        SDL_RenderCopy(renderer, pageTexture, nullptr, nullptr);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, scaled, nullptr, &picture);
    } else {
        SDL_RenderCopy(renderer, pageTexture, nullptr, &picture);
    }
}
} // namespace

void PresentWindow() {
    if (window == nullptr) return;
    RenderWindow();
    SDL_RenderPresent(renderer);
}

bool CaptureWindow(std::string_view path) {
    if (window == nullptr) return false;
    RenderWindow();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
    const bool read =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), w * 3) == 0;
    SDL_RenderPresent(renderer);
    if (!read) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGB;
    const std::string name(path);
    return png_image_write_to_file(&image, name.c_str(), 0, rgb.data(), w * 3, nullptr) != 0;
}

void PumpWindowEvents() {
    if (window == nullptr) return;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
        case SDL_QUIT: RequestQuit(); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // F11 and F12 belong to the window: full screen and screenshots.
            if (e.key.keysym.scancode == SDL_SCANCODE_F11) {
                if (e.type == SDL_KEYDOWN && e.key.repeat == 0) ToggleFullScreen();
            } else if (e.key.keysym.scancode == SDL_SCANCODE_F12) {
                if (e.type == SDL_KEYDOWN && e.key.repeat == 0) Screenshot();
            } else {
                HandleWindowKey(e.key.keysym.scancode, e.type == SDL_KEYDOWN);
            }
            break;
        default: HandleGamepadEvent(e); break;
        }
    }
}

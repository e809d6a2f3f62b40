// The shown page as a PNG file, its own 640 x 350 pixels or 4:3 as the window shows it: at once,
// or by a worker thread from a copy of the page, so that a scripted shot costs its frame no more
// than that copy.
#include <array>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "platform/graphics.h"
#include "platform/input_script.h"
#include "platform/png.h"
#include "platform/present.h"
#include "platform/startup.h"
#include "platform/surface.h"

namespace {

constexpr std::size_t pageBytes = std::size_t{screenWidth} * screenHeight;
std::array<std::uint8_t, pageBytes * 3> shotPixels{};
constexpr int aspectRows = AspectHeight(screenHeight); // 480
constexpr std::size_t aspectBytes = std::size_t{screenWidth} * aspectRows * 3;
std::array<std::uint8_t, aspectBytes> aspectPixels{};

// The page's colours rgb written in the chosen shot shape; stretched holds a 4:3 picture.
bool WriteShaped(std::string_view path, std::span<const std::uint8_t> rgb,
                 std::span<std::uint8_t> stretched) {
    std::string error;
    const ShotShape shape = ChosenShotShape();
    if (shape == ShotShape::page) return WriteRgbPng(path, screenWidth, screenHeight, rgb, error);
    if (!StretchRows(rgb, screenWidth, screenHeight, shape == ShotShape::smooth, stretched))
        return false;
    return WriteRgbPng(path, screenWidth, aspectRows, stretched, error);
}

constexpr std::size_t shotPathBytes = 4096;

// A shot waiting for the worker: the page, its colours (0xRRGGBB) and the file's name.
struct Shot {
    std::array<std::uint8_t, pageBytes> page{};
    std::array<std::uint32_t, 16> colours{};
    std::array<char, shotPathBytes> path{};
};
// Shots wait in a ring; a shot finding it full waits for the oldest to be written.
constexpr std::size_t shotSlots = 4;
std::array<Shot, shotSlots> shots{};
std::size_t oldest = 0, waiting = 0; // under shotLock
bool finishing = false;              // under shotLock
std::mutex shotLock;
std::condition_variable shotQueued, shotWritten;
std::array<std::uint8_t, pageBytes * 3> workerPixels{};
std::array<std::uint8_t, aspectBytes> workerAspect{};
std::thread worker;

void Render(const Shot& shot, std::span<std::uint8_t> rgb) {
    for (std::size_t i = 0; i < pageBytes; ++i) {
        const std::uint32_t c = shot.colours[shot.page[i] & 15u];
        rgb[i * 3] = static_cast<std::uint8_t>(c >> 16);
        rgb[i * 3 + 1] = static_cast<std::uint8_t>(c >> 8);
        rgb[i * 3 + 2] = static_cast<std::uint8_t>(c);
    }
}

void WriteShots() {
    std::unique_lock held(shotLock);
    for (;;) {
        shotQueued.wait(held, [] { return waiting > 0 || finishing; });
        if (waiting == 0) return; // finishing, every shot written
        const Shot& shot = shots[oldest];
        held.unlock();
        Render(shot, workerPixels);
        if (!WriteShaped(shot.path.data(), workerPixels, workerAspect))
            std::fprintf(stderr, "shot: cannot write %s\n", Printable(shot.path.data()).c_str());
        held.lock();
        oldest = (oldest + 1) % shotSlots;
        --waiting;
        shotWritten.notify_all();
    }
}

// At the exit: the shots still waiting are written first.
void FinishShots() {
    {
        const std::lock_guard held(shotLock);
        finishing = true;
    }
    shotQueued.notify_all();
    if (worker.joinable()) worker.join();
}

void WriteAtOnce(std::string_view path) {
    if (!WritePng(path)) std::fprintf(stderr, "shot: cannot write %s\n", Printable(path).c_str());
}

} // namespace

bool WritePng(std::string_view path) {
    RenderShownPage(shotPixels);
    return WriteShaped(path, shotPixels, aspectPixels);
}

void QueuePageShot(std::string_view path) {
    if (path.size() >= shotPathBytes) {
        WriteAtOnce(path);
        return;
    }
    std::unique_lock held(shotLock);
    if (!worker.joinable()) {
        try {
            worker = std::thread(WriteShots);
        } catch (const std::system_error&) { // no thread to be had: write it here
            held.unlock();
            WriteAtOnce(path);
            return;
        }
        std::atexit(FinishShots);
    }
    shotWritten.wait(held, [] { return waiting < shotSlots; });
    Shot& shot = shots[(oldest + waiting) % shotSlots];
    held.unlock(); // the worker takes no slot before it is counted
    const auto page = ReadPage(GetVisualPage());
    std::copy(page.begin(), page.end(), shot.page.begin());
    for (int i = 0; i < 16; ++i) shot.colours[static_cast<std::size_t>(i)] = RegisterRgb(i);
    std::memcpy(shot.path.data(), path.data(), path.size());
    shot.path[path.size()] = '\0';
    held.lock();
    ++waiting;
    shotQueued.notify_one();
}

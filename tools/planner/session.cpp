// The in-process game of the planner and the input script it writes down.
#include "session.h"

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "content/world_tables.h"
#include "game/core/main_loop.h"
#include "game/core/startup.h"
#include "game/presentation/end_screens.h"
#include "game/world/puzzle_rules.h"
#include "game/world/text_window.h"
#include "platform/graphics.h"
#include "platform/internal.h"
#include "platform/keyboard.h"

namespace {

GameState& g = gameState;

constexpr std::size_t dynamicBytes = offsetof(GameState, roomMap);
// Retraces a text window stays up before it is dismissed, and between menu keys.
constexpr std::uint64_t textPause = 105;
constexpr std::uint64_t menuPause = 10;
// Keeps the platform's script from running dry while the planner plays on.
constexpr std::uint64_t farFuture = 900'000'000'000ull;

struct KeyEvent {
    std::uint64_t time;
    bool down;
    std::string key;
};

std::vector<ScriptLine> output;
std::vector<KeyEvent> pending; // queued in the platform, not delivered yet
std::uint8_t held = 0;         // keys the platform holds down
bool searching = false;
std::string textShot;

// The committed state while a search runs.
struct Base {
    Snapshot snap;
    WorldState world;
    std::uint64_t retrace;
    std::size_t outputSize;
} base;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "planner: %s (retrace %llu, room %d, x %d, y %d)\n", what.c_str(),
                 static_cast<unsigned long long>(RetraceCount()), g.currentRoom, g.heroX, g.heroY);
    std::exit(1);
}

void Reload() {
    std::string text;
    for (const KeyEvent& e : pending)
        text += std::to_string(e.time) + (e.down ? " press " : " release ") + e.key + "\n";
    text += std::to_string(farFuture) + " release Key102\n";
    std::string error;
    if (!ParseInputScript(text, error)) Fail("cannot queue keys: " + error);
}

// Drops what the platform has delivered.
void Flush() {
    const std::uint64_t now = RetraceCount();
    const auto delivered = std::remove_if(pending.begin(), pending.end(),
                                          [now](const KeyEvent& e) { return e.time <= now; });
    if (delivered != pending.end()) {
        pending.erase(delivered, pending.end());
        Reload();
    }
}

void Queue(std::uint64_t time, bool down, const std::string& key) {
    pending.push_back({time, down, key});
    std::stable_sort(pending.begin(), pending.end(),
                     [](const KeyEvent& a, const KeyEvent& b) { return a.time < b.time; });
    output.push_back({time, std::string(down ? "press " : "release ") + key});
    Reload();
}

void Tap(std::uint64_t time, const std::string& key) {
    Queue(time, true, key);
    Queue(time + 1, false, key);
}

const char* HeldKeyName(std::uint8_t bit) {
    switch (bit) {
    case holdLeft: return "Left";
    case holdRight: return "Right";
    case holdJump: return "Ctrl";
    default: return "Alt";
    }
}

void Send(std::uint8_t bit, bool down) {
    const KeyRow* key = FindKey(HeldKeyName(bit));
    SendKeyEvent(key->code, key->extended, down);
}

// Makes the platform hold exactly these keys, sending or queueing the changes.
void Hold(std::uint8_t keys, bool write) {
    for (std::uint8_t bit : {holdLeft, holdRight, holdJump, holdFire}) {
        const bool want = (keys & bit) != 0;
        if (want == ((held & bit) != 0)) continue;
        if (write)
            Queue(RetraceCount(), want, HeldKeyName(bit));
        else
            Send(bit, want);
    }
    if (write) DeliverDueEvents();
    held = keys;
}

// Text windows are answered a moment after they appear.
void OnText(const TextBlock&) {
    Flush();
    const std::uint64_t now = RetraceCount();
    if (!searching && !textShot.empty()) {
        output.push_back({now + 2, "shot " + textShot});
        textShot.clear();
    }
    Tap(now + textPause, "Space");
}

void Frame() {
    RunFrame();
    CheckEscape();
    Flush();
}

} // namespace

void StartSession(const std::string& stageDir) {
    if (chdir(stageDir.c_str()) != 0) Fail("cannot enter " + stageDir);
    SetHeadless(true);
    Reload();
    textWindowHook = OnText;
    static char program[] = "game";
    static char word[] = "BEGIN";
    static char* argv[] = {program, word, nullptr};
    StartUp(2, argv);

    // The new game up to its first frame; the planner then runs the main loop frame by frame.
    Comment("The introduction");
    BeginNewGame();
    Flush();
}

std::uint64_t Now() {
    return RetraceCount();
}

void CommitFrame(std::uint8_t keys) {
    Flush();
    Hold(keys, true);
    Frame();
    if (g.gameOver) Fail("the hero has lost the game");
}

void Settle() {
    for (int i = 0; i < 400; ++i) {
        if (held == 0 && g.redrawCountdown == 0 && g.airborne == 0 && g.recoiling == 0 &&
            !KeyPressed() && i > 0)
            return;
        CommitFrame(0);
    }
    Fail("the hero does not come to rest");
}

void CommitAction(const std::vector<std::string>& taps) {
    Flush();
    if (!pending.empty()) Fail("keys still queued before an action");
    std::uint64_t t = RetraceCount();
    for (const std::string& key : taps) {
        Tap(t, key);
        t += menuPause;
    }
    DeliverDueEvents();
    Frame();
    Flush();
    if (!pending.empty()) Fail("the menu did not take every key");
    if (g.gameOver) Fail("the hero has lost the game");
}

void CommitEnding(const std::string& shotName) {
    Flush();
    Hold(0, true);
    const std::uint64_t start = RetraceCount();
    ShowEnding();
    Flush();
    const std::uint64_t end = RetraceCount();
    if (end > start + 20) output.push_back({end - 10, "shot " + shotName});
}

void Comment(const std::string& text) {
    output.push_back({RetraceCount(), "# " + text});
}

void ShotSoon(const std::string& name, std::uint64_t after) {
    output.push_back({RetraceCount() + after, "shot " + name});
}

void ShotNextText(const std::string& name) {
    textShot = name;
}

const std::vector<ScriptLine>& Script() {
    std::stable_sort(output.begin(), output.end(),
                     [](const ScriptLine& a, const ScriptLine& b) { return a.time < b.time; });
    return output;
}

void Save(Snapshot& s) {
    s.game.resize(dynamicBytes);
    std::memcpy(s.game.data(), static_cast<const void*>(&gameState), dynamicBytes);
    s.met = worldState.met;
    s.held = held;
}

void Restore(const Snapshot& s) {
    Hold(s.held, false);
    ClearKeyBuffer();
    pending.clear();
    Reload();
    output.resize(base.outputSize);
    std::memcpy(static_cast<void*>(&gameState), s.game.data(), dynamicBytes);
    worldState = base.world;
    worldState.met = s.met;
    SetRetraceCount(base.retrace);
}

void BeginSearch() {
    Flush();
    if (!pending.empty()) Fail("keys still queued before a search");
    base.world = worldState;
    base.retrace = RetraceCount();
    base.outputSize = output.size();
    Save(base.snap);
    searching = true;
}

void EndSearch() {
    Restore(base.snap);
    searching = false;
}

void SearchFrame(std::uint8_t keys) {
    Hold(keys, false);
    Frame();
}

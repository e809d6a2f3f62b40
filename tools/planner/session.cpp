// The in-process game of the planner and the input script it writes down.
#include "session.h"

#include <unistd.h>

#include <algorithm>
#include <array>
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
#include "platform/input_script.h"
#include "platform/key_events.h"
#include "platform/key_table.h"
#include "platform/keyboard.h"
#include "platform/retrace.h"
#include "platform/startup.h"

namespace {

// Drives the real game in this process and records what it was fed. Committed frames queue their
// key changes with retrace times, both in the platform and in output, so the script repeats what
// the game received. Searched frames send keys directly, and Restore takes back everything they
// did, including script lines written by OnText. StartSession comes first; a search starts with
// BeginSearch, which fixes the base that each Restore builds on, and ends with EndSearch.
GameState& g = gameState;

// Every field of GameState in declaration order, and whether a snapshot keeps it: what play
// changes, not the room maps (searches do not solve rooms) nor the pictures' background buffers.
// The check below fails to compile when a field is added, moved or resized without its line here.
struct FieldPlace {
    std::size_t offset, size, align;
    // A field marked false is left by Restore as the last frame made it.
    bool saved;
};
#define PLACE(field, saved)                                                                        \
    FieldPlace {                                                                                   \
        offsetof(GameState, field), sizeof(GameState::field), alignof(decltype(GameState::field)), \
            saved                                                                                  \
    }
// The order also fixes the layout of a snapshot's bytes, as Save and Restore walk this list in
// step.
constexpr std::array fieldPlaces = {
    PLACE(heroX, true),
    PLACE(heroY, true),
    PLACE(prevHeroX, true),
    PLACE(prevHeroY, true),
    PLACE(prev2HeroX, true),
    PLACE(prev2HeroY, true),
    PLACE(heroFacing, true),
    PLACE(heroStep, true),
    PLACE(stepCounter, true),
    PLACE(idleCounter, true),
    PLACE(bodyLeft, true),
    PLACE(bodyRight, true),
    PLACE(airborne, true),
    PLACE(jumpPhase, true),
    PLACE(jumpDrift, true),
    PLACE(recoiling, true),
    PLACE(invulnerableTimer, true),
    PLACE(energy, true),
    PLACE(currentRoom, true),
    PLACE(score, true),
    PLACE(redrawCountdown, true),
    PLACE(victory, true),
    PLACE(gameOver, true),
    PLACE(lastKey, true),
    PLACE(activePage, true),
    PLACE(animTick, true),
    PLACE(animTickLimit, true),
    PLACE(animPhase, true),
    PLACE(animPhaseChanged, true),
    PLACE(animRedrawPending, true),
    PLACE(keyState, true),
    PLACE(frameKeys, true),
    PLACE(lastScanCode, true),
    PLACE(savedKeyboardVector, true),
    PLACE(shotState, true),
    PLACE(shotFrameCounter, true),
    PLACE(shotX, true),
    PLACE(prevShotX, true),
    PLACE(prev2ShotX, true),
    PLACE(shotY, true),
    PLACE(shotDirection, true),
    PLACE(creaturePresent, true),
    PLACE(creatureDirection, true),
    PLACE(creatureX, true),
    PLACE(prevCreatureX, true),
    PLACE(prev2CreatureX, true),
    PLACE(creatureStunTimer, true),
    PLACE(ghostX, true),
    PLACE(prevGhostX, true),
    PLACE(prev2GhostX, true),
    PLACE(ghostY, true),
    PLACE(prevGhostY, true),
    PLACE(prev2GhostY, true),
    PLACE(ghostDirection, true),
    PLACE(liftY, true),
    PLACE(liftStep, true),
    PLACE(roomMap, false),
    PLACE(heroBackground, false),
    PLACE(creatureBackground, false),
    PLACE(ghostBackground, false),
    PLACE(shotBackground, false),
};
#undef PLACE

// Rounds up to the next multiple: 13 with an alignment of 4 gives (13 + 3) / 4 * 4 = 16.
constexpr std::size_t AlignUp(std::size_t n, std::size_t align) {
    return (n + align - 1) / align * align;
}
// True when the listed fields follow each other with nothing unlisted between or after them.
constexpr bool CoversGameState() {
    // Each field must begin at the first aligned offset after the one before it, so a skipped or
    // swapped entry breaks the chain. The last comparison allows for padding at the end.
    std::size_t end = 0;
    for (const FieldPlace& f : fieldPlaces) {
        if (f.offset != AlignUp(end, f.align)) return false;
        end = f.offset + f.size;
    }
    return AlignUp(end, alignof(GameState)) == sizeof(GameState);
}
static_assert(CoversGameState(), "a GameState field is missing from the planner's snapshot list");

constexpr std::size_t SavedBytes() {
    std::size_t n = 0;
    for (const FieldPlace& f : fieldPlaces) n += f.saved ? f.size : 0;
    return n;
}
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
// Must match the platform at all times, because Hold sends only the differences from it.
std::uint8_t held = 0;         // keys the platform holds down
bool searching = false;
// The name of a picture waiting for the next committed text window; empty when none is wanted.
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

// Hands the platform the whole remaining queue as script text, with lines such as "120 press
// Left". The last line lies so far ahead that it does not come due during play.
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
    // A stable sort keeps events with equal times in the order they were queued.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const KeyEvent& a, const KeyEvent& b) { return a.time < b.time; });
    output.push_back({time, std::string(down ? "press " : "release ") + key});
    Reload();
}

// Press and release lie one retrace apart: a tap at 100 is let go at 101.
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

// Goes past the queue, so it leaves no trace in pending or in the script.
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
        // Two retraces after the window opens, well before the Space that dismisses it at 105.
        output.push_back({now + 2, "shot " + textShot});
        textShot.clear();
    }
    Tap(now + textPause, "Space");
}

// One turn of the main loop, shared by committed and searched frames so that both play alike.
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
    // Set before the game starts, so that windows in the introduction are answered too.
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

// The test on i forces at least one frame even if the hero already rests. Without a quiet state
// after 400 frames the planner gives up.
void Settle() {
    for (int i = 0; i < 400; ++i) {
        if (held == 0 && g.redrawCountdown == 0 && g.airborne == 0 && g.recoiling == 0 &&
            !KeyPressed() && i > 0)
            return;
        CommitFrame(0);
    }
    Fail("the hero does not come to rest");
}

// Taps are 10 retraces apart: three keys from 500 on are pressed at 500, 510 and 520. The first is
// delivered before the frame, the rest come due while the menu runs inside that single frame.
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
    // Keys left over mean that the menu closed sooner than the list assumed, and they would leak
    // into later play.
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
    // The picture is taken 10 retraces before the end, and only if the ending lasted more than 20.
    // From 100 to 130 it falls on 120.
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
    // Pictures and key releases are added with later times than lines that follow them, so the
    // list needs sorting; equal times keep their order, which leaves a goal's comment ahead of its
    // keys. Call it outside a search, as Restore cuts the list by length.
    std::stable_sort(output.begin(), output.end(),
                     [](const ScriptLine& a, const ScriptLine& b) { return a.time < b.time; });
    return output;
}

// Packs the kept fields without gaps. Of the world only met is stored for each state; the rest is
// taken from the base.
void Save(Snapshot& s) {
    s.game.resize(SavedBytes());
    const auto* from = reinterpret_cast<const std::uint8_t*>(&gameState);
    std::size_t at = 0;
    for (const FieldPlace& f : fieldPlaces) {
        if (!f.saved) continue;
        std::memcpy(s.game.data() + at, from + f.offset, f.size);
        at += f.size;
    }
    s.met = worldState.met;
    s.held = held;
}

// Needs a base set by BeginSearch. The held keys are matched first, so the snapshot's own key
// fields, copied afterwards, have the last word. World changes other than met are undone, and the
// clock returns to the base for every state, however many frames deep it lies.
void Restore(const Snapshot& s) {
    Hold(s.held, false);
    ClearKeyBuffer();
    pending.clear();
    Reload();
    output.resize(base.outputSize);
    auto* to = reinterpret_cast<std::uint8_t*>(&gameState);
    std::size_t at = 0;
    for (const FieldPlace& f : fieldPlaces) {
        if (!f.saved) continue;
        std::memcpy(to + f.offset, s.game.data() + at, f.size);
        at += f.size;
    }
    worldState = base.world;
    worldState.met = s.met;
    SetRetraceCount(base.retrace);
}

void BeginSearch() {
    Flush();
    // Restore empties the queue, so a key still waiting here would be lost from the platform
    // though it is already in the script.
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

// Unlike CommitFrame it does not stop on a lost game; the search looks at that itself and drops
// the state.
void SearchFrame(std::uint8_t keys) {
    Hold(keys, false);
    Frame();
}

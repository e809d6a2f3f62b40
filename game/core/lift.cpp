// The lift of rooms 14 and 15: its movement, its riders and its drawing.
#include "game/core/lift.h"

#include "common/colour_names.h"
#include "game/core/game_state.h"
#include "game/core/hero.h"
#include "game/presentation/data_files.h"
#include "game/presentation/tile_rules.h"
#include "game/world/world_state.h"
#include "platform/graphics.h"

namespace {

GameState& g = gameState;

// Each frame clears the rows the lift has left above its platform.
constexpr int liftClearance = 10;
// Room 15 shows a pair only while its top lies above this row, as the strip under the play area
// hides its lower end.
constexpr int lowestPairTop = 215;
constexpr int stripUnderShaftBottom = 255;

// The right half is the tile code straight after leftTile, so the two tiles must stay adjacent.
void PutPair(int y, int leftTile) {
    DrawTile(liftLeft, y, leftTile);
    DrawTile(liftLeft + tileWidth, y, leftTile + 1);
}

void Fill(int colour, int left, int top, int right, int bottom) {
    SetFillStyle(solidFill, colour);
    Bar(left, top, right, bottom);
}

} // namespace

bool LiftRunning() {
    return worldState.rooms[Room::lift].solved != 0;
}

void MoveLift() {
    if (LiftRunning()) g.liftY = static_cast<std::int16_t>(g.liftY + g.liftStep);
    // The step flips only once a limit is passed, so liftY can overshoot by up to one step; the
    // equal step back brings it inside again.
    if (g.liftY < liftHighestY) g.liftStep = static_cast<std::int16_t>(-g.liftStep);
    if (g.liftY > liftLowestY) g.liftStep = static_cast<std::int16_t>(-g.liftStep);
}

void RideLift() {
    if (!LiftRunning()) return;
    // A rising jump (phases below 13) can leave the platform; a fall StartFall has just begun is
    // cancelled here before StepJump moves him.
    if (g.airborne && g.jumpPhase < jumpFallPhase) return;
    ComputeBody();
    if (g.bodyLeft < liftLeft || g.bodyRight > liftRight) return;
    const int feet = g.heroY + heroFeet;
    // Feet below the platform pass too, so a rising lift carries him up; going down, he stays
    // aboard only while one step is less than liftBoarding.
    if (g.currentRoom == Room::lift && feet > g.liftY - liftBoarding) {
        g.heroY = static_cast<std::int16_t>(g.liftY - heroFeet);
        g.airborne = 0;
    } else if (g.currentRoom == Room::crypt && feet > g.liftY + liftBelowDy - liftBoarding) {
        g.heroY = static_cast<std::int16_t>(g.liftY + liftBelowDy - heroFeet);
        g.airborne = 0;
    }
}

void DrawLift() {
    if (!LiftRunning()) return;
    int y = g.liftY;
    if (g.currentRoom == Room::lift) {
        if (y < -liftClearance) return;
        // Each page last showed the lift two frames ago, so liftClearance must cover two steps
        // down.
        Fill(colours::black0, liftLeft, y - liftClearance, liftRight + 1, y);
        // The column goes first because the platform, 10 rows higher, overdraws most of it.
        PutPair(y + liftClearance, liftColumnTile);
        PutPair(y, liftPlatformTile);
    } else if (g.currentRoom == Room::crypt) {
        const int top = y + liftBelowDy;
        if (top + liftClearance < playHeight) {
            Fill(colours::black0, liftLeft, top - liftClearance, liftRight, top);
            Fill(colours::ink, liftLeft, playHeight, liftRight, stripUnderShaftBottom);
        } else {
            Fill(colours::black0, liftLeft, floorTop, liftRight, playBottom);
        }
        // Each pair is tested by its own top: at top 206 the column (216) is dropped while the
        // platform still shows.
        if (top + liftClearance <= lowestPairTop) PutPair(top + liftClearance, liftColumnTile);
        if (top <= lowestPairTop) PutPair(top, liftPlatformTile);
        // Refilled last, as a pair at top 215 reaches row 254, over the strip.
        Fill(colours::ink, liftLeft, playHeight, liftRight, stripUnderShaftBottom);
    }
}

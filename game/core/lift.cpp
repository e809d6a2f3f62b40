// The lift of rooms 14 and 15: its movement, its riders and its drawing.
#include "game/core/lift.h"

#include "game/core/game_state.h"
#include "game/presentation/data_files.h"
#include "game/world/world_state.h"
#include "platform/graphics.h"

namespace {

// Moves one lift through two rooms and carries the hero on it. The crypt shows the same platform
// 156 pixels lower than liftY. MoveLift runs before RideLift and DrawLift in a frame, so both use
// the new height.
GameState& g = gameState;

void PutPair(int y, std::size_t leftTile) {
    DrawTile(64, y, static_cast<int>(leftTile));
    DrawTile(128, y, static_cast<int>(leftTile) + 1);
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
    if (g.liftY < -40) g.liftStep = static_cast<std::int16_t>(-g.liftStep);
    if (g.liftY > 160) g.liftStep = static_cast<std::int16_t>(-g.liftStep);
}

void RideLift() {
    if (!LiftRunning()) return;
    // Phases up to 12 are the rise, so a jump can leave the platform; a fall begun by StartFall is
    // cancelled below before StepJump moves him.
    if (g.airborne && g.jumpPhase <= 12) return;
    ComputeBody();
    if (g.bodyLeft <= 63 || g.bodyRight >= 192) return;
    if (g.currentRoom == Room::lift && g.heroY + 44 > g.liftY - 10) {
        g.heroY = static_cast<std::int16_t>(g.liftY - 44);
        g.airborne = 0;
    } else if (g.currentRoom == Room::crypt && g.heroY + 44 > g.liftY + 146) {
        // With liftY 20 the platform is at row 176: feet below row 166 set heroY to 132, and 132 +
        // 44 = 176.
        g.heroY = static_cast<std::int16_t>(g.liftY + 112);
        g.airborne = 0;
    }
}

void DrawLift() {
    if (!LiftRunning()) return;
    int y = g.liftY;
    if (g.currentRoom == Room::lift) {
        if (y < -10) return;
        Fill(0, 64, y - 10, 192, y);
        PutPair(y + 10, 169);
        PutPair(y, 163);
    } else if (g.currentRoom == Room::crypt) {
        if (y < 74) {
            Fill(0, 64, y + 146, 191, y + 156);
            Fill(11, 64, 240, 191, 255);
        } else {
            Fill(0, 64, 200, 191, 239);
        }
        if (y < 50) PutPair(y + 166, 169);
        if (y < 60) PutPair(y + 156, 163);
        // The tiles can reach below row 239, so this strip is painted again over them.
        Fill(11, 64, 240, 191, 255);
    }
}

// The shot, the patrolling creature and the ghost: movement, stuns and touches.
#include "game/core/creatures.h"

#include <cmath>

#include "common/rounding.h"
#include "content/pictures.h"
#include "game/core/game_state.h"
#include "game/core/hero.h"
#include "game/presentation/room_drawing.h"
#include "game/world/world_state.h"
#include "platform/graphics.h"

namespace {

GameState& g = gameState;

constexpr int creatureTop = 135;

std::size_t Page() {
    return static_cast<std::size_t>(g.activePage & 1);
}

std::int16_t GhostHeight() {
    return static_cast<std::int16_t>(
        RoundHalfAway(120.0 * std::cos(std::abs(320 - g.ghostX) / 200.0)));
}

} // namespace

bool GhostAbout() {
    return g.currentRoom == Room::graveyard && worldState.rooms[Room::graveyard].solved == 0;
}

void FireShot() {
    if (!g.frameKeys[keyFire] || g.shotState != 0) return;
    g.shotState = 1;
    g.shotFrameCounter = 0;
    g.shotX = g.prevShotX = g.prev2ShotX = g.heroX;
    g.shotY = static_cast<std::int16_t>(g.heroY + 15);
    g.shotDirection = g.heroFacing;
    for (auto& buffer : g.shotBackground)
        GetImage(g.shotX, g.shotY, g.shotX + 11, g.shotY + 11, buffer);
}

void WalkCreature() {
    if (g.creaturePresent <= 0 || g.creatureStunTimer != 0) return;
    if (g.creatureDirection == 1) {
        AddToField(g.creatureX, -8);
        if (g.creatureX < 80) {
            g.creatureX = 80;
            g.creatureDirection = 2;
        }
    } else if (g.creatureDirection == 2) {
        AddToField(g.creatureX, 8);
        if (g.creatureX > 520) {
            g.creatureX = 520;
            g.creatureDirection = 1;
        }
    }
}

void FlyShot() {
    if (g.shotState < 1 || g.shotState > 4) return;
    AddToField(g.shotFrameCounter, 1);
    if (g.shotFrameCounter > 4) {
        g.shotFrameCounter = 0;
        AddToField(g.shotState, 1);
        if (g.shotState > 4) g.shotState = 1;
    }
    if (g.shotDirection == 1) {
        AddToField(g.shotX, -8);
        if (g.shotX < 0) g.shotState = 10;
    } else if (g.shotDirection == 2) {
        AddToField(g.shotX, 8);
        if (g.shotX > 620) g.shotState = 10;
    }
    // A hit on a creature that is not stunned stuns it for 25 frames and ends the shot; a stunned
    // creature stands still, cannot hurt and lets further shots fly through it.
    if (g.creaturePresent > 0 && g.creatureStunTimer == 0 && g.creatureX + 40 >= g.shotX &&
        g.shotX + 16 >= g.creatureX && g.shotY <= 199 && g.shotY + 16 >= creatureTop) {
        g.creatureStunTimer = 25;
        g.shotState = 10;
    }
}

// The touch box is the hero's picture (21 by 35 pixels from heroX, heroY), not his body, against
// the creature's 41 pixels from creatureX, rows 135 to 199. A touch hurts him, with 40 frames of
// immunity counted once his recoil ends, and stuns the creature for 40 frames, so that it stands
// while he is thrown back instead of walking after him; stuns count down at each frame's start.
void CheckCreatureTouch() {
    if (g.creaturePresent > 0 && g.creatureStunTimer == 0 && g.invulnerableTimer == 0 &&
        g.creatureX + 40 >= g.heroX && g.heroX + 20 >= g.creatureX && g.heroY <= 199 &&
        g.heroY + 34 >= creatureTop) {
        HurtHero(40);
        g.creatureStunTimer = 40;
    }
}

void CheckGhostTouch() {
    if (GhostAbout() && g.invulnerableTimer == 0 && g.ghostX + 36 >= g.heroX &&
        g.heroX + 20 >= g.ghostX && g.ghostY + 48 >= g.heroY && g.heroY + 34 >= g.ghostY)
        HurtHero(40);
}

void FadeShot() {
    if (g.shotState <= 4) return;
    AddToField(g.shotState, -1);
    if (g.shotState < 8) g.shotState = 0;
}

void FlyGhost() {
    if (g.ghostDirection == 1) {
        AddToField(g.ghostX, -12);
        g.ghostY = GhostHeight();
        if (g.ghostX < 60) {
            g.ghostX = 60;
            g.ghostDirection = 2;
        }
    } else if (g.ghostDirection == 2) {
        AddToField(g.ghostX, 12);
        g.ghostY = GhostHeight();
        if (g.ghostX > 540) {
            g.ghostX = 540;
            g.ghostDirection = 1;
        }
    }
}

void CheckHazards() {
    if (g.airborne || g.recoiling) return;
    ComputeBody();
    int room = g.currentRoom;
    if (room == Room::deepWell || room == Room::darkness || room == Room::volcano ||
        room == Room::moat) {
        if (Probe(g.bodyRight + 10, g.heroY + 44) == attrHazard &&
            Probe(g.bodyLeft - 10, g.heroY + 44) == attrHazard)
            HurtHero(20);
    } else if (room == Room::stairway) {
        if (Probe(g.bodyRight, g.heroY + 30) == attrHazard ||
            Probe(g.bodyLeft, g.heroY + 30) == attrHazard)
            HurtHero(20);
    }
}

void StepRecoil() {
    if (!g.recoiling) return;
    if (g.heroFacing == facingLeft)
        AddToField(g.heroX, 4);
    else if (g.heroFacing == facingRight)
        AddToField(g.heroX, -4);
    // The probes use the body from before the push.
    int height = g.currentRoom == Room::stairway ? 30 : 44;
    if (Probe(g.bodyRight + 10, g.heroY + height) != attrHazard &&
        Probe(g.bodyLeft - 10, g.heroY + height) != attrHazard)
        g.recoiling = 0;
}

void DrawCreature() {
    if (g.creaturePresent <= 0) return;
    // A stunned creature shows as its silhouette.
    std::size_t picture = g.creatureDirection == 1 ? 4 : 3;
    DrawMasked(g.creatureX, creatureTop, 39, 65, g.creatureBackground[Page()],
               scenePictures[picture + 2],
               g.creatureStunTimer == 0 ? scenePictures[picture] : ImageRecord{});
}

void DrawGhost() {
    if (!GhostAbout()) return;
    DrawMasked(g.ghostX, g.ghostY, 36, 48, g.ghostBackground[Page()], scenePictures[8],
               scenePictures[7]);
}

void DrawShot() {
    if (g.shotState < 1 || g.shotState > 4) return;
    std::size_t picture = static_cast<std::size_t>(g.shotState);
    DrawMasked(g.shotX, g.shotY, 12, 12, g.shotBackground[Page()], smallPictures[picture + 4],
               smallPictures[picture]);
}

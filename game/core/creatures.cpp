// The shot, the patrolling creature and the ghost: movement, stuns and touches.
#include "game/core/creatures.h"

#include <cmath>

#include "common/rounding.h"
#include "content/pictures.h"
#include "game/core/game_state.h"
#include "game/core/hero.h"
#include "game/presentation/picture_slots.h"
#include "game/presentation/room_drawing.h"
#include "game/world/world_state.h"
#include "platform/graphics.h"

namespace {

GameState& g = gameState;

// The shot's state: 0 none, phases 1 to 4 while it flies (each held for five frames), then from
// shotEnded down to shotGone, frames in which no new shot may start.
constexpr int shotIdle = 0, shotFirstPhase = 1, shotLastPhase = 4, shotPhaseFrames = 4;
constexpr int shotEnded = 10, shotGone = 8;
// Frames a creature stands stunned after a hit and after touching the hero, frames the hero is
// immune after a touch and after a hazard, and how far beside his body a hazard hurts.
constexpr int hitStun = 25, touchStun = 40, touchImmunity = 40, hazardImmunity = 20;
constexpr int hazardReach = 10;

std::size_t Page() {
    return static_cast<std::size_t>(g.activePage & 1);
}

std::int16_t GhostHeight() {
    return static_cast<std::int16_t>(RoundHalfAway(
        ghostArchHeight * std::cos(std::abs(ghostArchCentreX - g.ghostX) / ghostArchWidth)));
}

} // namespace

bool ShotFlying() {
    return g.shotState >= shotFirstPhase && g.shotState <= shotLastPhase;
}

bool GhostAbout() {
    return g.currentRoom == Room::graveyard && worldState.rooms[Room::graveyard].solved == 0;
}

void FireShot() {
    if (!g.frameKeys[keyFire] || g.shotState != shotIdle) return;
    g.shotState = shotFirstPhase;
    g.shotFrameCounter = 0;
    g.shotX = g.prevShotX = g.prev2ShotX = g.heroX;
    g.shotY = static_cast<std::int16_t>(g.heroY + shotDy);
    g.shotDirection = g.heroFacing;
    for (auto& buffer : g.shotBackground)
        GetImage(g.shotX, g.shotY, g.shotX + shotSize - 1, g.shotY + shotSize - 1, buffer);
}

void WalkCreature() {
    if (g.creaturePresent <= 0 || g.creatureStunTimer != 0) return;
    if (g.creatureDirection == directionLeft) {
        AddToField(g.creatureX, -creatureStep);
        if (g.creatureX < creatureLeftmostX) {
            g.creatureX = creatureLeftmostX;
            g.creatureDirection = directionRight;
        }
    } else if (g.creatureDirection == directionRight) {
        AddToField(g.creatureX, creatureStep);
        if (g.creatureX > creatureRightmostX) {
            g.creatureX = creatureRightmostX;
            g.creatureDirection = directionLeft;
        }
    }
}

void FlyShot() {
    if (!ShotFlying()) return;
    AddToField(g.shotFrameCounter, 1);
    if (g.shotFrameCounter > shotPhaseFrames) {
        g.shotFrameCounter = 0;
        AddToField(g.shotState, 1);
        if (g.shotState > shotLastPhase) g.shotState = shotFirstPhase;
    }
    if (g.shotDirection == directionLeft) {
        AddToField(g.shotX, -shotStep);
        if (g.shotX < 0) g.shotState = shotEnded;
    } else if (g.shotDirection == directionRight) {
        AddToField(g.shotX, shotStep);
        if (g.shotX > shotRightmostX) g.shotState = shotEnded;
    }
    // A hit on a creature that is not stunned stuns it for 25 frames and ends the shot; a stunned
    // creature stands still, cannot hurt and lets further shots fly through it.
    if (g.creaturePresent > 0 && g.creatureStunTimer == 0 &&
        g.creatureX + creatureTouchRight >= g.shotX && g.shotX + shotTouch >= g.creatureX &&
        g.shotY <= creatureBottom && g.shotY + shotTouch >= creatureTop) {
        g.creatureStunTimer = hitStun;
        g.shotState = shotEnded;
    }
}

// The touch box is the hero's picture (21 by 35 pixels from heroX, heroY), not his body, against
// the creature's 41 pixels from creatureX, rows 135 to 199. A touch hurts him, with 40 frames of
// immunity counted once his recoil ends, and stuns the creature for 40 frames, so that it stands
// while he is thrown back instead of walking after him; stuns count down at each frame's start.
void CheckCreatureTouch() {
    if (g.creaturePresent > 0 && g.creatureStunTimer == 0 && g.invulnerableTimer == 0 &&
        g.creatureX + creatureTouchRight >= g.heroX && g.heroX + heroTouchRight >= g.creatureX &&
        g.heroY <= creatureBottom && g.heroY + heroTouchBottom >= creatureTop) {
        HurtHero(touchImmunity);
        g.creatureStunTimer = touchStun;
    }
}

void CheckGhostTouch() {
    if (GhostAbout() && g.invulnerableTimer == 0 && g.ghostX + ghostWidth >= g.heroX &&
        g.heroX + heroTouchRight >= g.ghostX && g.ghostY + ghostHeight >= g.heroY &&
        g.heroY + heroTouchBottom >= g.ghostY)
        HurtHero(touchImmunity);
}

void FadeShot() {
    if (g.shotState <= shotLastPhase) return;
    AddToField(g.shotState, -1);
    if (g.shotState < shotGone) g.shotState = shotIdle;
}

void FlyGhost() {
    if (g.ghostDirection == directionLeft) {
        AddToField(g.ghostX, -ghostStep);
        g.ghostY = GhostHeight();
        if (g.ghostX < ghostLeftmostX) {
            g.ghostX = ghostLeftmostX;
            g.ghostDirection = directionRight;
        }
    } else if (g.ghostDirection == directionRight) {
        AddToField(g.ghostX, ghostStep);
        g.ghostY = GhostHeight();
        if (g.ghostX > ghostRightmostX) {
            g.ghostX = ghostRightmostX;
            g.ghostDirection = directionLeft;
        }
    }
}

void CheckHazards() {
    if (g.airborne || g.recoiling) return;
    ComputeBody();
    int room = g.currentRoom;
    if (room == Room::deepWell || room == Room::darkness || room == Room::volcano ||
        room == Room::moat) {
        if (Probe(g.bodyRight + hazardReach, g.heroY + heroFeet) == attrHazard &&
            Probe(g.bodyLeft - hazardReach, g.heroY + heroFeet) == attrHazard)
            HurtHero(hazardImmunity);
    } else if (room == Room::stairway) {
        if (Probe(g.bodyRight, g.heroY + heroStairsProbe) == attrHazard ||
            Probe(g.bodyLeft, g.heroY + heroStairsProbe) == attrHazard)
            HurtHero(hazardImmunity);
    }
}

void StepRecoil() {
    if (!g.recoiling) return;
    if (g.heroFacing == facingLeft)
        AddToField(g.heroX, recoilStep);
    else if (g.heroFacing == facingRight)
        AddToField(g.heroX, -recoilStep);
    // The probes use the body from before the push.
    int height = g.currentRoom == Room::stairway ? heroStairsProbe : heroFeet;
    if (Probe(g.bodyRight + hazardReach, g.heroY + height) != attrHazard &&
        Probe(g.bodyLeft - hazardReach, g.heroY + height) != attrHazard)
        g.recoiling = 0;
}

void DrawCreature() {
    if (g.creaturePresent <= 0) return;
    // A stunned creature shows as its silhouette.
    std::size_t picture = g.creatureDirection == directionLeft ? scenePicture::creatureLeft
                                                               : scenePicture::creatureRight;
    DrawMasked(g.creatureX, creatureTop, creatureWidth, creatureHeight,
               g.creatureBackground[Page()], scenePictures[picture + scenePicture::maskOfPicture],
               g.creatureStunTimer == 0 ? scenePictures[picture] : ImageRecord{});
}

void DrawGhost() {
    if (!GhostAbout()) return;
    DrawMasked(g.ghostX, g.ghostY, ghostWidth, ghostHeight, g.ghostBackground[Page()],
               scenePictures[scenePicture::ghostMask], scenePictures[scenePicture::ghost]);
}

void DrawShot() {
    if (!ShotFlying()) return;
    std::size_t picture = static_cast<std::size_t>(g.shotState);
    DrawMasked(g.shotX, g.shotY, shotSize, shotSize, g.shotBackground[Page()],
               smallPictures[picture + smallPicture::maskOfShot], smallPictures[picture]);
}

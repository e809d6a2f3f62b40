// The hero: jumping, walking, falling, landing, room changes and drawing.
#include "game/core/hero.h"

#include "common/rounding.h"
#include "content/pictures.h"
#include "content/world_tables.h"
#include "game/core/game_state.h"
#include "game/presentation/picture_slots.h"
#include "game/presentation/room_drawing.h"
#include "game/presentation/status_panel.h"
#include "game/presentation/tile_rules.h"
#include "platform/graphics.h"

const std::array<std::int16_t, 25> jumpCurve = {0,  15,  14,  13,  12,  11,  10, 8,  6,
                                                5,  3,   2,   1,   -1,  -2,  -3, -5, -6,
                                                -8, -10, -11, -12, -13, -14, -15};

std::int16_t JumpRise(int phase) {
    if (phase < jumpFirstPhase || phase > jumpLastPhase) return 0;
    return static_cast<std::int16_t>(RoundDiv(jumpCurve[static_cast<std::size_t>(phase)], 2));
}

std::uint8_t Probe(int x, int y) {
    return TileAttributeAt(gameState.currentRoom, x, y);
}

namespace {

GameState& g = gameState;

// Frames of immunity after a guard throws him back.
constexpr int throwBackImmunity = 20;

// Walking step count shared by both directions.
void CountStep() {
    g.idleCounter = 0;
    AddToField(g.stepCounter, 1);
    if (g.stepCounter > stepFrames) {
        g.heroStep = static_cast<std::int16_t>(1 - g.heroStep);
        g.stepCounter = 0;
    }
}

const ExitRecord& CurrentExits() {
    int room = g.currentRoom;
    if (room < 1 || room > roomCount) room = 1;
    return rooms[static_cast<std::size_t>(room)].exits;
}

} // namespace

void StartJump() {
    if (g.airborne || !g.frameKeys[keyJump] || g.recoiling) return;
    g.airborne = 1;
    g.jumpPhase = jumpFirstPhase;
    g.jumpDrift = 0;
    if (g.frameKeys[keyLeft]) {
        g.jumpDrift = directionLeft;
        g.heroFacing = facingLeft;
    }
    if (g.frameKeys[keyRight]) {
        g.jumpDrift = directionRight;
        g.heroFacing = facingRight;
    }
}

void WalkHero() {
    if (g.frameKeys[keyRight] && !g.airborne) {
        CountStep();
        if (g.heroFacing == facingLeft) AddToField(g.heroX, heroTurnShift);
        g.heroFacing = facingRight;
        AddToField(g.heroX, walkStep);
        ComputeBody();
        if (Probe(g.bodyRight, g.heroY) == attrSolid ||
            Probe(g.bodyRight, g.heroY + heroWalkProbe) == attrSolid)
            AddToField(g.heroX, -walkStep);
    }
    if (g.frameKeys[keyLeft] && !g.airborne) {
        CountStep();
        if (g.heroFacing == facingRight) AddToField(g.heroX, -heroTurnShift);
        g.heroFacing = facingLeft;
        AddToField(g.heroX, -walkStep);
        ComputeBody();
        if (Probe(g.bodyLeft, g.heroY) == attrSolid ||
            Probe(g.bodyLeft, g.heroY + heroWalkProbe) == attrSolid)
            AddToField(g.heroX, walkStep);
    }
}

void CheckSideEdges() {
    if (g.heroX < 0) LeaveLeft();
    if (g.heroX > heroRightmostX) LeaveRight();
}

void StartFall() {
    ComputeBody();
    if (g.airborne) return;
    std::uint8_t left = Probe(g.bodyLeft - 1, g.heroY + heroFallProbe);
    std::uint8_t right = Probe(g.bodyRight, g.heroY + heroFallProbe);
    bool sinks = g.currentRoom == Room::stairway && left == attrHazard && right == attrHazard;
    if ((left == attrEmpty && right == attrEmpty) || sinks) {
        g.airborne = 1;
        g.jumpPhase = jumpFallPhase;
        g.jumpDrift = 0;
    }
}

void StepJump() {
    if (!g.airborne) return;
    // The sideways drift probes the leading body edge at the head and one pixel under the feet
    // (walking probes one pixel above them): a block whose top is at most one pixel under his
    // feet stops the drift, so he needs two pixels of clearance to drift over a ledge instead of
    // sliding into its top edge. A solid probe takes the 8 pixels back.
    if (g.jumpDrift == directionLeft) {
        AddToField(g.heroX, -driftStep);
        ComputeBody();
        if (Probe(g.bodyLeft, g.heroY) == attrSolid ||
            Probe(g.bodyLeft, g.heroY + heroFallProbe) == attrSolid)
            AddToField(g.heroX, driftStep);
    } else if (g.jumpDrift == directionRight) {
        AddToField(g.heroX, driftStep);
        ComputeBody();
        if (Probe(g.bodyRight, g.heroY) == attrSolid ||
            Probe(g.bodyRight, g.heroY + heroFallProbe) == attrSolid)
            AddToField(g.heroX, -driftStep);
    }
    AddToField(g.heroY, -JumpRise(g.jumpPhase));
    if (g.heroY < 0) LeaveUp();
    if (g.heroY > heroLowestY) LeaveDown();
    ComputeBody();
    if (g.jumpPhase < jumpFallPhase &&
        (Probe(g.bodyRight, g.heroY) == attrSolid || Probe(g.bodyLeft, g.heroY) == attrSolid))
        g.jumpPhase = jumpFallPhase;
    // Landing, on the way down only: when a foot probe finds anything but empty space, he lands
    // if the feet are in the top 10 pixels of a 40-pixel tile row, snapped onto that row's top.
    // The fastest fall is 8 pixels a frame, so the feet cannot pass a floor's top without one
    // frame inside the window; a contact 10 or more pixels deep does not land him, so he is never
    // lifted up onto a block he overlaps from the side. On the stairway's hazard tiles he sinks.
    if (g.jumpPhase >= jumpFallPhase) {
        int feet = g.heroY + heroFeet;
        std::uint8_t right = Probe(g.bodyRight, feet);
        std::uint8_t left = Probe(g.bodyLeft, feet);
        if (right != attrEmpty || left != attrEmpty) {
            int f = feet - tileHeight * (feet / tileHeight);
            bool sinks =
                g.currentRoom == Room::stairway && (right == attrHazard || left == attrHazard);
            if (f < landingDepth && !sinks) {
                g.airborne = 0;
                g.heroY =
                    static_cast<std::int16_t>(tileHeight * RoundDiv(feet, tileHeight) - heroFeet);
            }
        }
    }
    if (g.jumpPhase < jumpLastPhase) AddToField(g.jumpPhase, 1);
}

void CheckRoomEdges() {
    if (g.heroY < 0) LeaveUp();
    if (g.heroY > heroLowestY) LeaveDown();
    if (g.heroX < 0) LeaveLeft();
    if (g.heroX > heroRightmostX) LeaveRight();
}

void LeaveRight() {
    g.shotState = 0;
    g.heroX = 0;
    ResetHeroHistory();
    if (CurrentExits().right != 0) g.currentRoom = CurrentExits().right;
    g.redrawCountdown = roomRedrawFrames;
    EnterRoom();
}

void LeaveLeft() {
    g.shotState = 0;
    g.heroX = heroRightmostX;
    ResetHeroHistory();
    if (CurrentExits().left != 0) g.currentRoom = CurrentExits().left;
    g.redrawCountdown = roomRedrawFrames;
    EnterRoom();
}

void LeaveDown() {
    g.shotState = 0;
    g.heroY = 0;
    ResetHeroHistory();
    if (CurrentExits().down != 0) g.currentRoom = CurrentExits().down;
    g.redrawCountdown = roomRedrawFrames;
    EnterRoom();
}

void LeaveUp() {
    g.shotState = 0;
    std::uint8_t up = CurrentExits().up;
    if (up == 0) return;
    g.heroY = heroFloorY;
    ResetHeroHistory();
    g.currentRoom = up;
    g.redrawCountdown = roomRedrawFrames;
    EnterRoom();
}

void EnterRoom() {
    int room = g.currentRoom;
    bool hasCreature =
        room >= 1 && room <= roomCount && rooms[static_cast<std::size_t>(room)].hasCreature;
    if (hasCreature) {
        g.creatureStunTimer = 0;
        g.creaturePresent = 1;
        g.creatureX = g.prevCreatureX = g.prev2CreatureX = creatureStartX;
        g.creatureDirection = directionRight;
        for (auto& buffer : g.creatureBackground)
            GetImage(creatureStartX, creatureTop, creatureStartX + creatureWidth - 1,
                     creatureBottom, buffer);
    } else {
        g.creaturePresent = 0;
    }
    if (room == Room::graveyard) {
        for (auto& buffer : g.ghostBackground)
            GetImage(g.ghostX, g.ghostY, g.ghostX + ghostWidth - 1, g.ghostY + ghostHeight - 1,
                     buffer);
    }
}

void ThrowBackHero() {
    ComputeBody();
    HurtHero(throwBackImmunity);
    g.heroY = heroFloorY;
    ResetHeroHistory();
    g.airborne = 0;
    ShowStatusPanel(false, true, false);
    g.redrawCountdown = roomRedrawFrames;
}

void RestoreHeroBackground() {
    RestoreBackground(g.prev2HeroX, g.prev2HeroY,
                      g.heroBackground[static_cast<std::size_t>(g.activePage & 1)]);
}

void DrawHero() {
    auto& buffer = g.heroBackground[static_cast<std::size_t>(g.activePage & 1)];
    GetImage(g.heroX, g.heroY, g.heroX + heroWidth - 1, g.heroY + heroFeet, buffer);
    int drawY = g.heroY;
    if (g.heroStep == 1 && !g.airborne) drawY += 1;
    std::size_t mask =
        (g.heroFacing == facingLeft ? heroPicture::leftMask : heroPicture::rightMask) +
        (g.heroStep == 0 ? 0 : heroPicture::nextStep);
    if (g.invulnerableTimer == 0) {
        PutImage(g.heroX, drawY, heroPictures[mask], andPut);
        PutImage(g.heroX, drawY, heroPictures[mask + heroPicture::pictureOfMask], orPut);
    } else {
        PutImage(g.heroX, drawY, heroPictures[mask], notPut);
    }
}

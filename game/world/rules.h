// The game's small rules as functions of plain values: the hero's body, what he can reach, who is
// near him, where an object works and how the choice frames step. The game calls them on its
// state; the route planner, the world check and the tests call them on states of their own.
#pragma once

#include <array>

#include "common/play_geometry.h"
#include "content/world_names.h"
#include "content/world_tables.h"

struct BodySpan {
    int left, right;
};

// The part of the hero's picture that touches walls, objects and creatures: 15 pixels wide, in
// the picture's right half when he faces left, in its left half when he faces right.
constexpr BodySpan BodyOf(int heroX, int facing) {
    const int left =
        facing == facingLeft ? heroX + bodyInsetFacingLeft : heroX + bodyInsetFacingRight;
    return {left, left + bodyWidth - 1};
}

// An object's rectangle (its icon extents, width - 1 and height - 1) within 20 pixels of the body
// and overlapping the hero's 45-pixel height.
constexpr int reach = 20;
constexpr bool WithinReach(BodySpan body, int heroY, int x, int y, int extentX, int extentY) {
    return x + extentX >= body.left - reach && x <= body.right + reach && y + extentY >= heroY &&
           y <= heroY + heroFeet;
}

// A coin counts as a 10 x 10 square.
constexpr int coinExtent = 10;
constexpr bool CoinWithinReach(BodySpan body, int heroY, CoinPosition coin) {
    return WithinReach(body, heroY, coin.x, coin.y, coinExtent, coinExtent);
}

// Near enough to give, take and speak: from 100 pixels left of the hero to 80 right of him.
constexpr int nearLeft = 100, nearRight = 80;
constexpr bool NearHero(int heroX, int characterX) {
    return characterX >= heroX - nearLeft && characterX <= heroX + nearRight;
}

// Close enough to be met on approach: from 30 pixels left of the character to 40 right of him.
constexpr int meetLeft = 30, meetRight = 40;
constexpr bool MeetsCharacter(int heroX, int characterX) {
    return heroX >= characterX - meetLeft && heroX <= characterX + meetRight;
}

// The hero's place inside the room's rectangle for using its object.
constexpr bool AtUseSpot(const RoomRecord& room, int heroX, int heroY) {
    return heroX >= room.useMinX && heroX <= room.useMaxX && heroY >= room.useMinY &&
           heroY <= room.useMaxY;
}

// The explosives' place that the phasar sets off: up near the roof of the blocked entrance.
constexpr PixelRect underTheRoof = {250, 40, 320, 130};
constexpr bool UnderTheRoof(int x, int y) {
    return x >= underTheRoof.left && x <= underTheRoof.right && y >= underTheRoof.top &&
           y <= underTheRoof.bottom;
}

// The guard record of a character, nullptr for one who guards nothing.
constexpr const GuardRecord* GuardOf(int character) {
    for (const GuardRecord& guard : guards)
        if (guard.character == character) return &guard;
    return nullptr;
}

// An unsatisfied guard throws the hero back once he is in the barred part: more than 30 pixels
// left of the guard's x, or more than 60 right of it ...
constexpr int barredLeft = 30, barredRight = 60;
constexpr bool GuardBars(const GuardRecord& guard, int heroX, int guardX) {
    return guard.barsLeft ? heroX + barredLeft < guardX : heroX - barredRight > guardX;
}
// ... to beside the guard on the open side, facing him.
constexpr int thrownRight = 50, thrownLeft = 80;
constexpr int ThrownBackX(const GuardRecord& guard, int guardX) {
    return guard.barsLeft ? guardX + thrownRight : guardX - thrownLeft;
}
constexpr int ThrownBackFacing(const GuardRecord& guard) {
    return guard.barsLeft ? facingLeft : facingRight;
}

// The coins join the objects offered to give once this many are collected.
constexpr int coinsToGive = 45;

// The object choice: lines 1 to 3, those offered, then the quit line 4.
constexpr int choiceQuitLine = 4;
using OfferedLines = std::array<bool, 4>; // entries 1..3

// The line the coins take: the first not offered, or the last line over the object there.
constexpr int CoinsLine(const OfferedLines& offered) {
    return !offered[1] ? 1 : !offered[2] ? 2 : 3;
}

constexpr int FirstChoice(const OfferedLines& offered) {
    for (int i = 1; i <= 3; ++i)
        if (offered[static_cast<std::size_t>(i)]) return i;
    return choiceQuitLine;
}

// The line after a down (or up) arrow, skipping lines not offered and wrapping round.
constexpr int StepChoice(int line, bool down, const OfferedLines& offered) {
    auto on = [&offered](int i) { return offered[static_cast<std::size_t>(i)]; };
    int s = line;
    if (down) {
        s = s + 1;
        if (s > choiceQuitLine) s = 1;
    } else {
        s = s - 1;
        if (s == 3 && !on(3)) s = 2;
        if (s == 2 && !on(2)) s = 1;
        if (s == 1 && !on(1)) s = choiceQuitLine;
    }
    if (s < 1) s = choiceQuitLine;
    if (s == 1 && !on(1)) s = 2;
    if (s == 2 && !on(2)) s = 3;
    if (s == 3 && !on(3)) s = choiceQuitLine;
    return s;
}

// The action menu's seven lines, wrapping round.
enum MenuLine : int {
    menuPickUp = 1,
    menuDrop,
    menuGive,
    menuTake,
    menuUse,
    menuSpeak,
    menuQuit,
};
constexpr int menuLines = menuQuit;
constexpr int StepMenu(int line, bool down) {
    if (down) return line == menuLines ? 1 : line + 1;
    return line == 1 ? menuLines : line - 1;
}

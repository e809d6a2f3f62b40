// The goal list: one goal a line, done in order.
#pragma once

#include <string>
#include <vector>

enum class Verb { go, coin, pickup, drop, give, giveCoins, take, use, speak, escape };

struct Goal {
    Verb verb;
    int line;     // in the goal file
    int room = 0; // go, coin, drop
    int x = -1;   // go: the x to reach (optional)
    int object = 0;
    int character = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0; // drop: where the object is to lie
    std::string text;                           // the line itself, for the script's comments
};

// Reads the goal file; on a fault prints "FILE line N: ..." and returns false.
bool ReadGoals(const std::string& path, std::vector<Goal>& goals);

// The constant world: rooms, objects, characters and the four system messages.
#include "content/world_tables.h"

namespace {

// The fifty rooms by name; a side left out of .exits has no exit, and every exit has its reverse.
constexpr std::array<RoomRecord, roomCount + 1> MakeRooms() {
    // Value-initialising the array leaves entry 0 as the empty record behind Room::none, and a
    // field that a record below leaves out keeps its default. The function is evaluated at compile
    // time, so a room number beyond roomCount stops the build instead of writing past the array.
    // Designated initialisers must follow the declaration order of the members, hence the fixed
    // sequence: name, exits (right, down, left, up), background, creature, coin, start object,
    // character, use object.
    std::array<RoomRecord, roomCount + 1> r{};
    // Rooms 1 to 8 form the bottom row, numbered from left to right, and have no down exits. The
    // row above is numbered from right to left, so two rooms joined by an up exit here have
    // numbers that add to 17: the Deep Well, 3, leads up to the lift, 14, and the stairway, 8, to
    // the dungeon entrance, 9.
    r[Room::madAmbrin] = {.name = "Mad Ambrin",
                          .exits = {.right = Room::bodwinsCell},
                          .background = Background::grey,
                          .coin = {480, 186},
                          .character = Character::madAmbrin};
    // Mr. Rat lies here and is what Mad Ambrin, one room to the left, wants. Ambrin holds Mr. Key,
    // which is this room's use object, and its area from x 520 to 639 is the side with the exit to
    // the Deep Well.
    r[Room::bodwinsCell] = {.name = "Bodwin's Cell",
                            .exits = {.right = Room::deepWell, .left = Room::madAmbrin},
                            .background = Background::grey,
                            .coin = {235, 146},
                            .startObject = Object::mrRat,
                            .startObjectX = 160,
                            .startObjectY = 153,
                            .useObject = Object::mrKey,
                            .useMinX = 520,
                            .useMaxX = 639,
                            .useMinY = 80,
                            .useMaxY = 200};
    // The boots come from Mr. Gumbi, two rooms to the right. The use area ends at y 200, which is
    // floorTop, the top of the bottom tile row.
    r[Room::deepWell] = {
        .name = "The Deep Well",
        .exits = {.right = Room::dungeons, .left = Room::bodwinsCell, .up = Room::lift},
        .background = Background::grey,
        .coin = {485, 186},
        .useObject = Object::wellingtonBoots,
        .useMinX = 140,
        .useMaxX = 450,
        .useMinY = 140,
        .useMaxY = 200};
    // Apart from the cog, a start object is placed so that the last row of its icon falls on the
    // top of a tile row. The wig is 14 high, so 107 + 14 - 1 = 120, the top of the fourth row. If
    // an icon's height changes in the objects table, its y here has to change with it. At this
    // height the wig also lies above the creature, whose picture starts at row 135.
    r[Room::dungeons] = {
        .name = "Dungeons",
        .exits = {.right = Room::mrGumbi, .left = Room::deepWell, .up = Room::inquisitor},
        .background = Background::grey,
        .hasCreature = true,
        .coin = {210, 106},
        .startObject = Object::wig,
        .startObjectX = 450,
        .startObjectY = 107};
    // Coins lie 14 pixels above the top of a tile row, except in the crypt: 106 is 120 - 14, 146
    // is 160 - 14 and 186 is 200 - 14.
    r[Room::mrGumbi] = {
        .name = "Mr. Gumbi",
        .exits = {.right = Room::emptyCell, .left = Room::dungeons, .up = Room::wineCellars},
        .background = Background::grey,
        .coin = {126, 106},
        .character = Character::gumbi};
    // The book is 34 high and ends on row 167 + 33 = 200, the floor. At x 200 it lies within the
    // creature's patrol from x 80 to 520, and so does the coin at x 430.
    r[Room::emptyCell] = {
        .name = "Empty Cell",
        .exits = {.right = Room::slartibartfast, .left = Room::mrGumbi, .up = Room::josAtari},
        .background = Background::grey,
        .hasCreature = true,
        .coin = {430, 186},
        .startObject = Object::bookOfSarcasm,
        .startObjectX = 200,
        .startObjectY = 167};
    // The handkerchief lying here is not for Slartibartfast but for Mr. Gumbi, two rooms to the
    // left. Slartibartfast wants the plan from the wine cellars and holds the fake CV that the
    // Inquisitor wants.
    r[Room::slartibartfast] = {
        .name = "Slartibartfast",
        .exits = {.right = Room::stairway, .left = Room::emptyCell, .up = Room::captainRicardo},
        .background = Background::grey,
        .coin = {170, 186},
        .startObject = Object::knottedHandkerchief,
        .startObjectX = 250,
        .startObjectY = 171,
        .character = Character::slartibartfast};
    // The boots full of water are a separate object from the wellington boots, and no room or
    // character record gives them a starting place. The area runs from x 170 to the right edge.
    // This is one of five rooms marked noCoin, with 14, 37, 38 and 46, which leaves 45 rooms with
    // a coin.
    r[Room::stairway] = {.name = "Stairway",
                         .exits = {.left = Room::slartibartfast, .up = Room::dungeonEntrance},
                         .background = Background::grey,
                         .coin = noCoin,
                         .useObject = Object::bootsFullOfWater,
                         .useMinX = 170,
                         .useMaxX = 639,
                         .useMinY = 40,
                         .useMaxY = 200};
    // The second row begins here at its right end and runs left to the lift, 14. Going up from it,
    // the two room numbers add to 29: this room, 9, leads to Tim, 20, and the lift, 14, to the
    // crypt, 15.
    r[Room::dungeonEntrance] = {.name = "Dungeon Entrance",
                                .exits = {.down = Room::stairway,
                                          .left = Room::captainRicardo,
                                          .up = Room::timTheEnchanter},
                                .background = Background::grey,
                                .coin = {555, 186}};
    // The room names the look without the wig; Character::ricardoInWig is a separate number with a
    // record of its own. The wig he wants starts in the dungeons, and the phasar he holds is the
    // use object of the blocked entrance.
    r[Room::captainRicardo] = {.name = "Captain Jean-Lucy Ricardo",
                               .exits = {.right = Room::dungeonEntrance,
                                         .down = Room::slartibartfast,
                                         .left = Room::josAtari,
                                         .up = Room::tunnelEntrance},
                               .background = Background::grey,
                               .coin = {86, 186},
                               .character = Character::ricardo};
    // The cog is the one start object that does not reach down to a tile row: it is 27 high, so it
    // ends at row 160 + 26 = 186, 14 rows above the floor. It is used in the lift room.
    r[Room::josAtari] = {.name = "Jos' Atari",
                         .exits = {.right = Room::captainRicardo,
                                   .down = Room::emptyCell,
                                   .left = Room::wineCellars,
                                   .up = Room::foxMulder},
                         .background = Background::grey,
                         .coin = {222, 186},
                         .startObject = Object::cog,
                         .startObjectX = 400,
                         .startObjectY = 160};
    // The plan, 32 high, ends on row 169 + 31 = 200 and lies in the creature's patrol.
    // Slartibartfast wants it.
    r[Room::wineCellars] = {.name = "Wine Cellars",
                            .exits = {.right = Room::josAtari,
                                      .down = Room::mrGumbi,
                                      .left = Room::inquisitor,
                                      .up = Room::blockedEntrance},
                            .background = Background::grey,
                            .hasCreature = true,
                            .coin = {440, 186},
                            .startObject = Object::planOfFjords,
                            .startObjectX = 256,
                            .startObjectY = 169};
    // The Inquisitor is listed in guards with barsLeft set, and he stands at x 310. The part he
    // bars therefore holds both the exit to the lift and this room's coin at x 170. Moving him or
    // the coin changes what can be reached before he has the fake CV.
    r[Room::inquisitor] = {.name = "The Inquisitor",
                           .exits = {.right = Room::wineCellars,
                                     .down = Room::dungeons,
                                     .left = Room::lift,
                                     .up = Room::q},
                           .background = Background::grey,
                           .coin = {170, 186},
                           .character = Character::inquisitor};
    // The use area from x 300 to 430 lies to the right of the lift's shaft, which fills x 64 to
    // 191, so the cog's place and the lift do not overlap.
    r[Room::lift] = {
        .name = "The Lift",
        .exits = {.right = Room::inquisitor, .down = Room::deepWell, .up = Room::crypt},
        .background = Background::grey,
        .coin = noCoin,
        .useObject = Object::cog,
        .useMinX = 300,
        .useMaxX = 430,
        .useMinY = 140,
        .useMaxY = 200};
    // The third row starts here and runs from left to right up to room 23. Its up exits add 12 to
    // the number: 15 leads to 27 and 23 to 35. The coin is the exception to the usual heights, and
    // its x of 80 falls inside the lift's shaft.
    r[Room::crypt] = {.name = "Crypt",
                      .exits = {.right = Room::q, .down = Room::lift, .up = Room::castleBackDoor},
                      .background = Background::grey,
                      .coin = {80, 80}};
    // The book Q wants lies in the Empty Cell. The explosives he holds are not the use object of a
    // room or the wish of a character in these tables.
    r[Room::q] = {.name = "Q",
                  .exits = {.right = Room::blockedEntrance,
                            .down = Room::inquisitor,
                            .left = Room::crypt,
                            .up = Room::mysteriousPortrait},
                  .background = Background::grey,
                  .coin = {220, 186},
                  .character = Character::q};
    // The area from 0 to 639 and from 0 to 240 covers the whole play area, so where the hero
    // stands in the room does not matter. The rooms Darkness and Graveyard do the same.
    r[Room::blockedEntrance] = {.name = "Blocked Entrance",
                                .exits = {.right = Room::foxMulder,
                                          .down = Room::wineCellars,
                                          .left = Room::q,
                                          .up = Room::castle},
                                .background = Background::grey,
                                .coin = {272, 106},
                                .useObject = Object::phasar,
                                .useMinX = 0,
                                .useMaxX = 639,
                                .useMinY = 0,
                                .useMaxY = 240};
    // Mulder wants the full ecto trap, which starts nowhere in these tables; the empty one is a
    // different object, held by Wowbagger and used in the graveyard. The brick Mulder holds
    // belongs to the Large Window.
    r[Room::foxMulder] = {.name = "Fox Mulder",
                          .exits = {.right = Room::tunnelEntrance,
                                    .down = Room::josAtari,
                                    .left = Room::blockedEntrance,
                                    .up = Room::gatehouse},
                          .background = Background::grey,
                          .coin = {424, 186},
                          .character = Character::foxMulder};
    // The pickaxe is held by the Inquisition in room 26, so this area on the left of the room
    // depends on the comfy chair they want.
    r[Room::tunnelEntrance] = {.name = "Tunnel Entrance",
                               .exits = {.right = Room::timTheEnchanter,
                                         .down = Room::captainRicardo,
                                         .left = Room::foxMulder,
                                         .up = Room::moat},
                               .background = Background::grey,
                               .coin = {450, 186},
                               .useObject = Object::pickaxe,
                               .useMinX = 70,
                               .useMaxX = 290,
                               .useMinY = 80,
                               .useMaxY = 200};
    // This room and Olli's are crossed: the alcohol lying here is what Olli wants, and the grenade
    // lying in Olli's room is what Tim wants. The burning torch Tim holds is used one room to the
    // right.
    r[Room::timTheEnchanter] = {.name = "Tim the Enchanter",
                                .exits = {.right = Room::darkness,
                                          .down = Room::dungeonEntrance,
                                          .left = Room::tunnelEntrance,
                                          .up = Room::graveyard},
                                .background = Background::grey,
                                .coin = {190, 186},
                                .startObject = Object::alcohol,
                                .startObjectX = 488,
                                .startObjectY = 169,
                                .character = Character::tim};
    // Rooms 21 to 23 have no down exit, because the two rows below end at the stairway, 8, and the
    // dungeon entrance, 9.
    r[Room::darkness] = {.name = "DANGER; DARKNESS!",
                         .exits = {.right = Room::mineShaft,
                                   .left = Room::timTheEnchanter,
                                   .up = Room::graveyardGate},
                         .background = Background::grey,
                         .coin = {555, 186},
                         .useObject = Object::burningTorch,
                         .useMinX = 0,
                         .useMaxX = 639,
                         .useMinY = 0,
                         .useMaxY = 240};
    // The red herring is neither a use object nor a wanted object in these tables. It lies on the
    // floor inside the creature's patrol.
    r[Room::mineShaft] = {
        .name = "The Mine Shaft",
        .exits = {.right = Room::conman, .left = Room::darkness, .up = Room::blackKnight},
        .background = Background::grey,
        .hasCreature = true,
        .coin = {175, 186},
        .startObject = Object::redHerring,
        .startObjectX = 300,
        .startObjectY = 186};
    // The Conman bars the part to the right of him. There is no exit on that side, but the coin at
    // x 540 lies beyond his x of 450. This is also Room::lastDungeon: the grey background runs
    // from room 1 to here, so a renumbering has to keep that constant and the backgrounds in step.
    r[Room::conman] = {.name = "Conman the Barbaric",
                       .exits = {.left = Room::mineShaft, .up = Room::enchantedForest},
                       .background = Background::grey,
                       .coin = {540, 186},
                       .character = Character::conman};
    // The row of rooms 24 to 37 starts here, and from this room to number 50 the background is
    // dark cyan.
    r[Room::bicycleRepairMan] = {.name = "Bicycle Repair Man",
                                 .exits = {.right = Room::volcano},
                                 .background = Background::darkCyan,
                                 .coin = {230, 186},
                                 .character = Character::bikeMan};
    r[Room::volcano] = {
        .name = "Volcano",
        .exits = {.right = Room::spanishInquisition, .left = Room::bicycleRepairMan},
        .background = Background::darkCyan,
        .coin = {380, 106}};
    // Standing at x 110 and barring the left, the Inquisition closes the exit to the volcano, and
    // with it the only way to the Bicycle Repair Man, as well as the coin at x 66.
    r[Room::spanishInquisition] = {.name = "The Spainsh Inquisition",
                                   .exits = {.right = Room::castleBackDoor, .left = Room::volcano},
                                   .background = Background::darkCyan,
                                   .coin = {66, 186},
                                   .character = Character::inquisition};
    // From this row the up exits add 11 to the number: this room, 27, leads to 38, and the
    // enchanted forest, 35, to 46. The rooms to the left of this one have no up or down exit.
    r[Room::castleBackDoor] = {.name = "Castle Back Door",
                               .exits = {.right = Room::mysteriousPortrait,
                                         .down = Room::crypt,
                                         .left = Room::spanishInquisition,
                                         .up = Room::castleStairway},
                               .background = Background::darkCyan,
                               .hasCreature = true,
                               .coin = {140, 66}};
    r[Room::mysteriousPortrait] = {.name = "The Mysterious Portrait",
                                   .exits = {.right = Room::castle,
                                             .down = Room::q,
                                             .left = Room::castleBackDoor,
                                             .up = Room::banquetingHall},
                                   .background = Background::darkCyan,
                                   .hasCreature = true,
                                   .coin = {320, 106}};
    r[Room::castle] = {.name = "The Castle",
                       .exits = {.right = Room::gatehouse,
                                 .down = Room::blockedEntrance,
                                 .left = Room::mysteriousPortrait,
                                 .up = Room::lowerChambers},
                       .background = Background::darkCyan,
                       .coin = {100, 106}};
    // The key is held by Quantell, two rooms straight up: 30 leads to 41 and 41 to 50.
    r[Room::gatehouse] = {.name = "The Gatehouse",
                          .exits = {.right = Room::moat,
                                    .down = Room::foxMulder,
                                    .left = Room::castle,
                                    .up = Room::largeWindow},
                          .background = Background::darkCyan,
                          .coin = {100, 106},
                          .useObject = Object::castleKey,
                          .useMinX = 380,
                          .useMaxX = 480,
                          .useMinY = 120,
                          .useMaxY = 200};
    r[Room::moat] = {.name = "Moat",
                     .exits = {.right = Room::graveyard,
                               .down = Room::tunnelEntrance,
                               .left = Room::gatehouse,
                               .up = Room::clouds},
                     .background = Background::darkCyan,
                     .coin = {460, 186}};
    // This is room 32, the ghost's. The ghost flies between x 60 and 540, and the use area for the
    // ecto trap covers the whole play area, so the trap is not tied to one spot.
    r[Room::graveyard] = {.name = "The Graveyard",
                          .exits = {.right = Room::graveyardGate,
                                    .down = Room::timTheEnchanter,
                                    .left = Room::moat,
                                    .up = Room::olli},
                          .background = Background::darkCyan,
                          .coin = {260, 186},
                          .useObject = Object::ectoTrap,
                          .useMinX = 0,
                          .useMaxX = 639,
                          .useMinY = 0,
                          .useMaxY = 240};
    // The skeleton key comes from the Inquisitor. Its area, x 530 to 639, lies at the side of the
    // exit to the Black Knight.
    r[Room::graveyardGate] = {.name = "Graveyard Gate",
                              .exits = {.right = Room::blackKnight,
                                        .down = Room::darkness,
                                        .left = Room::graveyard,
                                        .up = Room::moreClouds},
                              .background = Background::darkCyan,
                              .coin = {390, 186},
                              .useObject = Object::skeletonKey,
                              .useMinX = 530,
                              .useMaxX = 639,
                              .useMinY = 140,
                              .useMaxY = 200};
    // The Knight wants no object, so the sword is entered as the room's use object instead, with
    // an area that surrounds his x of 420. As a guard he bars the right, where the coin at x 490
    // and the exit to the forest are. The sword has no starting place in these tables.
    r[Room::blackKnight] = {.name = "The Black Knight",
                            .exits = {.right = Room::enchantedForest,
                                      .down = Room::mineShaft,
                                      .left = Room::graveyardGate,
                                      .up = Room::skyHouse},
                            .background = Background::darkCyan,
                            .coin = {490, 186},
                            .character = Character::knight,
                            .useObject = Object::sword,
                            .useMinX = 360,
                            .useMaxX = 530,
                            .useMinY = 120,
                            .useMaxY = 200};
    // None of the eleven rooms with a creature names a character or a use object, so the patrol
    // along the floor does not cross a person or a place of use.
    r[Room::enchantedForest] = {.name = "The Enchanted Forest",
                                .exits = {.right = Room::knightsWhoSayNee,
                                          .down = Room::conman,
                                          .left = Room::blackKnight,
                                          .up = Room::rogerTheShrubber},
                                .background = Background::darkCyan,
                                .hasCreature = true,
                                .coin = {302, 186}};
    // The Knights stand at x 330 and bar the right, so Bodwin's house, which has no other
    // entrance, stays closed until they are satisfied with the shrubbery Roger holds.
    r[Room::knightsWhoSayNee] = {
        .name = "The Knights Who Say \"Nee\"",
        .exits = {.right = Room::bodwinsHouse, .left = Room::enchantedForest},
        .background = Background::darkCyan,
        .coin = {180, 186},
        .character = Character::knights};
    r[Room::bodwinsHouse] = {.name = "Bodwin's House",
                             .exits = {.left = Room::knightsWhoSayNee},
                             .background = Background::darkCyan,
                             .coin = noCoin};
    // Number 42 is 37 high and ends on row 164 + 36 = 200. It is what Quantell wants, in the top
    // row.
    r[Room::castleStairway] = {.name = "Castle Stairway",
                               .exits = {.right = Room::banquetingHall,
                                         .down = Room::castleBackDoor,
                                         .up = Room::wowbagger},
                               .background = Background::darkCyan,
                               .coin = noCoin,
                               .startObject = Object::number42,
                               .startObjectX = 64,
                               .startObjectY = 164};
    r[Room::banquetingHall] = {.name = "The Banqueting Hall",
                               .exits = {.right = Room::lowerChambers,
                                         .down = Room::mysteriousPortrait,
                                         .left = Room::castleStairway,
                                         .up = Room::roof},
                               .background = Background::darkCyan,
                               .hasCreature = true,
                               .coin = {290, 146}};
    r[Room::lowerChambers] = {.name = "Lower Chambers",
                              .exits = {.right = Room::largeWindow,
                                        .down = Room::castle,
                                        .left = Room::banquetingHall,
                                        .up = Room::collapsedStaircase},
                              .background = Background::darkCyan,
                              .hasCreature = true,
                              .coin = {280, 186}};
    // The comfy chair starts at x 480, inside the area where the brick is used, but the two are
    // unrelated: the chair is for the Inquisition, while the brick comes from Mulder.
    r[Room::largeWindow] = {.name = "Large Window",
                            .exits = {.right = Room::clouds,
                                      .down = Room::gatehouse,
                                      .left = Room::lowerChambers,
                                      .up = Room::quantell},
                            .background = Background::darkCyan,
                            .coin = {90, 186},
                            .startObject = Object::comfyChair,
                            .startObjectX = 480,
                            .startObjectY = 160,
                            .useObject = Object::brick,
                            .useMinX = 460,
                            .useMaxX = 639,
                            .useMinY = 120,
                            .useMaxY = 200};
    // Rooms 42 to 46 have no up exit, because the top row, 47 to 50, lies only over rooms 38 to
    // 41.
    r[Room::clouds] = {
        .name = "Clouds",
        .exits = {.right = Room::olli, .down = Room::moat, .left = Room::largeWindow},
        .background = Background::darkCyan,
        .coin = {350, 186}};
    // Two separate demands meet here: Olli as a character wants the alcohol, and the room itself
    // takes the can of oil, which the Knight holds. The oil's area, x 110 to 210, takes in Olli's
    // x of 200.
    r[Room::olli] = {
        .name = "Olli The Annoying",
        .exits = {.right = Room::moreClouds, .down = Room::graveyard, .left = Room::clouds},
        .background = Background::darkCyan,
        .coin = {466, 186},
        .startObject = Object::holyHandgrenade,
        .startObjectX = 100,
        .startObjectY = 171,
        .character = Character::olli,
        .useObject = Object::canOfOil,
        .useMinX = 110,
        .useMaxX = 210,
        .useMinY = 140,
        .useMaxY = 200};
    r[Room::moreClouds] = {
        .name = "More Clouds",
        .exits = {.right = Room::skyHouse, .down = Room::graveyardGate, .left = Room::olli},
        .background = Background::darkCyan,
        .coin = {338, 186}};
    r[Room::skyHouse] = {.name = "The Sky House",
                         .exits = {.right = Room::rogerTheShrubber,
                                   .down = Room::blackKnight,
                                   .left = Room::moreClouds},
                         .background = Background::darkCyan,
                         .hasCreature = true,
                         .coin = {310, 186}};
    // Roger wants Object::coins, an object with a number and icon of its own that has no starting
    // place here. It is not to be confused with the coin positions of the rooms, and his own room
    // has none.
    r[Room::rogerTheShrubber] = {.name = "Roger the Shrubber",
                                 .exits = {.down = Room::enchantedForest, .left = Room::skyHouse},
                                 .background = Background::darkCyan,
                                 .coin = noCoin,
                                 .character = Character::roger};
    // In the top row an up exit from below adds 9: room 38 leads here, to 47, and 41 to 50. The
    // broken bike lying here goes to the Bike Man, whose fixed bike is what Wowbagger wants.
    r[Room::wowbagger] = {.name = "Wowbagger the Indefinitely Prolonged",
                          .exits = {.right = Room::roof, .down = Room::castleStairway},
                          .background = Background::darkCyan,
                          .coin = {540, 186},
                          .startObject = Object::brokenBike,
                          .startObjectX = 135,
                          .startObjectY = 164,
                          .character = Character::wowbagger};
    r[Room::roof] = {.name = "The Roof",
                     .exits = {.right = Room::collapsedStaircase,
                               .down = Room::banquetingHall,
                               .left = Room::wowbagger},
                     .background = Background::darkCyan,
                     .hasCreature = true,
                     .coin = {460, 186}};
    r[Room::collapsedStaircase] = {
        .name = "Collapsed Staircase",
        .exits = {.right = Room::quantell, .down = Room::lowerChambers, .left = Room::roof},
        .background = Background::darkCyan,
        .coin = {320, 186}};
    // Room 50 writes the last entry of the array, which has roomCount + 1 places because of the
    // unused entry 0.
    r[Room::quantell] = {.name = "Quantell",
                         .exits = {.down = Room::largeWindow, .left = Room::collapsedStaircase},
                         .background = Background::darkCyan,
                         .coin = {210, 146},
                         .character = Character::quantell};
    return r;
}

// Finds a room number that was given no record. If Room::roof were assigned twice and
// Room::wowbagger not at all, the second write would silently replace the first, but entry 47
// would stay nameless and the result would be false. It looks at names alone, not at exits or
// positions.
constexpr bool EveryRoomIsNamed(const std::array<RoomRecord, roomCount + 1>& table) {
    // Starts at 1, since entry 0 has no name on purpose and would make the check fail.
    for (int room = 1; room <= roomCount; ++room)
        if (table[static_cast<std::size_t>(room)].name.Empty()) return false;
    return true;
}
// Calls MakeRooms afresh, because the rooms array below is const but not constexpr and cannot be
// read in a constant expression.
static_assert(EveryRoomIsNamed(MakeRooms()));

} // namespace

// With constinit the build fails if the table cannot be made at compile time, so code that runs
// during start-up in another source file can read it without depending on the order of
// initialisation.
constinit const std::array<RoomRecord, roomCount + 1> rooms = MakeRooms();

namespace {

// An object record from its icon's width and height.
constexpr ObjectRecord Item(const char* name, int width, int height) {
    // The record keeps the offset of the last column and row, not the size: a 30 x 31 icon is
    // stored as 29 and 30. A byte holds this for sizes from 1 to 256; a size of 0 would wrap to
    // 255. The casts are needed because a narrowing from int inside braces is an error.
    return {name, static_cast<std::uint8_t>(width - 1), static_cast<std::uint8_t>(height - 1)};
}

} // namespace

// Unlike the rooms, these records are bound to their numbers by position alone, so their order has
// to match Object: the empty record is 0, the fake CV 1, Mr. Key 10 and the burning torch 31. A
// line inserted or swapped in the middle would give the following objects the wrong names and
// sizes without an error; too many lines would not compile.
const std::array<ObjectRecord, objectCount + 1> objects = {
    ObjectRecord{},
    Item("Fake CV", 30, 31),
    Item("Pickaxe", 27, 35),
    Item("Alcohol", 28, 32),
    Item("Holy Handgrenade", 22, 30),
    Item("Number 42", 39, 37),
    Item("Shrubbery", 56, 28),
    Item("Sword", 19, 31),
    Item("Wellington Boots", 33, 33),
    Item("Plan of Norweigen Fjords", 28, 32),
    Item("Mr. Key", 18, 39),
    Item("Skeleton Key", 18, 40),
    Item("Brick", 41, 30),
    Item("Knotted Handkerchief", 48, 30),
    Item("Boots full of water", 27, 25),
    Item("Castle Key", 51, 17),
    Item("Explosives", 53, 38),
    Item("Red Herring", 44, 15),
    Item("Comfy Chair", 36, 41),
    Item("Fixed Bike", 55, 31),
    Item("Broken Bike", 56, 37),
    Item("Can of Oil", 39, 43),
    Item("Wig", 34, 14),
    Item("Ecto-containment trap", 47, 20),
    Item("Full Ecto-containment trap", 58, 33),
    Item("Phasar", 57, 19),
    Item("Book of Sarcasm", 33, 34),
    Item("Coins", 49, 33),
    Item("Plot", 23, 31),
    Item("Mr. Rat", 37, 8),
    Item("Cog", 36, 27),
    Item("Burning Torch", 23, 38),
};

namespace {

// Several numbers are looks of one person: they share the wanted object and what he holds.
constexpr std::array<CharacterRecord, characterCount + 1> MakeCharacters() {
    // As with the rooms, entry 0 stays empty for Character::none. A new character number needs its
    // own assignment here, or its record keeps the defaults, with no name and no wish.
    std::array<CharacterRecord, characterCount + 1> r{};
    r[Character::wowbagger] = {.name = "Wowbagger",
                               .x = 70,
                               .y = 111,
                               .wantedObject = Object::fixedBike,
                               .startObject = Object::ectoTrap};
    r[Character::foxMulder] = {.name = "Fox Mulder",
                               .x = 45,
                               .y = 117,
                               .wantedObject = Object::fullEctoTrap,
                               .startObject = Object::brick};
    r[Character::quantell] = {.name = "Quantell",
                              .x = 480,
                              .y = 120,
                              .wantedObject = Object::number42,
                              .startObject = Object::castleKey};
    r[Character::inquisitor] = {.name = "The Inquisitor",
                                .x = 310,
                                .y = 131,
                                .wantedObject = Object::fakeCv,
                                .startObject = Object::skeletonKey};
    r[Character::madAmbrin] = {.name = "Mad Ambrin",
                               .x = 64,
                               .y = 125,
                               .wantedObject = Object::mrRat,
                               .startObject = Object::mrKey};
    r[Character::slartibartfast] = {.name = "Slartibartfast",
                                    .x = 460,
                                    .y = 124,
                                    .wantedObject = Object::planOfFjords,
                                    .startObject = Object::fakeCv};
    // The plot comes from Olli. Object::none as the start object means that the Conman holds
    // nothing; what he has to offer is the part of the room he bars.
    r[Character::conman] = {.name = "Conman",
                            .x = 450,
                            .y = 127,
                            .wantedObject = Object::plot,
                            .startObject = Object::none};
    // The three numbers of Mr. Gumbi carry equal records, so changing his look moves neither him
    // nor what he wants and holds. Room 5 names Character::gumbi; a change to one of the three has
    // to be made in the others too.
    r[Character::gumbiWithBoots] = {.name = "Mr. Gumbi",
                                    .x = 450,
                                    .y = 103,
                                    .wantedObject = Object::knottedHandkerchief,
                                    .startObject = Object::wellingtonBoots};
    r[Character::gumbi] = {.name = "Mr. Gumbi",
                           .x = 450,
                           .y = 103,
                           .wantedObject = Object::knottedHandkerchief,
                           .startObject = Object::wellingtonBoots};
    r[Character::gumbiWithHandkerchief] = {.name = "Mr. Gumbi",
                                           .x = 450,
                                           .y = 103,
                                           .wantedObject = Object::knottedHandkerchief,
                                           .startObject = Object::wellingtonBoots};
    // The Knight's three looks also agree in each field. Object::none as the wanted object means
    // that no gift satisfies him, and the sword of his room's record takes that part.
    r[Character::knight] = {.name = "The Knight",
                            .x = 420,
                            .y = 120,
                            .wantedObject = Object::none,
                            .startObject = Object::canOfOil};
    r[Character::knightOneArm] = {.name = "The Knight",
                                  .x = 420,
                                  .y = 120,
                                  .wantedObject = Object::none,
                                  .startObject = Object::canOfOil};
    r[Character::knightCutDown] = {.name = "The Knight",
                                   .x = 420,
                                   .y = 120,
                                   .wantedObject = Object::none,
                                   .startObject = Object::canOfOil};
    r[Character::roger] = {.name = "Roger",
                           .x = 500,
                           .y = 101,
                           .wantedObject = Object::coins,
                           .startObject = Object::shrubbery};
    r[Character::olli] = {.name = "Olli",
                          .x = 200,
                          .y = 115,
                          .wantedObject = Object::alcohol,
                          .startObject = Object::plot};
    r[Character::inquisition] = {.name = "The Inquisition",
                                 .x = 110,
                                 .y = 137,
                                 .wantedObject = Object::comfyChair,
                                 .startObject = Object::pickaxe};
    r[Character::q] = {.name = "Q",
                       .x = 310,
                       .y = 132,
                       .wantedObject = Object::bookOfSarcasm,
                       .startObject = Object::explosives};
    r[Character::ricardo] = {.name = "Capt. Ricardo",
                             .x = 278,
                             .y = 134,
                             .wantedObject = Object::wig,
                             .startObject = Object::phasar};
    // The look with the wig stands one pixel lower than the one without, y 135 against 134; the
    // other fields are the same.
    r[Character::ricardoInWig] = {.name = "Capt. Ricardo",
                                  .x = 278,
                                  .y = 135,
                                  .wantedObject = Object::wig,
                                  .startObject = Object::phasar};
    // The broken and the fixed bike are two objects with their own numbers, 20 and 19, and icons
    // of different heights, so the repair is an exchange of one object for another.
    r[Character::bikeMan] = {.name = "Bike Man",
                             .x = 110,
                             .y = 130,
                             .wantedObject = Object::brokenBike,
                             .startObject = Object::fixedBike};
    r[Character::tim] = {.name = "Tim",
                         .x = 280,
                         .y = 101,
                         .wantedObject = Object::holyHandgrenade,
                         .startObject = Object::burningTorch};
    r[Character::knights] = {.name = "The Knights",
                             .x = 330,
                             .y = 67,
                             .wantedObject = Object::shrubbery,
                             .startObject = Object::none};
    return r;
}

} // namespace

// Made at compile time like the rooms, so an index outside the array in MakeCharacters stops the
// build.
constinit const std::array<CharacterRecord, characterCount + 1> characters = MakeCharacters();

// Entry 0 is empty so that the numbers of UiText, 1 to 4, serve as indices directly:
// UiText::roomFull, 2, gives the lines about too many objects. The double braces are needed: with
// one pair, the leading {} would be taken for the whole inner array and the other entries would be
// too many.
const std::array<TextBlock, 5> uiTexts = {{
    {},
    {"You are carrying", "too much"},
    {"There are too many", "objects in this room"},
    {"There is no one ", "near enough"},
    {"You try to use the", "object, but nothing happens"},
}};

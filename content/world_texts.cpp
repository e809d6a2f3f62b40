// The story and dialogue of the game. Every block is 8 lines of at most 60 characters; the used
// lines come first. Blocks of objects without a use and of the look pictures stay empty.
#include "content/world_tables.h"

// Indexed by object number; 32 is objectCount + 1, and the build fails if the header's count
// changes without it. The empty blocks hold the numbering in place: drop one of the four before
// the sword and its text moves from 7 to 6. The 13 filled entries are exactly the objects that
// have a place of use in rooms, so a new useObject there needs a text here. Explosives (16) have
// none because the phasar (25) sets them off, and its text tells the result. The sword's text
// describes the second blow; the first one is in firstStrikeText.
const std::array<TextBlock, 32> useTexts = {{
    TextBlock{},
    TextBlock{},
    // 2 Pickaxe
    TextBlock{{
        "You swing the pickaxe with a heroic grunt. The rocks give",
        "way with a rumble and a passage opens up behind them.",
    }},
    TextBlock{},
    TextBlock{},
    TextBlock{},
    TextBlock{},
    // 7 Sword
    TextBlock{{
        "You raise the sword and strike once more. The Knight's other",
        "arm joins the first one on the floor, followed shortly by",
        "the rest of the Knight, who lands with a dignified clank.",
        "\"Right,\" says the Knight's head from somewhere near your",
        "boots. \"We'll call it a draw, then.\" You decide not to",
        "argue with him. The way east lies open, and the Knight",
        "grumbles that he was only warming up. The sword is blunt",
        "now, so you leave it stuck in a nearby crack.",
    }},
    // 8 Wellington Boots
    TextBlock{{
        "You lower the boots into the well on a bit of string. They",
        "come up full to the brim with icy water.",
    }},
    TextBlock{},
    // 10 Mr. Key
    TextBlock{{
        "Mr. Key slides into the lock and turns with a squeak. The",
        "cell door swings open. You have escaped from your cell!",
    }},
    // 11 Skeleton Key
    TextBlock{{
        "The skeleton key rattles in the lock and the gate unlocks.",
    }},
    // 12 Brick
    TextBlock{{
        "You hurl the brick at the large window. It shatters into a",
        "thousand glittering pieces. Nobody seems to mind.",
    }},
    TextBlock{},
    // 14 Boots full of water
    TextBlock{{
        "You empty the boots over the burning stairs. With a long",
        "hiss the flames go out, leaving charred, steaming steps.",
    }},
    // 15 Castle Key
    TextBlock{{
        "The castle key turns smoothly and the castle door opens.",
    }},
    TextBlock{},
    TextBlock{},
    TextBlock{},
    TextBlock{},
    TextBlock{},
    // 21 Can of Oil
    TextBlock{{
        "You oil the stiff old handle and pull it closed. The whole",
        "platform shudders, something deep below goes \"clonk\", and",
        "the barrier slowly sinks into the floor.",
    }},
    TextBlock{},
    // 23 Ecto-containment trap
    TextBlock{{
        "You open the trap and point it at the graveyard. There is a",
        "blinding flash of light and a great deal of wailing. When",
        "you can see again, the ghosts are gone. You snap the trap",
        "shut. Something inside it is sulking.",
    }},
    TextBlock{},
    // 25 Phasar
    TextBlock{{
        "You aim the phasar at the explosives and press the button.",
        "A small, apologetic beam crosses the room. The explosives",
        "disagree with it rather strongly. When the dust settles,",
        "the roof has caved in and there is a hole in the ceiling.",
        "Your ears are still ringing, but you can see the sky.",
    }},
    TextBlock{},
    TextBlock{},
    TextBlock{},
    TextBlock{},
    // 30 Cog
    TextBlock{{
        "The cog slides neatly into the mechanism. With a creak and a",
        "groan the lift starts to move up and down.",
    }},
    // 31 Burning Torch
    TextBlock{{
        "You set the torch in an iron bracket on the wall. Its warm",
        "light fills the room and the darkness slinks away.",
    }},
}};

// Indexed by character number, with 23 being characterCount + 1. Entries 8, 10, 12, 13 and 19 are
// empty because they are other looks of Mr. Gumbi, the Knight and Capt. Ricardo, whose words stand
// under 9, 11 and 18; a lookup with a changed look finds an empty block. The speeches hint at
// wantedObject in characters, so change both together: Slartibartfast asks for his map, object 9.
// An escaped quote counts as one character towards the 60 of a line. Blocks 5, 6 and 22 already
// use all eight lines, and a ninth would not compile.
const std::array<TextBlock, 23> meetTexts = {{
    TextBlock{},
    // 1 Wowbagger
    TextBlock{{
        "\"Oh, it's you,\" sneers Wowbagger. \"I have insulted everyone",
        "in the universe in alphabetical order, and you were not even",
        "worth a letter. Still, my bicycle is broken. Repair it and I",
        "might, just might, help a miserable speck like you.\"",
    }},
    // 2 Fox Mulder
    TextBlock{{
        "\"Fox Mulder. I'm here on an investigation,\" says the man in",
        "the long coat, flashing a badge. \"This castle, the spell,",
        "the thicket... it's all connected. Somebody up there doesn't",
        "want us to know the truth. But I can't prove a thing yet.",
        "First I must study some genuine paranormal activity. Bring",
        "me something spooky, and then we'll talk.\"",
    }},
    // 3 Quantell
    TextBlock{{
        "\"The two great theories of the castle cannot be joined,\"",
        "mutters Quantell, \"unless somebody brings me the answer.\"",
    }},
    // 4 The Inquisitor
    TextBlock{{
        "\"HALT! I am the Inquisitor, keeper of the lift and lord of",
        "the paperwork!\" thunders the figure in the black glove.",
        "\"Nobody passes this way without a reason to exist. You,",
        "prisoner, will justify your existence at once, in writing,",
        "with references, or feel the power of my glove! Do you have",
        "a curriculum vitae? No? Then STAY WHERE YOU ARE!\"",
    }},
    // 5 Mad Ambrin
    TextBlock{{
        "\"Hello! I'm Mad Ambrin. Mad as a box of frogs, they say, and",
        "they're right, ha ha! Ha ha ha! HA HA HA HA HA! Hee hee.",
        "Oh dear. Ha. Ha ha. Hoo! Sorry, that happens sometimes. I've",
        "been in here so long that the walls have started telling me",
        "jokes. Terrible jokes, mostly about doors. Ha ha ha! Heh.",
        "Anyway. Anyway! Anyway... is there a way out? Do you know of",
        "one? If you find my friend Mr. Rat, do bring him to me. He",
        "always knows the way out. He just never tells anyone.\"",
    }},
    // 6 Slartibartfast
    TextBlock{{
        "\"Ah, a visitor! Slartibartfast's the name. I design coasts",
        "for a living. Fjords, mainly. Lovely crinkly edges. I say,",
        "you look as if you want to get out of here. Well, the stairs",
        "to the east are on fire, have been for weeks, dreadful for",
        "the carpets. Carry some water to those burning steps and you",
        "might get through. Oh, and if you see one of my maps lying",
        "about, do bring it back. I've lost the one with the",
        "Norwegian fjords. Won an award for those, you know.\"",
    }},
    // 7 Conman
    TextBlock{{
        "\"I am Conman the Barbaric!\" roars the man with the enormous",
        "sword. \"No weapon forged by man or dwarf can defeat me! I",
        "have crushed armies, I have crushed castles, I once crushed",
        "a walnut with my forehead! Begone, or be crushed!\"",
    }},
    TextBlock{},
    // 9 Mr. Gumbi
    TextBlock{{
        "\"Mmmmf! Grnnnf blmmf ffrrmmph!\" says Mr. Gumbi, pointing at",
        "his head and then at the sky. \"Mmf! MMFF!\" He clearly misses",
        "something terribly, but what it is, nobody could say. He",
        "stamps his big boots in frustration.",
    }},
    TextBlock{},
    // 11 The Knight
    TextBlock{{
        "\"Halt! No one gets past me,\" says the Black Knight, drawing",
        "his sword. \"If you want to go east, you'll have to fight me",
        "for it. Come on then, I haven't got all day.\"",
    }},
    TextBlock{},
    TextBlock{},
    // 14 Roger
    TextBlock{{
        "\"Good day to you, traveller. I am Roger the Shrubber. I",
        "arrange, design and sell shrubberies. Lovely shrubberies.",
        "Bushy ones, tidy ones, ones with little flowers on. The",
        "finest shrubbery in the land can be yours for just 45",
        "coins. Not one coin less, mind. A shrubber has to eat.",
        "Come back when you've got the money.\"",
    }},
    // 15 Olli
    TextBlock{{
        "\"You're lost? You can't get home? Oh, how terribly sad,\"",
        "yawns Olli. \"I don't care in the slightest, you know.\"",
    }},
    // 16 The Inquisition
    TextBlock{{
        "\"We are the Inquisition, and we have two objectives: fear",
        "and surprise. And comfy seating. THREE objectives! Fear,",
        "surprise, comfy seating and a nice red hat. FOUR! Among our",
        "objectives are fear, hats, surprise, and... oh, blast it.",
        "Everybody out. We'll start again from the top.\"",
    }},
    // 17 Q
    TextBlock{{
        "\"Well, well, a little human,\" says Q, sitting cross-legged",
        "in the air. \"How very primitive. I could snap my fingers",
        "and turn you into a teaspoon. But I'm in a generous mood.",
        "Give me your most beloved possession, and we'll see.\"",
    }},
    // 18 Capt. Ricardo
    TextBlock{{
        "\"Welcome aboard! Captain Jean-Lucy Ricardo,\" says the",
        "captain, straightening her uniform. \"I commanded a star",
        "ship, once, until I took a wrong turn at a nebula and ended",
        "up in this dungeon. The crew never took me seriously. I",
        "always wished I were better looking. More... commanding.",
        "Ah well. Carry on, prisoner. That's an order. I think.\"",
        "She sighs and stares out of a window that isn't there.",
    }},
    TextBlock{},
    // 20 Bike Man
    TextBlock{{
        "NARRATOR: \"Meanwhile, in a small flat above the castle,",
        "mild-mannered Mr. Herbert Pudding goes about his business.",
        "But little do his neighbours know that he is secretly...",
        "BICYCLE REPAIR MAN!\"",
    }},
    // 21 Tim
    TextBlock{{
        "\"Hail, Bodwin of the thicket! I am Tim, an enchanter,\"",
        "booms the man in the horned helmet, and fire leaps from",
        "his hands. \"Bring me the weapon that slew the killer rabbit",
        "of the cave, and I shall help you on your way!\"",
    }},
    // 22 The Knights
    TextBlock{{
        "\"NEE!\" shout the Knights Who Say \"Nee\", and you jump out of",
        "your skin. \"We are the keepers of the sacred words: Nee,",
        "Ping and Nee-wom! You cannot pass this way unless you bring",
        "us... a SHRUBBERY!\" They all nod very solemnly at this.",
        "\"One that looks nice. And not too expensive,\" says one.",
        "\"NEE!\" shouts another, just to be on the safe side.",
        "\"Bring us a shrubbery, or you shall never pass! Nee!",
        "NEE! Nee!\"",
    }},
}};

// These are the words for a satisfied character, and mostly name the object he hands over,
// startObject in characters: Slartibartfast (6) takes object 9 and gives the CV, object 1.
// Conman's startObject is 0, yet his text says the player picks up the sword, so that object has
// to come from elsewhere. The Knight (11) wants nothing; his words fit only after he has been cut
// down. Several texts also give directions that depend on the other tables: Q in room 16 speaks of
// the room next door, which is 17, where the phasar has its place of use. Moving such a place
// means rewriting the hint.
const std::array<TextBlock, 23> rewardTexts = {{
    TextBlock{},
    // 1 Wowbagger
    TextBlock{{
        "Wowbagger rides a wobbly circle. \"It works! Don't let it go",
        "to your head, you tiny-brained flatworm. Now listen. Beyond",
        "the large window lies the sky house, and the clouds will",
        "carry you there if you don't look down. And take this",
        "ecto-containment trap. It's for ghosts. I don't need it:",
        "ghosts are far too easy to insult.\"",
    }},
    // 2 Fox Mulder
    TextBlock{{
        "Mulder peers into the trap and gasps. \"A genuine spectre!",
        "This goes straight into an X-file. Do you know what this",
        "means? They'll come for this. They'll come for me. And for",
        "you, if you are seen with me.\" He glances over his shoulder.",
        "\"You must leave, right now. Take this brick; it's the only",
        "thing I trust in this whole castle. It has never lied to me.",
        "Windows, on the other hand, are always hiding something.",
        "Now go. And remember: trust no one. Except the brick.\"",
    }},
    // 3 Quantell
    TextBlock{{
        "\"Forty-two! Of course! It fits both theories perfectly.\"",
        "Quantell scribbles furiously on the wall. \"In my gratitude,",
        "take this key. It opens the east door of the castle. But",
        "beware: on the ground floor the Inquisition lies in wait,",
        "and out in the graveyard the ghosts are restless. Nobody",
        "has gone past them and come back with his trousers clean.\"",
        "He goes back to his scribbling and forgets you at once.",
    }},
    // 4 The Inquisitor
    TextBlock{{
        "The Inquisitor reads the CV with growing admiration. \"Chief",
        "dragon tamer? Royal juggler? Very impressive. You may pass.",
        "But the lift beyond has been broken for years. It needs a",
        "spare part. Take this skeleton key as well; I never use it.\"",
    }},
    // 5 Mad Ambrin
    TextBlock{{
        "\"Mr. Rat! My old friend! Let me introduce my other friend,",
        "Mr. Key. He's very open-minded. Take him, he likes doors.\"",
    }},
    // 6 Slartibartfast
    TextBlock{{
        "\"My fjords! Splendid, splendid. Here, as a thank you, take",
        "this CV. It's entirely false, of course, but it's very well",
        "written. Officials adore it.\"",
    }},
    // 7 Conman
    TextBlock{{
        "Conman reads the plot. His lips move slowly. \"But... this",
        "story... it makes sense,\" he whispers in horror. \"It has a",
        "beginning and a middle and an END!\" He flees, screaming,",
        "and in his hurry leaves his sword behind. You pick it up.",
        "It is much heavier than it looked.",
    }},
    TextBlock{},
    // 9 Mr. Gumbi
    TextBlock{{
        "\"Mmmf! Hrrmmph mmf!\" says Mr. Gumbi, knotting the hanky over",
        "his head. He is still incomprehensible, but much happier.",
    }},
    TextBlock{},
    // 11 The Knight
    TextBlock{{
        "\"Running away, are we?\" shouts the Knight from the floor.",
        "\"Come back here and finish it! I'll nibble your ankles!",
        "Coward! I'm unbeatable, I tell you! It's barely a bruise!",
        "Well, several bruises. And a draught where my arms were.\"",
    }},
    TextBlock{},
    TextBlock{},
    // 14 Roger
    TextBlock{{
        "Roger counts the coins twice, bites one of them and smiles.",
        "\"Forty-five, exactly. A pleasure doing business with you.\"",
        "He hands over a splendid shrubbery. \"Mind the roots. And",
        "whatever you do, don't let the Knights cut it down.\"",
    }},
    // 15 Olli
    TextBlock{{
        "Olli empties the bottle in one long gulp. \"Hic! Now you're a",
        "fine fellow. Here, have my film plot, it's my best one. Hic!",
        "A thrilling tale about a barbarian who meets a sensible",
        "story. Sensible plots terrify barbarians, you know. Oh, and",
        "if you want that barrier to go down, the lever's stiff. It",
        "needs oiling. It's been stiff since I came here. Hic. The",
        "lever, I mean. Goodnight.\"",
    }},
    // 16 The Inquisition
    TextBlock{{
        "\"The comfy chair!\" the Inquisition cry out in delight. \"Now",
        "we can torture people properly, in comfort!\" They sit down",
        "in turn, cushion by cushion, and quite forget about you.",
        "Take the pickaxe, they say; they much prefer cushions.",
    }},
    // 17 Q
    TextBlock{{
        "\"A Book of Sarcasm! Oh, how wonderfully useful,\" says Q, not",
        "meaning a word of it, and laughs anyway. \"Now listen. The",
        "roof of the room next door is blocked. Take these",
        "explosives. They need something to set them off from a safe",
        "distance, and they need to lie near that roof. Toodle-oo!\"",
    }},
    // 18 Capt. Ricardo
    TextBlock{{
        "The captain puts on the wig and checks her reflection. \"Now",
        "THAT is commanding! Thank you. Listen carefully: the castle",
        "has two exits on the ground floor, the back door and the",
        "east door, and only the east door is worth a thing. It",
        "needs the castle key, which a scholar upstairs keeps. And",
        "take this phasar. It's a weak old thing, set permanently to",
        "'tickle', but it can ignite things at a distance. Well,",
        "small things. Explosive things, mostly. Full speed ahead!\"",
    }},
    TextBlock{},
    // 20 Bike Man
    TextBlock{{
        "\"Bicycle Repair Man to the rescue!\" With a spanner in one",
        "hand and a pump in the other, he fixes the bike in seconds.",
        "\"No charge, citizen! All in a day's work!\" he cries.",
        "\"By the way, that fellow Olli out in the clouds collects",
        "things. He might trade with you, if you bring a drink.\"",
    }},
    // 21 Tim
    TextBlock{{
        "\"The Holy Handgrenade! At last!\" cries Tim, and sets off a",
        "small explosion out of sheer joy. \"You have done well. Take",
        "this burning torch; it will light the darkest of places.",
        "But beware! Beyond the forest stands a warrior whom no",
        "weapon can defeat. Not even with a sword can you beat him.",
        "You will need to use your wits. Or a very good story.",
        "Now go, before I set fire to something else.\"",
    }},
    // 22 The Knights
    TextBlock{{
        "You present the shrubbery to the Knights. They walk round it",
        "three times and sniff it. \"It is a good shrubbery. We like",
        "the little flowers particularly,\" says their leader. \"But we",
        "are no longer the Knights Who Say Nee. We are now the",
        "Knights Who Say Wibble-Pop-Fandango! And we demand another",
        "task. You must now count every leaf in the forest, with a",
        "teaspoon, standing on one leg, while humming a tune that",
        "nobody has written yet. Then you must bring us...\"",
    }},
}};

// 1 The Inquisitor, 2 The Inquisition, 3 Conman, 4 The Knight, 5 The Knights
const std::array<TextBlock, 6> attackTexts = {{
    TextBlock{},
    // 1
    TextBlock{{
        "\"BEGONE, PAPERLESS ONE!\" cries the Inquisitor, and a bolt",
        "of crackling energy from his black glove flings you back",
        "across the room.",
    }},
    // 2
    TextBlock{{
        "\"Fetch... THE SOFT CUSHIONS!\" The Inquisition fall upon you",
        "and prod you mercilessly with soft feathers and cushions.",
        "It is the most painful experience of your life. Well, it is",
        "rather uncomfortable, anyway.",
    }},
    // 3
    TextBlock{{
        "Conman swings his huge sword with a roar. The slash sends",
        "you flying back the way you came.",
    }},
    // 4
    TextBlock{{
        "\"Not one step further!\" The Black Knight swings his sword,",
        "and you go back the way you came, rather quickly.",
    }},
    // 5
    TextBlock{{
        "\"NEE! NEE! NEE!\" chant the Knights Who Say \"Nee\".",
        "\"NEE! NEE!\" You stagger back, your ears ringing.",
    }},
}};

// The sword is used twice on the Knight, but useTexts has just one block per object, so the first
// blow has its text here and the second in useTexts[7]. The order matters: this one takes the left
// arm, the other speaks of striking once more and of the other arm. It also fits the looks of the
// Knight, from 11 to 12 with one arm off, then to 13. The player must still have the sword after
// this text, as only the second one leaves it behind. The first line is exactly 60 characters
// long, so it can't grow by even one.
const TextBlock firstStrikeText = {{
    "You swing the sword and cut off the Black Knight's left arm.",
    "\"A mere nick,\" says the Knight.",
    "\"A nick? Your arm's off!\" you point out.",
    "\"No, it isn't,\" says the Knight, looking the other way.",
    "\"Then what's that on the floor?\" \"A spare,\" he shrugs, and",
    "raises his sword with the arm that he has left.",
}};

// The second half of the scene begun in rewardTexts[22]. That block fills all eight lines and
// breaks off in the middle of the leader's new demand, so this one has to be shown after it and
// makes no sense alone. It is also the text that lets the player go: the Knights bar the part of
// room 36 to their right, and the exit on that side leads to room 37, Bodwin's house. This block
// is full as well, so a longer scene would need a third one.
const TextBlock knightsEscapeText = {{
    "Bodwin sighs. \"Couldn't I just bring you a hedge instead?\"",
    "\"AAAH!\" The Knights clutch their ears in agony. \"He said",
    "the word!\" \"What word?\" asks Bodwin. \"A hedge?\" \"AAARGH!",
    "Stop saying it! A shrubbery is a noble thing, a... that",
    "word is the ruin of all good gardeners!\" \"Hedge, hedge,",
    "hedge,\" says Bodwin helpfully. Writhing in pain, the leader",
    "waves him on: \"Go! Escape into the forest before you say it",
    "again!\" Bodwin takes the advice and heads east, for home.",
}};

// The index is the page of the introduction, not a character number: page 1 tells how Bodwin was
// caught, page 2 sets the task and explains the controls. They are meant to be read in that order.
// Page 2 repeats facts kept elsewhere, so it has to follow them: the keys for walking, jumping,
// firing and the menu, and the coins that buy Roger's shrubbery. Both pages use all eight lines,
// so a new hint must replace an old one or go on a further page, which also means raising the
// array size here and in the header.
const std::array<TextBlock, 3> introTexts = {{
    TextBlock{},
    // 1 Wowbagger
    TextBlock{{
        "Bodwin was picking blackberries at the edge of the thicket",
        "when a cart full of guards rattled out of the fog. \"That's",
        "him,\" said a man in a very tall hat, \"the one who laughed at",
        "the Baron's moustache.\" Bodwin had not laughed. He had",
        "merely snorted, which the law treats as a laugh with intent.",
        "They threw a sack over his head, a second sack over the",
        "first for good measure, and carted him off to the castle,",
        "where he was locked in the deepest cell of the dungeons.",
    }},
    // 2 Fox Mulder
    TextBlock{{
        "Your task: get Bodwin out of the castle and back home to his",
        "cottage beyond the forest, before his tea goes cold.",
        "The castle is full of odd folk from elsewhere in space and",
        "time, washed up here by a magic spell gone badly wrong.",
        "Most of them want something. Give them what they want and",
        "they may help you. Pick up coins on the way: somebody out",
        "there sells shrubberies. Cursor keys walk, CTRL jumps, ALT",
        "fires, SPACE opens the menu. Good luck, and mind the ghost.",
    }},
}};

// A single block without an index, for the moment Bodwin reaches home. It speaks of earlier events
// as settled: the ghost caught in the trap, as in useTexts[23], and the barbarian frightened by
// the plot, as in rewardTexts[7]. If the game could be finished without one of them, these lines
// would no longer be true. All eight lines are taken, the last one by the thanks to the player. As
// with the other texts, the lines are broken by hand, so a changed word may mean moving words
// across several lines to stay within 60 characters.
const TextBlock endingText = {{
    "Congratulations! Bodwin is home at last!",
    "He pushes open the garden gate, puts the kettle on and",
    "sinks into his favourite armchair. His tea is still warm.",
    "Somewhere in the distance a Knight is shouting \"Nee\", a",
    "ghost sulks in a trap and a barbarian hides from a plot.",
    "Bodwin smiles. The Baron's men will never find him in the",
    "thicket. You have brought Bodwin home. Well played!",
    "Thank you for playing Thicket Raid.",
}};

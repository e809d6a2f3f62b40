// Scan-code delivery through the interrupt slot, the BIOS-like default handler and the
// 15-character typed-key buffer.
#include "platform/keyboard.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/graphics.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

KeyboardHandler keyboardVector = BiosKeyboardHandler;
std::uint8_t portByte = 0;
bool quitRequested = false;

// Shift states of the default handler.
bool leftShift = false, rightShift = false;
bool leftCtrl = false, rightCtrl = false;
bool leftAlt = false, rightAlt = false;
bool capsLock = false, numLock = false;
bool prefixSeen = false; // the last byte was 224

// The typed-key buffer: 15 keystrokes, each an ASCII code and a scan code.
struct Keystroke {
    std::uint8_t ascii, scan;
};
constexpr std::size_t bufferSlots = 16; // one slot stays free, as in the BIOS ring
std::array<Keystroke, bufferSlots> keyBuffer{};
std::size_t bufferHead = 0, bufferTail = 0;
int pendingScan = -1; // second byte of an extended key already half read

void PutKeystroke(std::uint8_t ascii, std::uint8_t scan) {
    const std::size_t next = (bufferTail + 1) % bufferSlots;
    if (next == bufferHead) return; // full: the new key is dropped
    keyBuffer[bufferTail] = {ascii, scan};
    bufferTail = next;
}

// Translation entries: 0 none, 1..255 an ASCII code, ext(n) the extended code n (0 then n).
constexpr int ext(int code) {
    return 0x100 | code;
}

struct Translation {
    int normal, shift, ctrl, alt;
};

constexpr std::size_t tableSize = 0x59;
constexpr std::array<Translation, tableSize> MakeTable() {
    std::array<Translation, tableSize> t{};
    auto set = [&t](int code, int n, int s, int c, int a) {
        t[static_cast<std::size_t>(code)] = {n, s, c, a};
    };
    set(0x01, 27, 27, 27, ext(0x01));
    const char* digits = "1234567890-=";
    const char* shifted = "!@#$%^&*()_+";
    for (int i = 0; i < 12; ++i) set(0x02 + i, digits[i], shifted[i], 0, ext(0x78 + i));
    t[0x03].ctrl = ext(0x03); // Ctrl+2: NUL
    t[0x07].ctrl = 30;
    t[0x0C].ctrl = 31;
    set(0x0E, 8, 8, 127, ext(0x0E));
    set(0x0F, 9, ext(0x0F), ext(0x94), ext(0xA5));
    const char* rowQ = "qwertyuiop";
    for (int i = 0; i < 10; ++i) set(0x10 + i, rowQ[i], rowQ[i] - 32, rowQ[i] - 96, ext(0x10 + i));
    set(0x1A, '[', '{', 27, ext(0x1A));
    set(0x1B, ']', '}', 29, ext(0x1B));
    set(0x1C, 13, 13, 10, ext(0x1C));
    const char* rowA = "asdfghjkl";
    for (int i = 0; i < 9; ++i) set(0x1E + i, rowA[i], rowA[i] - 32, rowA[i] - 96, ext(0x1E + i));
    set(0x27, ';', ':', 0, ext(0x27));
    set(0x28, '\'', '"', 0, ext(0x28));
    set(0x29, '`', '~', 0, ext(0x29));
    set(0x2B, '\\', '|', 28, ext(0x2B));
    const char* rowZ = "zxcvbnm";
    for (int i = 0; i < 7; ++i) set(0x2C + i, rowZ[i], rowZ[i] - 32, rowZ[i] - 96, ext(0x2C + i));
    set(0x33, ',', '<', 0, ext(0x33));
    set(0x34, '.', '>', 0, ext(0x34));
    set(0x35, '/', '?', 0, ext(0x35));
    set(0x37, '*', '*', ext(0x96), ext(0x37));
    set(0x39, ' ', ' ', ' ', ' ');
    for (int i = 0; i < 10; ++i)
        set(0x3B + i, ext(0x3B + i), ext(0x54 + i), ext(0x5E + i), ext(0x68 + i));
    // Keypad: the extended code with Num Lock off, the digit with it on (or with Shift).
    set(0x47, ext(0x47), '7', ext(0x77), 0);
    set(0x48, ext(0x48), '8', ext(0x8D), 0);
    set(0x49, ext(0x49), '9', ext(0x84), 0);
    set(0x4A, '-', '-', ext(0x8E), ext(0x4A));
    set(0x4B, ext(0x4B), '4', ext(0x73), 0);
    set(0x4C, ext(0x4C), '5', ext(0x8F), 0);
    set(0x4D, ext(0x4D), '6', ext(0x74), 0);
    set(0x4E, '+', '+', ext(0x90), ext(0x4E));
    set(0x4F, ext(0x4F), '1', ext(0x75), 0);
    set(0x50, ext(0x50), '2', ext(0x91), 0);
    set(0x51, ext(0x51), '3', ext(0x76), 0);
    set(0x52, ext(0x52), '0', ext(0x92), 0);
    set(0x53, ext(0x53), '.', ext(0x93), 0);
    set(0x57, ext(0x85), ext(0x87), ext(0x89), ext(0x8B));
    set(0x58, ext(0x86), ext(0x88), ext(0x8A), ext(0x8C));
    return t;
}
constexpr std::array<Translation, tableSize> translation = MakeTable();

bool IsKeypadMotion(int code) {
    return code >= 0x47 && code <= 0x53 && code != 0x4A && code != 0x4E;
}

// The grey keys sent after 224: cursor block, Insert/Delete, keypad slash and Enter. Shift and
// Num Lock do not change them.
int TranslateGrey(int code, bool ctrl, bool alt) {
    if (code == 0x35) return alt ? ext(0xA4) : ctrl ? ext(0x95) : '/';
    if (code == 0x1C) return alt ? ext(0xA6) : ctrl ? 10 : 13;
    if (!IsKeypadMotion(code) || code == 0x4C) return 0;
    if (alt) return ext(code + 0x50); // Alt+Home 0x97 .. Alt+Delete 0xA3
    if (ctrl) return translation[static_cast<std::size_t>(code)].ctrl;
    return ext(code);
}

void TypeKey(std::uint8_t code, bool grey) {
    const bool shift = leftShift || rightShift;
    const bool ctrl = leftCtrl || rightCtrl;
    const bool alt = leftAlt || rightAlt;
    int value = 0;
    if (grey) {
        value = TranslateGrey(code, ctrl, alt);
    } else if (code < tableSize) {
        const Translation& t = translation[code];
        if (alt)
            value = t.alt;
        else if (ctrl)
            value = t.ctrl;
        else if (IsKeypadMotion(code))
            value = (shift != numLock) ? t.shift : t.normal;
        else {
            bool useShift = shift;
            const bool letter = t.normal >= 'a' && t.normal <= 'z';
            if (letter && capsLock) useShift = !useShift;
            value = useShift ? t.shift : t.normal;
        }
    }
    if (value == 0) return;
    if (value & 0x100)
        PutKeystroke(0, static_cast<std::uint8_t>(value & 0xFF));
    else
        PutKeystroke(static_cast<std::uint8_t>(value), code);
}

} // namespace

void BiosKeyboardHandler() {
    const std::uint8_t byte = portByte;
    if (byte == 224 || byte == 225) {
        prefixSeen = true;
        return;
    }
    const bool grey = prefixSeen;
    prefixSeen = false;
    const bool down = byte < 128;
    const auto code = static_cast<std::uint8_t>(byte & 127);
    switch (code) {
    case 0x2A:
        if (!grey) leftShift = down; // 224 42 is a fake shift of the grey keys
        return;
    case 0x36:
        if (!grey) rightShift = down;
        return;
    case 0x1D: (grey ? rightCtrl : leftCtrl) = down; return;
    case 0x38: (grey ? rightAlt : leftAlt) = down; return;
    case 0x3A:
        if (down) capsLock = !capsLock;
        return;
    case 0x45:
        if (down) numLock = !numLock;
        return;
    default: break;
    }
    if (down) TypeKey(code, grey);
}

std::uint8_t ReadKeyboardPort() {
    return portByte;
}
KeyboardHandler GetKeyboardVector() {
    return keyboardVector;
}
void SetKeyboardVector(KeyboardHandler handler) {
    keyboardVector = handler != nullptr ? handler : BiosKeyboardHandler;
}
void CallKeyboardHandler(KeyboardHandler handler) {
    if (handler != nullptr) handler();
}

void FeedScanCode(std::uint8_t code) {
    portByte = code;
    keyboardVector();
}

void SendKeyEvent(std::uint8_t code, bool extended, bool down) {
    RecordKeyEvent(code, extended, down);
    if (extended) FeedScanCode(224);
    FeedScanCode(static_cast<std::uint8_t>(down ? code : code | 128));
}

void RequestQuit() {
    if (quitRequested) return;
    quitRequested = true;
    RecordClose();
}

bool QuitRequested() {
    return quitRequested;
}

bool KeyBufferEmpty() {
    return bufferHead == bufferTail && pendingScan < 0;
}

bool KeyPressed() {
    return !KeyBufferEmpty();
}

void WaitKey() {
    while (KeyBufferEmpty() && !quitRequested) {
        if (Headless()) {
            if (!ScriptEventsPending()) ScriptExhausted();
            SetRetraceCount(std::max(RetraceCount(), NextScriptEventTime()));
            DeliverDueEvents();
        } else if (!WindowOpen() && !ScriptEventsPending()) {
            return; // no window, no script: nothing could ever type a key
        } else {
            AdvanceRetrace();
        }
    }
}

std::uint8_t ReadKey() {
    WaitKey();
    if (pendingScan >= 0) {
        const auto scan = static_cast<std::uint8_t>(pendingScan);
        pendingScan = -1;
        return scan;
    }
    if (bufferHead == bufferTail) return 0; // quit requested
    const Keystroke k = keyBuffer[bufferHead];
    bufferHead = (bufferHead + 1) % bufferSlots;
    if (k.ascii == 0) pendingScan = k.scan;
    return k.ascii;
}

void ClearKeyBuffer() {
    bufferHead = bufferTail = 0;
    pendingScan = -1;
}

void ResetKeyboard() {
    ClearKeyBuffer();
    keyboardVector = BiosKeyboardHandler;
    leftShift = rightShift = leftCtrl = rightCtrl = leftAlt = rightAlt = false;
    capsLock = numLock = prefixSeen = false;
    quitRequested = false;
    portByte = 0;
}

// --- Key names of the input script and the recording.
namespace {
constexpr std::array keyNames = std::to_array<KeyName>({
    {"Left", 0x4B, false},      {"Right", 0x4D, false},     {"Up", 0x48, false},
    {"Down", 0x50, false},      {"GreyLeft", 0x4B, true},   {"GreyRight", 0x4D, true},
    {"GreyUp", 0x48, true},     {"GreyDown", 0x50, true},   {"Ctrl", 0x1D, false},
    {"RCtrl", 0x1D, true},      {"Alt", 0x38, false},       {"RAlt", 0x38, true},
    {"LShift", 0x2A, false},    {"RShift", 0x36, false},    {"CapsLock", 0x3A, false},
    {"Space", 0x39, false},     {"Enter", 0x1C, false},     {"Esc", 0x01, false},
    {"Backspace", 0x0E, false}, {"Tab", 0x0F, false},       {"F1", 0x3B, false},
    {"F2", 0x3C, false},        {"F3", 0x3D, false},        {"F4", 0x3E, false},
    {"F5", 0x3F, false},        {"F6", 0x40, false},        {"F7", 0x41, false},
    {"F8", 0x42, false},        {"F9", 0x43, false},        {"F10", 0x44, false},
    {"F11", 0x57, false},       {"F12", 0x58, false},       {"a", 0x1E, false},
    {"b", 0x30, false},         {"c", 0x2E, false},         {"d", 0x20, false},
    {"e", 0x12, false},         {"f", 0x21, false},         {"g", 0x22, false},
    {"h", 0x23, false},         {"i", 0x17, false},         {"j", 0x24, false},
    {"k", 0x25, false},         {"l", 0x26, false},         {"m", 0x32, false},
    {"n", 0x31, false},         {"o", 0x18, false},         {"p", 0x19, false},
    {"q", 0x10, false},         {"r", 0x13, false},         {"s", 0x1F, false},
    {"t", 0x14, false},         {"u", 0x16, false},         {"v", 0x2F, false},
    {"w", 0x11, false},         {"x", 0x2D, false},         {"y", 0x15, false},
    {"z", 0x2C, false},         {"0", 0x0B, false},         {"1", 0x02, false},
    {"2", 0x03, false},         {"3", 0x04, false},         {"4", 0x05, false},
    {"5", 0x06, false},         {"6", 0x07, false},         {"7", 0x08, false},
    {"8", 0x09, false},         {"9", 0x0A, false},         {"Minus", 0x0C, false},
    {"Equals", 0x0D, false},    {"LBracket", 0x1A, false},  {"RBracket", 0x1B, false},
    {"Backslash", 0x2B, false}, {"Semicolon", 0x27, false}, {"Quote", 0x28, false},
    {"Backquote", 0x29, false}, {"Comma", 0x33, false},     {"Period", 0x34, false},
    {"Slash", 0x35, false},     {"Home", 0x47, false},      {"PgUp", 0x49, false},
    {"End", 0x4F, false},       {"PgDn", 0x51, false},      {"Insert", 0x52, false},
    {"Delete", 0x53, false},    {"Pad5", 0x4C, false},      {"PadStar", 0x37, false},
    {"PadMinus", 0x4A, false},  {"PadPlus", 0x4E, false},   {"PadSlash", 0x35, true},
    {"PadEnter", 0x1C, true},   {"NumLock", 0x45, false},   {"ScrollLock", 0x46, false},
    {"GreyHome", 0x47, true},   {"GreyPgUp", 0x49, true},   {"GreyEnd", 0x4F, true},
    {"GreyPgDn", 0x51, true},   {"GreyInsert", 0x52, true}, {"GreyDelete", 0x53, true},
    {"Key102", 0x56, false},    {"LWin", 0x5B, true},       {"RWin", 0x5C, true},
});

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

const KeyName* FindKey(std::string_view name) {
    for (const KeyName& k : keyNames)
        if (SameName(k.name, name)) return &k;
    return nullptr;
}

const KeyName* NameOfKey(std::uint8_t code, bool extended) {
    for (const KeyName& k : keyNames)
        if (k.code == code && k.extended == extended) return &k;
    return nullptr;
}

// Scan-code delivery through the interrupt slot, the BIOS-like default handler and the
// 15-character typed-key buffer.
#include "platform/keyboard.h"
#include "platform/signals.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/graphics.h"
#include "platform/input_script.h"
#include "platform/key_events.h"
#include "platform/key_table.h"
#include "platform/platform.h"
#include "platform/retrace.h"
#include "platform/script_text.h"
#include "platform/window.h"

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
// What the next make code types instead of its translation: -1 its translation, 0 nothing, else
// a character (the browser's key as its layout and shift states give it).
int typedNext = -1;

void PutKeystroke(std::uint8_t ascii, std::uint8_t scan) {
    const std::size_t next = (bufferTail + 1) % bufferSlots;
    if (next == bufferHead) return; // full: the new key is dropped
    keyBuffer[bufferTail] = {ascii, scan};
    bufferTail = next;
}

struct Translation {
    int normal, shift, ctrl, alt;
};

// The BIOS translation by make code, from the rows of keys sent without the prefix.
constexpr std::size_t tableSize = 0x59;
constexpr std::array<Translation, tableSize> MakeTable() {
    std::array<Translation, tableSize> t{};
    for (const KeyRow& k : keyTable)
        if (!k.extended && k.code < tableSize) t[k.code] = {k.normal, k.shift, k.ctrl, k.alt};
    return t;
}
constexpr std::array<Translation, tableSize> translation = MakeTable();

bool IsKeypadMotion(int code) {
    return code >= 0x47 && code <= 0x53 && code != 0x4A && code != 0x4E;
}

// The grey keys sent after 224: cursor block, Insert/Delete, keypad slash and Enter. Shift and
// Num Lock do not change them.
int TranslateGrey(int code, bool ctrl, bool alt) {
    if (code == scanSlash) return alt ? Ext(0xA4) : ctrl ? Ext(0x95) : '/';
    if (code == scanEnter) return alt ? Ext(0xA6) : ctrl ? 10 : 13;
    if (!IsKeypadMotion(code) || code == scanPad5) return 0;
    if (alt) return Ext(code + 0x50); // Alt+Home 0x97 .. Alt+Delete 0xA3
    if (ctrl) return translation[static_cast<std::size_t>(code)].ctrl;
    return Ext(code);
}

void TypeKey(std::uint8_t code, bool grey) {
    const bool shift = leftShift || rightShift;
    const bool ctrl = leftCtrl || rightCtrl;
    const bool alt = leftAlt || rightAlt;
    const int typed = std::exchange(typedNext, -1);
    if (typed >= 0 && !grey && !ctrl && !alt) {
        if (typed > 0) PutKeystroke(static_cast<std::uint8_t>(typed), code);
        return;
    }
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
    case scanLShift:
        if (!grey) leftShift = down; // 224 42 is a fake shift of the grey keys
        return;
    case scanRShift:
        if (!grey) rightShift = down;
        return;
    case scanCtrl: (grey ? rightCtrl : leftCtrl) = down; return;
    case scanAlt: (grey ? rightAlt : leftAlt) = down; return;
    case scanCapsLock:
        if (down) capsLock = !capsLock;
        return;
    case scanNumLock:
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

void TypeNextMakeAs(int character) {
    typedNext = character >= 1 && character <= 255 ? character : character == 0 ? 0 : -1;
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
    return quitRequested || EndingSignal() != 0;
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
            AdvanceKeyWaitRetrace();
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
    typedNext = -1;
    quitRequested = false;
    portByte = 0;
}

// --- Key names of the input script and the recording.
const KeyRow* FindKey(std::string_view name) {
    for (const KeyRow& k : keyTable)
        if (SameWordAnyCase(k.name, name)) return &k;
    return nullptr;
}

const KeyRow* NameOfKey(std::uint8_t code, bool extended) {
    for (const KeyRow& k : keyTable)
        if (k.code == code && k.extended == extended) return &k;
    return nullptr;
}

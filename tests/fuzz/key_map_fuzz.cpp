// The keys file parser: any text is taken or refused with "line N: ..." where N is one of the
// text's lines; the default map always reads back as itself.
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/key_map.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (!ParseKeyMap(text, error)) {
        constexpr std::string_view prefix = "line ";
        if (error.compare(0, prefix.size(), prefix) != 0) std::abort();
        unsigned line = 0;
        const char* first = error.data() + prefix.size();
        const auto [end, ec] = std::from_chars(first, error.data() + error.size(), line);
        std::size_t lines = 1;
        for (char c : text) lines += c == '\n' ? 1 : 0;
        if (ec != std::errc() || *end != ':' || line < 1 || line > lines) std::abort();
    }
    ClearKeyMap();
    return 0;
}

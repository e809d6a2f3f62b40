// The keys file parser: any text is taken or refused with "line N: ..." where N is one of the
// text's lines.
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/key_map.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (!ParseKeyMap(text, error) && !NamesALineOf(error, text)) std::abort();
    ClearKeyMap();
    return 0;
}

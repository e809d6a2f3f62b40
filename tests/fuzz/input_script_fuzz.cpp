// The TRAID_INPUT parser: any text is taken or refused with "line N: ..." where N is one of the
// text's lines.
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (!ParseInputScript(text, error) && !NamesALineOf(error, text)) std::abort();
    ClearInputScript();
    return 0;
}

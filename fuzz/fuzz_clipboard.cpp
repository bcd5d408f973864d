// Fuzzes the spreadsheet conversion of a marked protocol part, and the print pagination.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "protocol/druckblatt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool komma = data[0] & 1;
    const std::string_view marked(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string out = tarvik::protocol::excelClipboardText(marked, komma);
    // Character for character: same length, and no separator survives.
    if (out.size() != marked.size()) std::abort();
    if (out.find_first_of(komma ? "|;-." : "|;-") != std::string::npos) std::abort();
    const auto pages = tarvik::protocol::paginate(marked, 1 + data[0] % 3, 1 + data[0] % 17);
    (void)pages;
    return 0;
}

// Short, escaped quotes of outside text for messages, so a huge or hostile text never reaches
// a terminal or a message box whole or raw.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvik::core {

// Up to `max` bytes of `text`: printable ASCII and whole UTF-8 characters kept, control
// characters (also C1 and ESC), "\" and stray bytes written as \xHH, "..." where it was cut.
std::string kurzZitat(std::string_view text, std::size_t max = 40);

}  // namespace tarvik::core

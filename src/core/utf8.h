// UTF-8 as every reader of outside text checks it: one decoder, so no reader lets through a
// byte sequence that another would escape.
#pragma once

#include <cstddef>
#include <string_view>

namespace tarvik::core {

// The length (1 to 4 bytes) of the well-formed UTF-8 character at text[i], with its code point
// in `zeichen`; 0 where the bytes there form none: a stray continuation byte, an overlong form,
// a surrogate, a code point above U+10FFFF, a sequence cut short, or i at the end.
std::size_t utf8Zeichen(std::string_view text, std::size_t i, char32_t& zeichen);

}  // namespace tarvik::core

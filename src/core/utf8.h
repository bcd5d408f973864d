// UTF-8, one home for every reader and writer of text: the strict decoder of outside text, the
// announced length of a malformed sequence, character counting, the control characters, and
// the encoder. So no reader lets through a byte sequence that another would escape, and no two
// places count characters differently.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvik::core {

// The length (1 to 4 bytes) of the well-formed UTF-8 character at text[i], with its code point
// in `zeichen`; 0 where the bytes there form none: a stray continuation byte, an overlong form,
// a surrogate, a code point above U+10FFFF, a sequence cut short, or i at the end.
std::size_t utf8Zeichen(std::string_view text, std::size_t i, char32_t& zeichen);

// The bytes the byte at text[i] announces as a sequence's start (2 for C0..DF, 3 for E0..EF,
// 4 for F0..F7) when that many continuation bytes follow it, else 1: where a character ends
// when a malformed one is to be quoted or replaced as one piece. 1 at the end of the text.
std::size_t utf8Folge(std::string_view text, std::size_t i);

// A continuation byte (10xxxxxx): it never starts a character.
inline bool istFolgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The characters of `text` as columns count them: every byte but a continuation byte, so a
// well-formed sequence counts once.
std::size_t zeichenZahl(std::string_view text);

// C0 controls, DEL and the C1 controls U+0080..U+009F.
inline bool istSteuerzeichen(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Whether a text holds a control character or bytes that are no well-formed UTF-8: what no
// field of a window can hold, and what must never reach a protocol or a terminal raw.
bool hatSteuerzeichen(std::string_view text);

// Appends the code point `c` (at most U+10FFFF) in UTF-8.
void appendUtf8(std::string& out, char32_t c);

}  // namespace tarvik::core

// The floating-point overloads of std::to_chars and std::from_chars for the WebAssembly build.
// The C++ library of Debian's emscripten declares only the integer ones; the logic needs the
// others, so the web build includes this header ahead of every file (-include). They behave
// as the standard says (locale-free, "." as decimal point, shortest texts that read back
// exactly, precision forms correctly rounded with ties to even), built on the C library's
// correctly rounded printf and strtod, whose locale in the browser is always "C".
#pragma once

#include <charconv>

namespace std {

to_chars_result to_chars(char* first, char* last, double value);
to_chars_result to_chars(char* first, char* last, float value);
to_chars_result to_chars(char* first, char* last, double value, chars_format fmt);
to_chars_result to_chars(char* first, char* last, float value, chars_format fmt);
to_chars_result to_chars(char* first, char* last, double value, chars_format fmt, int precision);
to_chars_result to_chars(char* first, char* last, float value, chars_format fmt, int precision);

from_chars_result from_chars(const char* first, const char* last, double& value,
                             chars_format fmt = chars_format::general);
from_chars_result from_chars(const char* first, const char* last, float& value,
                             chars_format fmt = chars_format::general);

}  // namespace std

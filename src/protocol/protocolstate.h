// The result protocol's program-wide state: the text and the line start it continues with.
#pragma once

#include <string>

namespace tarvik::protocol {

struct ProtocolState {
    std::string ProtText;   // the result protocol, lines separated by CR LF
    std::string NeueZeile;  // CR LF and 8 blanks
};

}  // namespace tarvik::protocol

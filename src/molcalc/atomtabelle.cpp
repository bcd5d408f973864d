// Builds the atom table text from the element table.
#include "molcalc/atomtabelle.h"

#include "core/atome.h"

namespace tarvik::molcalc {

namespace {

void appendPadded(std::string& out, std::string_view text, std::size_t width) {
    text = text.substr(0, width);
    out += text;
    out.append(width - text.size(), ' ');
}

}  // namespace

std::string atomTabellenText() {
    std::string text = "\r\n";
    for (int i = core::AtomeUntergrenze; i <= core::AtomeObergrenze; ++i) {
        const core::Atom& a = core::atom(i);
        text.append(6, ' ');
        // D and T carry no atomic number.
        appendPadded(text, i > 0 ? "(" + std::to_string(i) + ")" : std::string(), 6);
        appendPadded(text, a.Symbol, 4);
        appendPadded(text, a.Masse, 11);
        if (i >= 0 && i % 4 == 0) text += "\r\n";
    }
    return text;
}

}  // namespace tarvik::molcalc

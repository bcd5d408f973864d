// tarvik-rechner groessen, einheiten and umrechnen: the unit conversion for scripts.
#include <charconv>
#include <cstdio>
#include <string>

#include "cli/ausgabe.h"
#include "cli/commands.h"
#include "units/anzeige.h"
#include "units/groessen.h"
#include "units/umrechnung.h"

namespace tarvik::cli {

namespace {

// A whole number written with digits only (no sign, at most four digits); anything else gives -1.
int readIndex(const std::string& text) {
    if (text.empty() || text.size() > 4 || text[0] < '0' || text[0] > '9') return -1;
    int value = -1;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return -1;
    return value;
}

// The quantity number 1..34 of an argument, or -1.
int readQuantity(const std::string& text) {
    const int q = readIndex(text);
    if (q < 1 || q > units::QuantityCount) return -1;
    return q;
}

int wrongQuantity(const std::string& text) {
    return falscherAufruf("Größe \"" + kurzZitat(text) + "\" gibt es nicht; Größen sind 1 bis 34.");
}

void appendNumber(std::string& out, int n) {
    char buf[8];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, r.ptr);
}

}  // namespace

int groessen(const Args& args) {
    if (!args.empty()) return falscherAufruf("groessen erwartet keine Argumente.");
    std::string out;
    for (int q = 1; q <= units::QuantityCount; ++q) {
        appendNumber(out, q);
        out += '\t';
        out += units::EinheitName(q, 0);
        out += '\n';
    }
    schreibe(out);
    return 0;
}

int einheiten(const Args& args) {
    if (args.size() != 1) return falscherAufruf("einheiten erwartet eine Größe Q.");
    const int q = readQuantity(args[0]);
    if (q < 0) return wrongQuantity(args[0]);
    std::string out;
    const int n = units::unitCount(q);
    for (int u = 1; u <= n; ++u) {
        appendNumber(out, u);
        out += '\t';
        out += units::EinheitName(q, u);
        out += '\n';
    }
    schreibe(out);
    return 0;
}

int umrechnen(const Args& args) {
    if (args.size() != 3) return falscherAufruf("umrechnen erwartet Q S WERT.");
    const int q = readQuantity(args[0]);
    if (q < 0) return wrongQuantity(args[0]);
    const int n = units::unitCount(q);
    const int s = readIndex(args[1]);
    if (s < 1 || s > n) {
        std::string message = "Einheit \"" + kurzZitat(args[1]) + "\" gibt es bei Größe ";
        appendNumber(message, q);
        message += " nicht; Einheiten sind 1 bis ";
        appendNumber(message, n);
        return falscherAufruf(message + ".");
    }
    // The window shows the comparison table for the gas constants instead of converting.
    if (q == units::GasConstantQuantity) {
        printWithLf(units::gasConstantText());
        schreibe("\n");
        return 0;
    }
    const units::Conversion r = units::convert(q, s, args[2]);
    std::string out;
    for (int u = 1; u <= r.count; ++u) {
        if (u == s) continue;
        appendNumber(out, u);
        out += '\t';
        out += r.text[static_cast<std::size_t>(u)];
        out += '\t';
        out += units::EinheitName(q, u);
        out += '\n';
    }
    schreibe(out);
    return 0;
}

}  // namespace tarvik::cli

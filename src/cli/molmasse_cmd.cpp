// tarvik-rechner molmasse and atomtabelle.
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/commands.h"
#include "core/molmasse.h"
#include "core/zahltext.h"
#include "molcalc/atomtabelle.h"

namespace tarvik::cli {

namespace {

// Appends the result line for one formula; returns false when it was rejected.
bool appendResult(std::string& out, std::string& formel) {
    int16_t fehler = 0;
    const float m = core::FuMolmasse(formel, fehler);
    if (fehler) out += core::UnzulaessigeEingabe;
    else core::appendBlankSignedText(out, m);
    out += '\n';
    return fehler == 0;
}

// One formula per line from standard input, streamed in large blocks so that
// any number of lines runs in constant memory.
int fromStdin() {
    constexpr std::size_t Block = 1 << 20;
    std::string in(Block, '\0');
    std::string out;
    out.reserve(Block + 4096);
    std::string carry;
    std::string formel;
    bool allAccepted = true;
    auto handleLine = [&](const char* p, std::size_t len) {
        if (len > 0 && p[len - 1] == '\r') --len;
        formel.assign(p, len);
        allAccepted &= appendResult(out, formel);
        if (out.size() >= Block) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    };
    for (;;) {
        const std::size_t got = std::fread(in.data(), 1, in.size(), stdin);
        if (got == 0) break;
        const char* p = in.data();
        const char* end = p + got;
        while (p < end) {
            const void* nl = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
            if (!nl) {
                carry.append(p, end);
                break;
            }
            const char* e = static_cast<const char*>(nl);
            if (carry.empty()) {
                handleLine(p, static_cast<std::size_t>(e - p));
            } else {
                carry.append(p, e);
                handleLine(carry.data(), carry.size());
                carry.clear();
            }
            p = e + 1;
        }
    }
    if (!carry.empty()) handleLine(carry.data(), carry.size());
    std::fwrite(out.data(), 1, out.size(), stdout);
    return allAccepted ? 0 : 1;
}

}  // namespace

int molmasse(const Args& args) {
    if (args.empty()) return fromStdin();
    std::string out;
    bool allAccepted = true;
    for (const std::string& a : args) {
        std::string formel = a;
        allAccepted &= appendResult(out, formel);
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return allAccepted ? 0 : 1;
}

int atomtabelle(const Args& args) {
    if (!args.empty()) return falscherAufruf("atomtabelle erwartet keine Argumente.");
    printWithLf(molcalc::atomTabellenText());
    std::fputs("\n", stdout);
    return 0;
}

}  // namespace tarvik::cli

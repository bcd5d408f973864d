// Hill order and elemental composition over the atoms the extended reader found.
#include "molcalc/zusammensetzung.h"

#include <algorithm>
#include <array>

#include "core/atome.h"
#include "core/zahltext.h"

namespace tarvik::molcalc {

namespace {

constexpr std::size_t index(std::int16_t atom) { return static_cast<std::size_t>(atom - core::AtomeUntergrenze); }

// Table indices sorted by symbol, computed once.
const std::array<std::int16_t, core::AtomeAnzahl>& alphabetisch() {
    static const auto ordnung = [] {
        std::array<std::int16_t, core::AtomeAnzahl> o{};
        for (std::size_t i = 0; i < o.size(); ++i) o[i] = static_cast<std::int16_t>(core::AtomeUntergrenze + static_cast<int>(i));
        std::stable_sort(o.begin(), o.end(), [](std::int16_t a, std::int16_t b) {
            return core::elementSymbol(a) < core::elementSymbol(b);
        });
        return o;
    }();
    return ordnung;
}

std::int16_t sucheSymbol(std::string_view s) {
    for (int i = core::AtomeUntergrenze; i <= core::AtomeObergrenze; ++i)
        if (core::elementSymbol(static_cast<std::int16_t>(i)) == s) return static_cast<std::int16_t>(i);
    return core::AtomeUntergrenze - 1;
}

}  // namespace

std::vector<Bestandteil> hillOrdnung(const std::vector<core::Vorkommen>& vorkommen) {
    static const std::int16_t kohlenstoff = sucheSymbol("C");
    static const std::int16_t wasserstoff = sucheSymbol("H");
    std::array<std::uint64_t, core::AtomeAnzahl> anzahl{};
    for (const core::Vorkommen& v : vorkommen) anzahl[index(v.atom)] += v.anzahl;  // at most MaxAtome in all

    std::vector<Bestandteil> teile;
    const auto dazu = [&](std::int16_t atom) {
        if (anzahl[index(atom)] > 0) teile.push_back({atom, anzahl[index(atom)], 0.0f, 0.0f});
    };
    const bool mitKohlenstoff = anzahl[index(kohlenstoff)] > 0;
    if (mitKohlenstoff) {
        dazu(kohlenstoff);
        dazu(wasserstoff);
    }
    for (const std::int16_t atom : alphabetisch())
        if (!mitKohlenstoff || (atom != kohlenstoff && atom != wasserstoff)) dazu(atom);
    return teile;
}

std::optional<Zusammensetzung> zusammensetzung(const core::FormelLeser& leser) {
    Zusammensetzung z;
    z.elemente = hillOrdnung(leser.vorkommen());
    if (z.elemente.empty()) return std::nullopt;
    z.molmasse = leser.molmasse();
    std::vector<double> beitrag(z.elemente.size());
    double summe = 0.0;
    for (std::size_t i = 0; i < z.elemente.size(); ++i) {
        Bestandteil& b = z.elemente[i];
        beitrag[i] = static_cast<double>(core::elementMasse(b.atom)) * static_cast<double>(b.anzahl);
        summe += beitrag[i];
        b.beitrag = core::toSingle(beitrag[i]);
        z.hill += core::elementSymbol(b.atom);
        if (b.anzahl != 1) z.hill += std::to_string(b.anzahl);
    }
    for (std::size_t i = 0; i < z.elemente.size(); ++i)
        z.elemente[i].prozent = core::toSingle(beitrag[i] / summe * 100.0);
    return z;
}

void appendZusammensetzungText(std::string& out, std::string_view formel, const Zusammensetzung& z) {
    out += "Formel\t";
    out += formel;
    out += '\t';
    out += z.hill;
    out += '\t';
    core::appendBlankSignedText(out, z.molmasse);
    out += '\n';
    for (const Bestandteil& b : z.elemente) {
        out += core::elementSymbol(b.atom);
        out += '\t';
        out += std::to_string(b.anzahl);
        out += '\t';
        core::appendBlankSignedText(out, b.beitrag);
        out += '\t';
        core::appendBlankSignedText(out, b.prozent);
        out += '\n';
    }
}

}  // namespace tarvik::molcalc

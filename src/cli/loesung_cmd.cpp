// tarvik-rechner loesung ansetzen|verduennen|stamm: the solution calculator for one case given
// by options, or for one case per tab-separated line of standard input.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ausgabe.h"
#include "cli/commands.h"
#include "core/molmasse.h"
#include "loesung/rechnung.h"
#include "loesung/texte.h"

namespace tarvik::cli {

namespace {

using loesung::Feld;
using loesung::Rechnung;

// A line of standard input holds at most a formula of this length and its values.
constexpr std::size_t MaxLoesungZeile = 1 << 16;
// After this many refused lines, no further message is printed; the rest are only counted and
// reported as one total at the end.
constexpr std::int64_t MaxZeilenMeldungen = 100;

// The options of a calculation in the order of the batch form's columns.
struct Spalte {
    std::string_view option;
    Feld feld;
};
// Index i ties together a column of the batch form, the option of the single form and its Feld, so
// reordering a list changes what each input column means.
const std::vector<Spalte>& spalten(Rechnung r) {
    static const std::vector<Spalte> ansetzen = {{"-m", Feld::m},       {"-c", Feld::c}, {"-V", Feld::V},
                                                 {"--formel", Feld::Formel}, {"-M", Feld::M}, {"--gehalt", Feld::Gehalt}};
    static const std::vector<Spalte> verduennen = {{"--c1", Feld::c1}, {"--V1", Feld::V1},         {"--c2", Feld::c2},
                                                   {"--V2", Feld::V2}, {"--formel", Feld::Formel}, {"-M", Feld::M}};
    static const std::vector<Spalte> stamm = {{"-w", Feld::w},           {"--dichte", Feld::Dichte}, {"-c", Feld::c},
                                              {"-V", Feld::V},           {"--VStamm", Feld::VStamm}, {"--formel", Feld::Formel},
                                              {"-M", Feld::M}};
    // Any Rechnung other than Ansetzen and Verduennen gets the stamm columns.
    return r == Rechnung::Ansetzen ? ansetzen : r == Rechnung::Verduennen ? verduennen : stamm;
}

// One case: the texts of its fields (not given: left out) and the result unit (nullptr: none).
loesung::Ergebnis rechne(Rechnung r, const std::vector<std::string_view>& texte, const std::vector<bool>& gegeben,
                         const std::string_view* einheit) {
    const std::vector<Spalte>& sp = spalten(r);
    std::vector<loesung::Text> felder;
    for (std::size_t i = 0; i < sp.size(); ++i)
        if (gegeben[i]) felder.push_back({sp[i].feld, texte[i]});
    return loesung::rechneTexte(r, felder, einheit ? std::optional<std::string_view>(*einheit) : std::nullopt);
}

int einzeln(const Aufruf& aufruf, Rechnung r) {
    const std::vector<Spalte>& sp = spalten(r);
    std::vector<std::string_view> texte(sp.size());
    std::vector<bool> gegeben(sp.size(), false);
    for (std::size_t i = 0; i < sp.size(); ++i)
        if (const std::vector<std::string>* w = aufruf.werte(sp[i].option)) {
            texte[i] = w->front();
            gegeben[i] = true;
        }
    const std::vector<std::string>* einheit = aufruf.werte("--einheit");
    // `e` lives until the end of this function because its address goes to rechne below.
    const std::string_view e = einheit ? std::string_view(einheit->front()) : std::string_view();
    const loesung::Ergebnis erg = rechne(r, texte, gegeben, einheit ? &e : nullptr);
    // A refusal prints its message to standard error and gives exit status 1, with nothing on
    // standard output.
    if (!erg.ok()) {
        melde(loesung::meldungText(*erg.ablehnung));
        return 1;
    }
    schreibe(loesung::antwortText(erg, aufruf.hat("--alle"), "\n") + "\n");
    return 0;
}

// One case per line, its fields in the columns of spalten(r); a line gets its result or
// "Unzulässige Eingabe" in its place, so every result stays on its line.
int zeilen(const Aufruf& aufruf, Rechnung r) {
    const std::size_t n = spalten(r).size();
    const std::vector<std::string>* einheit = aufruf.werte("--einheit");
    const std::string_view e = einheit ? std::string_view(einheit->front()) : std::string_view();
    const bool alle = aufruf.hat("--alle");
    // Output is collected up to this size and then written, so memory stays bounded for any number
    // of lines.
    constexpr std::size_t Block = 1 << 16;
    std::string out;
    out.reserve(Block + 256);
    std::int64_t abgelehnt = 0;
    std::vector<std::string_view> texte(n);
    // Both vectors are reused across lines, and `gegeben` is cleared again for each line.
    std::vector<bool> gegeben(n);
    ZeilenLeser(MaxLoesungZeile).fuerJedeZeile(stdin, [&](std::string_view zeile, std::int64_t nummer, bool zuLang) {
        std::string meldung;
        if (zuLang) {
            meldung = "länger als " + std::to_string(MaxLoesungZeile) + " Zeichen, nicht gelesen.";
        } else {
            std::fill(gegeben.begin(), gegeben.end(), false);
            std::size_t i = 0, anfang = 0;
            // `i` counts every column, but only the first n are stored; e.g. stamm with n=7 and a
            // line of 8 columns ends with i=7, giving "mehr als 7 Spalten.", while 3 columns fill
            // indices 0..2 only.
            for (;; ++i) {
                const std::size_t tab = zeile.find('\t', anfang);
                const std::string_view teil = zeile.substr(anfang, tab == std::string_view::npos ? std::string_view::npos : tab - anfang);
                if (i < n) {
                    texte[i] = teil;
                    gegeben[i] = true;
                }
                // The last column has no tab after it; an empty line gives one empty column 0.
                if (tab == std::string_view::npos) break;
                anfang = tab + 1;
            }
            if (i >= n) {
                meldung = "mehr als " + std::to_string(n) + " Spalten.";
            } else {
                const loesung::Ergebnis erg = rechne(r, texte, gegeben, einheit ? &e : nullptr);
                // One line's results are joined by tabs, like its input.
                if (erg.ok()) out += loesung::antwortText(erg, alle, "\t");
                else meldung = loesung::meldungText(*erg.ablehnung);
            }
        }
        if (!meldung.empty()) {
            out += core::UnzulaessigeEingabe;
            if (++abgelehnt <= MaxZeilenMeldungen) {
                // In the first MaxZeilenMeldungen refusals, results collected so far are flushed
                // first, so messages appear next to their lines.
                schreibe(out);  // the results before it first, so output and messages keep their order
                out.clear();
                melde(zeilenVorsatz(nummer) + meldung);
            }
        }
        // Every line, refused or not, ends with a line end, so output line k answers input line k.
        out += '\n';
        if (out.size() >= Block) {
            schreibe(out);
            out.clear();
        }
    });
    schreibe(out);
    // The summary is printed only when some refusals went unreported; e.g. 130 refused gives "130
    // ..., 30 davon oben nicht genannt."
    if (abgelehnt > MaxZeilenMeldungen)
        melde(std::to_string(abgelehnt) + " Zeilen wurden abgelehnt, " + std::to_string(abgelehnt - MaxZeilenMeldungen) +
              " davon oben nicht genannt.");
    // Any refused line, too long or with too many columns included, gives status 1.
    return abgelehnt == 0 ? 0 : 1;
}

}  // namespace

// Each form of loesung maps to the single case or the per-line case of its Rechnung.
int loesungAnsetzen(const Aufruf& aufruf) { return einzeln(aufruf, Rechnung::Ansetzen); }
int loesungAnsetzenZeilen(const Aufruf& aufruf) { return zeilen(aufruf, Rechnung::Ansetzen); }
int loesungVerduennen(const Aufruf& aufruf) { return einzeln(aufruf, Rechnung::Verduennen); }
int loesungVerduennenZeilen(const Aufruf& aufruf) { return zeilen(aufruf, Rechnung::Verduennen); }
int loesungStamm(const Aufruf& aufruf) { return einzeln(aufruf, Rechnung::Stamm); }
int loesungStammZeilen(const Aufruf& aufruf) { return zeilen(aufruf, Rechnung::Stamm); }

}  // namespace tarvik::cli

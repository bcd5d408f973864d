// The command line's messages: a wrong call with its usage, a value that is no number, and the
// wording of the logic's refusals (units that cannot be chosen, the windows' reading of a formula).
#include "cli/meldungen.h"

#include "cli/ausgabe.h"
#include "cli/befehle.h"
#include "cli/commands.h"
#include "core/zahltext.h"

namespace tarvik::cli {

namespace {

// Starts each entry with a line end and indent, giving "\n  Q U: Name", so a list continues its
// heading line and the message ends without a final line end.
void zeile(std::string& out, const units::EinheitNr& e) {
    out += "\n  ";
    out += std::to_string(e.q);
    out += ' ';
    out += std::to_string(e.u);
    out += ": ";
    out += units::EinheitName(e.q, e.u);
}

// Prints at most `hoechstens` entries and marks any rest with one "...". For example, 15
// suggestions with a limit of 12 give 12 lines and then "\n  ...".
void liste(std::string& out, const std::vector<units::EinheitNr>& einheiten, std::size_t hoechstens) {
    for (std::size_t k = 0; k < einheiten.size() && k < hoechstens; ++k) zeile(out, einheiten[k]);
    if (einheiten.size() > hoechstens) out += "\n  ...";
}

}  // namespace

// Reports the message, then the command's help (or the general usage without a command) after a
// line break. It returns 2, which main passes on as the exit status of a wrong call.
int falscherAufruf(const std::string& message, const Befehl* befehl) {
    melde(message);
    schreibeFehlerausgabe("\n" + (befehl ? befehlsHilfe(*befehl) : verwendung()));
    return 2;
}

std::string keineZahlText(std::string_view text, std::string_view wer) {
    return std::string(wer) + ": \"" + kurzZitat(text) +
           "\" ist keine Zahl (eine Zahl wie 1,5 oder -2.5e3, ohne Tausendertrennung).";
}

void keineZahl(std::string_view text, std::string_view wer) { melde(keineZahlText(text, wer)); }

// A failed strict parse reports the text and returns nullopt. Callers can therefore check every
// field, collecting all messages, before they give up.
std::optional<double> zahlOderMeldung(std::string_view text, std::string_view wer) {
    if (const std::optional<double> x = core::strictNumberValue(text)) return x;
    keineZahl(text, wer);
    return std::nullopt;
}

std::string keineGroesseText(std::string_view text) {
    return "Größe \"" + kurzZitat(text) + "\" gibt es nicht; Größen sind 1 bis " + std::to_string(units::QuantityCount) +
           ".";
}

std::string wahlFehlerText(const units::EinheitenWahl& wahl, std::string_view zitatVon, std::string_view zitatNach,
                           int groesse) {
    // The quoted name is the target's when the failure concerns the target, otherwise the
    // source's.
    const std::string name = "\"" + std::string(wahl.betrifftZiel ? zitatNach : zitatVon) + "\"";
    std::string out;
    switch (wahl.fehler) {
        case units::NamensFehler::Keiner:
            break;
        case units::NamensFehler::KeineNamen:
            out = "Größe 34 nimmt keine Einheitennamen; ihre Vergleichstabelle zeigt "
                  "\"tarvik-rechner umrechnen 34 1 0\".";
            break;
        case units::NamensFehler::FalscheNummer:
            out = "Einheit " + name + " gibt es bei Größe " + std::to_string(groesse) + " nicht; Einheiten sind 1 bis " +
                  std::to_string(units::unitCount(groesse)) + ".";
            break;
        case units::NamensFehler::Unbekannt:
            out = "Einheit " + name + " gibt es nicht";
            // `groesse` is 0 when no --groesse was given, so then the sentence names no quantity.
            if (groesse > 0) out += " bei Größe " + std::to_string(groesse);
            out += ".";
            // With `andereSchreibweise` the suggestions are names that differ only in case;
            // otherwise they are names that contain the text, and with no suggestions no list is
            // added.
            if (wahl.andereSchreibweise) {
                out += "\nEin Kurzzeichen gilt nur in seiner Groß-/Kleinschreibung; in anderer Schreibweise "
                       "heißen so (Größe Nummer: Einheit):";
                liste(out, wahl.vorschlaege, 12);
            } else if (!wahl.vorschlaege.empty()) {
                out += "\nDiese Einheiten haben Namen, die es enthalten (Größe Nummer: Einheit):";
                liste(out, wahl.vorschlaege, 12);
            }
            out += "\nDie Namen der Einheiten zeigen \"tarvik-rechner einheiten Q\" und "
                   "\"tarvik-rechner einheiten --suche WORT\".";
            break;
        // The braces scope the local `q` to this case.
        case units::NamensFehler::Mehrdeutig: {
            out = "Einheit " + name + " ist mehrdeutig; sie passt zu (Größe Nummer: Einheit):";
            liste(out, wahl.kandidaten, 30);
            // A nonzero `q` is offered as the --groesse value, together with the unit numbers.
            // With zero, the example takes the first candidate's quantity, which needs
            // `kandidaten` to be non-empty.
            const int q = units::eineGroesse(wahl.kandidaten);
            if (q) {
                out += "\nWählen Sie einen Namen, der nur zu einer Einheit passt (die Namen zeigt "
                       "\"tarvik-rechner einheiten " + std::to_string(q) + "\"), oder geben Sie mit --groesse " +
                       std::to_string(q) + " die Nummer der Einheit statt ihres Namens an.";
            } else {
                out += "\nWählen Sie die Größe mit --groesse Q, z. B. --groesse " + std::to_string(wahl.kandidaten.front().q) +
                       ", oder geben Sie den vollen Namen der Einheit an.";
            }
            break;
        }
        case units::NamensFehler::VerschiedeneGroessen:
            out = "\"" + std::string(zitatVon) + "\" und \"" + std::string(zitatNach) +
                  "\" gehören zu verschiedenen Größen; umgerechnet wird nur innerhalb einer Größe "
                  "(Größe Nummer: Einheit):";
            // The source's candidates come first, then the target's, each list capped at 12.
            liste(out, wahl.kandidaten, 12);
            liste(out, wahl.kandidatenZiel, 12);
            break;
    }
    return out;
}

// Joins one phrase per deviation with "; ". The last sentence names what the extended reading
// would add.
std::string fensterHinweis(const core::Fensterabweichung& a, std::string_view zitat, std::string_view zitatGelesen) {
    std::string was;
    const auto dazu = [&](const std::string& teil) { was += (was.empty() ? "" : "; ") + teil; };
    if (a.klammern) dazu("Klammern kennt es nicht");
    if (!a.hydratzeichen.empty()) dazu("\"" + std::string(a.hydratzeichen) + "\" kennt es nicht als Hydratzeichen");
    if (a.punkte) dazu("Punkte lässt es weg (gelesen als \"" + std::string(zitatGelesen) + "\")");
    // Taken before the placeholder phrase is added. With a bracket, point or hydrate deviation the
    // hint names "Klammern und Hydrate". With only a placeholder such as "Uus" it names "Ganze
    // Elementsymbole".
    const bool zeichen = !was.empty();
    if (!a.platzhalter.empty())
        dazu("ein Symbol wie \"" + kurzZitat(a.platzhalter) + "\" liest es nur nach seinen ersten zwei Buchstaben");
    // Without any deviation the hint is empty, and callers print nothing.
    if (was.empty()) return {};
    return "Hinweis: \"" + std::string(zitat) + "\" wird wie im Fenster gelesen: " + was + ". " +
           (zeichen ? "Klammern und Hydrate" : "Ganze Elementsymbole") + " liest \"molmasse --erweitert\".";
}

}  // namespace tarvik::cli

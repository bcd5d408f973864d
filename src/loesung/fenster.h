// The Qt-free part of the window "Lösungen": the inputs of its three sections as one value,
// the calculation of a section from its fields (the field the last calculation filled counts
// as empty again), the line under a formula field, and the settings text that keeps the last
// inputs between two runs.
//
//   FensterEingaben e = liesEingaben(text);          // bad or foreign lines are left out
//   Abschnittseingaben& a = e.abschnitt(Rechnung::Ansetzen);
//   a.angabe(Feld::c) = {"0,15", 0};
//   Ergebnis r = rechne(Rechnung::Ansetzen, a);      // solves for the one empty field
//   std::string gespeichert = eingabenText(e);
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "loesung/rechnung.h"

namespace tarvik::loesung {

inline constexpr std::size_t FeldZahl = static_cast<std::size_t>(Feld::VStamm) + 1;

// The fields of one section as typed: every Feld has a place; the formula's text is the
// `wert` of Feld::Formel, and c(Stamm) holds only the unit its result is shown in.
struct Abschnittseingaben {
    std::array<Angabe, FeldZahl> angaben{};
    // The field the last calculation filled. It counts as empty for the next calculation unless
    // another quantity of the section was emptied since; editing it makes it an input again.
    std::optional<Feld> berechnet;

    Angabe& angabe(Feld f) { return angaben[static_cast<std::size_t>(f)]; }
    const Angabe& angabe(Feld f) const { return angaben[static_cast<std::size_t>(f)]; }
};

struct FensterEingaben {
    std::array<Abschnittseingaben, 3> abschnitte;  // by Rechnung

    Abschnittseingaben& abschnitt(Rechnung r) { return abschnitte[static_cast<std::size_t>(r)]; }
    const Abschnittseingaben& abschnitt(Rechnung r) const { return abschnitte[static_cast<std::size_t>(r)]; }
};

// The fields a section shows, in the window's order (its tab order): the substance first, then
// the quantities. Stamm's c(Stamm) is the result field beside them.
const std::vector<Feld>& abschnittsFelder(Rechnung r);
// Whether `f` is typed into (Formel and M too), not only shown (c(Stamm)).
bool istEingabefeld(Rechnung r, Feld f);

// The inputs of a fresh window: every field empty, every unit the kind's default.
FensterEingaben startEingaben();

// Runs the section's calculation on its fields (see Abschnittseingaben::berechnet).
Ergebnis rechne(Rechnung r, const Abschnittseingaben& e);

// The line under a formula field: "M = 58.44277 g/mol, Hill-Formel ClNa"; for a formula the
// extended reading refuses, its message (fehler set); "" for an empty field.
struct Stoffzeile {
    std::string text;
    bool fehler = false;
};
Stoffzeile stoffZeile(std::string_view formel);

// The settings file in the user's configuration folder, its first line, and its size limit.
inline constexpr std::string_view EingabenDatei = "loesungen.txt";
inline constexpr std::string_view EingabenKopf = "Tarvik Lösungen 1";
inline constexpr std::size_t MaxEingabenGroesse = 16 * 1024;
// The longest field text kept; a longer one is left out when read.
inline constexpr std::size_t MaxEingabeLaenge = 200;

// The settings text: the head line, then one line per field "section.field<TAB>unit<TAB>text"
// (unit -1 where the field has none) and one "section.berechnet<TAB>-1<TAB>field" where a field
// was filled by a calculation; UTF-8, LF. A text the reader would skip (too long, control
// characters, not UTF-8) is written empty, so its unit is still kept.
std::string eingabenText(const FensterEingaben& e);
// Reads what eingabenText wrote. Without the head line, or larger than MaxEingabenGroesse, it
// gives startEingaben(); a line that is unknown, malformed, not UTF-8, holds control
// characters, is longer than MaxEingabeLaenge or names a unit outside the list is skipped and
// its field keeps its start value. Linear in the text's length.
FensterEingaben liesEingaben(std::string_view text);

// The message when the inputs could not be kept; `grund` is the safe writer's description.
std::string eingabenNichtGespeichert(std::string_view grund);

}  // namespace tarvik::loesung

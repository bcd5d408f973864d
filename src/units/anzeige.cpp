// Tooltip and gas-constant texts of the unit conversion.
#include "units/anzeige.h"

#include "units/groessen.h"

namespace tarvik::units {

namespace {

constexpr std::string_view DegText = " deg = delta(°F) = delta(°R) = 5/9 K ";
constexpr std::string_view LiterText =
    " Liter nicht zugelassen für Angaben mit einer rel. Unsicherheit von < 5*10^-5 ";
constexpr std::string_view ChuText =
    " Centigrade Heat Unit (1 CHU = 1 CTU erwärmt 1 lb Wasser von 14,5 auf 15,5 °C) ";
constexpr std::string_view NormText =
    " (m^3)NB entspricht einer Stoffmenge (Norm-Bed. NB: Normaldruck und T = 273.15 K ";

struct Tooltip {
    int q;
    int u;
    std::string_view text;
};

constexpr Tooltip Tooltips[] = {
    {1, 11, " 1 inch = 10 line (UK) = 1000 thou "},
    {1, 18, " = Seemeile "},
    {1, 22, " Parallaxensekunde "},
    {9, 1, " = Fm (Festmeter) = Rm (Raummeter) "},
    {9, 5, LiterText},
    {9, 6, LiterText},
    {9, 7, LiterText},
    {11, 7, " 'Große Kalorie' "},
    {11, 21, ChuText},
    {12, 6, " = hp(metric) = ch (cheval-vapeur (Pferdestärke) (Fr)) "},
    {14, 20, " = Knoten = Seemeilen/h "},
    {15, 5, LiterText},
    {15, 6, LiterText},
    {16, 5, ChuText},
    {16, 6, NormText},
    {16, 7, NormText},
    {18, 6, ChuText},
    {24, 6, " \"Standard-cm^3 pro Minute\" (Volumen bei Normaldruck und Messtemperatur) "},
    {24, 7, " \"Standard-L pro Minute\" (Volumen bei Normaldruck und Messtemperatur) "},
    {24, 8, " Stoffmenge n bei T = 273.15 K (n = (p V)/(R T)) "},
    {24, 9, " \"Standard-ft^3 pro Stunde\" (Volumen bei Normaldruck und Messtemperatur) "},
};

constexpr std::string_view GasConstantLines[] = {
    "  8.3144727     Pa m^3/(mol K)",
    "   8.3144727     J/(mol K)",
    "   8.3144727     kPa m^3/(kmol K)",
    "   8.3144727     kJ/(kmol K)",
    "   8.3144727     kPa L/(mol K)",
    "   8.3144727 E-5 bar m^3/(mol K)",
    "   1.98584       cal/(mol K)",
    "   8.20661 E-5   atm m^3/(mol K)",
    "   8.47827 E-5   (kp/cm^2) m^3/(mol K)",
    "   0.847827      (kp/m^2) m^3/(mol K)",
    "   0.0820561     L atm/(mol K)",
    "   83144.7       (dyn/cm^2) L/(mol K)",
    "   62.3626       Torr L/(mol K)",
    "   1.9882        BTU/(lbmol GrdF)",
};

}  // namespace

std::string_view tooltipText(int q, int u) {
    for (const Tooltip& t : Tooltips)
        if (t.q == q && t.u == u) return t.text;
    if (EinheitName(q, u).find(" deg") != std::string_view::npos) return DegText;
    return {};
}

std::string gasConstantText() {
    std::string text;
    for (std::string_view zeile : GasConstantLines) {
        if (!text.empty()) text += "\r\n";
        text += zeile;
    }
    return text;
}

}  // namespace tarvik::units

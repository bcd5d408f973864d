// Tooltip and gas-constant texts of the unit conversion.
#include "units/anzeige.h"

#include "core/zahltext.h"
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

// One line of the gas-constant comparison: the value of R in unit `einheit` of quantity 34,
// shown with `stellen` significant digits; `mal1E5` shows it times 1E+5 followed by "E-5".
// Lines 3 to 5 and 14 name units that give the same number as another unit of the table:
// kPa m^3/(kmol K) and kJ/(kmol K) and kPa L/(mol K) are J/(mol K), and one BTU(IT)/(lbmol °F)
// is one cal(IT)/(mol K) by the definition of the BTU.
struct GasZeile {
    int einheit;
    int stellen;
    bool mal1E5;
    std::string_view text;
};

constexpr GasZeile GasZeilen[] = {
    {1, 8, false, "Pa m^3/(mol K)"},
    {2, 8, false, "J/(mol K)"},
    {2, 8, false, "kPa m^3/(kmol K)"},
    {2, 8, false, "kJ/(kmol K)"},
    {2, 8, false, "kPa L/(mol K)"},
    {3, 8, true, "bar m^3/(mol K)"},
    {4, 6, false, "cal/(mol K)"},
    {5, 6, true, "atm m^3/(mol K)"},
    {6, 6, true, "(kp/cm^2) m^3/(mol K)"},
    {7, 6, false, "(kp/m^2) m^3/(mol K)"},
    {8, 6, false, "L atm/(mol K)"},
    {9, 6, false, "(dyn/cm^2) L/(mol K)"},
    {10, 6, false, "Torr L/(mol K)"},
    {4, 5, false, "BTU/(lbmol GrdF)"},
};

// `wert` (positive) with `stellen` significant digits in plain decimal form: "8.3144626",
// "0.0820574", "83144.6".
std::string festeStellen(double wert, int stellen) {
    int exponent = 0;  // wert = m * 10^exponent with 1 <= m < 10
    for (double m = wert; m >= 10.0; m /= 10.0) ++exponent;
    for (double m = wert; m < 1.0; m *= 10.0) --exponent;
    return core::festText(wert, stellen - 1 - exponent > 0 ? stellen - 1 - exponent : 0);
}

}  // namespace

std::string_view tooltipText(int q, int u) {
    for (const Tooltip& t : Tooltips)
        if (t.q == q && t.u == u) return t.text;
    if (EinheitName(q, u).find(" deg") != std::string_view::npos) return DegText;
    return {};
}

std::string gasConstantText() {
    std::string text;
    for (const GasZeile& z : GasZeilen) {
        // The first value field is 16 characters wide, the others 17.
        const std::size_t breite = text.empty() ? 16 : 17;
        if (!text.empty()) text += "\r\n";
        const std::size_t anfang = text.size();
        text.append(breite - 14, ' ');
        const double r = EinheitFaktor(GasConstantQuantity, z.einheit);
        text += festeStellen(z.mal1E5 ? r * 1E+5 : r, z.stellen);
        if (z.mal1E5) text += " E-5";
        text.append(anfang + breite > text.size() ? anfang + breite - text.size() : 1, ' ');
        text += z.text;
    }
    return text;
}

}  // namespace tarvik::units

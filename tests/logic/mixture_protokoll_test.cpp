// The mixture protocol: formula lines, table headers and rows, compared as whole blocks.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

#include "protocol/mischprotokoll.h"
#include "mixture/textmaske.h"
#include "mixture/modi.h"
#include "protocol/protokoll.h"

using namespace tarvik;
using namespace tarvik::mixture;

namespace {

// Protocol lines as they stand in the text: joined with CR LF.
std::string zeilen(std::initializer_list<const char*> z) {
    std::string s;
    // No separator goes before the first line or after the last, so a block ending in "        "
    // stays on an open line for the next append.
    bool erste = true;
    for (const char* l : z) {
        if (!erste) s += "\r\n";
        s += l;
        erste = false;
    }
    return s;
}

// The mixture window right after start-up and the choice of a mode, with components typed.
struct Sitzung {
    MixtureState s;
    protocol::ProtocolState prot;
    // Declared after s because the mask is built over it.
    TextMaske maske{s};

    // Follows the start-up order: protocol head, layout for the mode, mode title, percent option,
    // row count, then rows. A molar mass of "-" is computed from the formula instead of typed.
    Sitzung(int16_t modus, std::initializer_list<std::pair<const char*, const char*>> stoffe, bool prozent = true) {
        // This fixed date appears as "06.12.26" in the head.
        protocol::SchreibProtKopf(prot, platform::Datum{6, 12, 2026});
        s.KonzModus = modus;
        maske.Form_Load();
        protocol::SchreibProtModus(prot, mixture::modus(modus).protokollTitel);
        // optProzent takes 0 for percent and 1 for fractions.
        maske.optProzent(prozent ? 0 : 1);
        maske.kompzahl(static_cast<int>(stoffe.size()));
        int16_t i = 1;
        for (const auto& [formel, molmasse] : stoffe) {
            maske.tippen(Feld::Formel, i, formel);
            if (std::string(molmasse) == "-") molmasseAusFormel(s, maske, i);
            else maske.tippen(Feld::Molmasse, i, molmasse);
            ++i;
        }
    }
    // Runs "Berechnen" and returns what it appended.
    std::string berechne() {
        // The old length is kept so only this click's text is returned. A failing click reports
        // its last message.
        const std::size_t vorher = prot.ProtText.size();
        EXPECT_TRUE(maske.cmdCalc_Click(prot)) << (maske.meldungen.empty() ? "" : maske.meldungen.back().text);
        return prot.ProtText.substr(vorher);
    }
};

// The whole protocol after start-up: head, mode title, formula lines padded to the longest
// formula, table header and rows. 50 mol % water with the remainder of 50 gives 28.125 % by mass.
TEST(SchreibProt, ErsteBerechnungNachDemStart) {
    Sitzung z(1, {{"H2O", "18"}, {"C2H5OH", "46"}});
    z.maske.tippen(Feld::Vorgabe, 1, "50");
    z.berechne();
    EXPECT_EQ(z.prot.ProtText,
              zeilen({"",
                      "        Tarvik-Protokoll vom  06.12.26",
                      "        ",
                      "        Umrechnung von Stoffmengenanteilen in Massenanteile",
                      "",
                      "        Stoff(1) = H2O    ;M/ (kg/kmol) =  18",
                      "        Stoff(2) = C2H5OH ;M/ (kg/kmol) =  46",
                      "        ",
                      "        --------------------------------------------",
                      "                        |Stoff(1)     |Stoff(2)     ",
                      "        --------------------------------------------",
                      "        Stoffmenge (%)  | 50          | 50          ",
                      "        Massenanteil (%)| 28.125      | 71.875      ",
                      "        --------------------------------------------",
                      "        "}));
}

// A repeat with unchanged molar masses appends only rows. The first returned line lacks its indent
// because the previous block ended on an open indented line. 25 and 75 mol % give 450 against
// 3450, so 11.53846 %.
TEST(SchreibProt, WiederholteBerechnungNurZeilen) {
    Sitzung z(1, {{"H2O", "18"}, {"C2H5OH", "46"}});
    z.maske.tippen(Feld::Vorgabe, 1, "50");
    z.berechne();
    z.maske.tippen(Feld::Vorgabe, 1, "25");
    EXPECT_EQ(z.berechne(), zeilen({"Stoffmenge (%)  | 25          | 75          ",
                                    "        Massenanteil (%)| 11.53846    | 88.46154    ",
                                    "        --------------------------------------------",
                                    "        "}));
    // A changed molar mass brings formulas and header back.
    z.maske.tippen(Feld::Molmasse, 1, "18.015");
    EXPECT_EQ(z.berechne(), zeilen({"",
                                    "        Stoff(1) = H2O    ;M/ (kg/kmol) =  18.015",
                                    "        Stoff(2) = C2H5OH ;M/ (kg/kmol) =  46",
                                    "        ",
                                    "        --------------------------------------------",
                                    "                        |Stoff(1)     |Stoff(2)     ",
                                    "        --------------------------------------------",
                                    "        Stoffmenge (%)  | 25          | 75          ",
                                    "        Massenanteil (%)| 11.54697    | 88.45303    ",
                                    "        --------------------------------------------",
                                    "        "}));
}

// The first calculation with water and ethanol, whose molar mass is computed from "CH3-CH2-OH".
// block holds all that the calculation appends.
struct ErsteTabelle {
    const char* name;
    int16_t modus;
    bool prozent;
    const char* vorgabe1;
    const char* vorgabe2;
    std::string block;  // what the first calculation appends
};
void PrintTo(const ErsteTabelle& c, std::ostream* os) { *os << c.name; }

class ErsteBerechnung : public ::testing::TestWithParam<ErsteTabelle> {};

TEST_P(ErsteBerechnung, FormelnKopfUndZeilen) {
    const ErsteTabelle& c = GetParam();
    Sitzung z(c.modus, {{"H2O", "18"}, {"CH3-CH2-OH", "-"}}, c.prozent);
    // Densities are typed in every mode, but only the recipe modes 4 and 5 show them in the table.
    z.maske.tippen(Feld::Dichte, 1, "1000");
    z.maske.tippen(Feld::Dichte, 2, "800");
    z.maske.tippen(Feld::Vorgabe, 1, c.vorgabe1);
    z.maske.tippen(Feld::Vorgabe, 2, c.vorgabe2);
    EXPECT_EQ(z.berechne(), c.block);
}

// After the mode title the formula lines open with a line break, are padded to the 8 characters of
// CH3CH2OH, and end on an open indented line.
const char* const Formeln2 =
    "\r\n        Stoff(1) = H2O      ;M/ (kg/kmol) =  18"
    "\r\n        Stoff(2) = CH3CH2OH ;M/ (kg/kmol) =  46.06844"
    "\r\n        ";

// Mode 2 fractions: 0.5/18 against 0.5/46.06844 mol gives .7190505. Every cell is 13 characters
// wide, and mode 4 repeats the 44.44445 g of the calculation cases.
INSTANTIATE_TEST_SUITE_P(
    Modi, ErsteBerechnung,
    ::testing::Values(
        ErsteTabelle{"Modus2Anteile", 2, false, "0.5", "", Formeln2 + zeilen({"",
                     "        --------------------------------------------",
                     "                        |Stoff(1)     |Stoff(2)     ",
                     "        --------------------------------------------",
                     "        Massenanteil    | .5          | .5          ",
                     "        Stoffm.-anteil  | .7190505    | .2809496    ",
                     "        --------------------------------------------",
                     "        "})},
        ErsteTabelle{"Modus3Prozent", 3, true, "9", "23", Formeln2 + zeilen({"",
                     "        --------------------------------------------",
                     "                        |Stoff(1)     |Stoff(2)     ",
                     "        --------------------------------------------",
                     "        Einwaagen m/g   | 9           | 23          ",
                     "        Massenanteil (%)| 28.125      | 71.875      ",
                     "        Stoffmenge (%)  | 50.03717    | 49.96283    ",
                     "        --------------------------------------------",
                     "        "})},
        // The recipe header starts on the line the formula lines left open.
        ErsteTabelle{"Modus4Prozent", 4, true, "50", "", Formeln2 + zeilen({
                     "Probe-Volumen V /cm^3 = 100",
                     "        --------------------------------------------------------------------------",
                     "                 | Massenanteil|  Molanteil  | rho /kg/m^3 |   m /g      |  V /cm^3    ",
                     "        --------------------------------------------------------------------------",
                     "        Stoff(1) | 50          | 71.90504    | 1000        | 44.44445    | 44.44445    ",
                     "        Stoff(2) | 50          | 28.09496    | 800         | 44.44445    | 55.55555    ",
                     "        --------------------------------------------------------------------------",
                     "        "})},
        ErsteTabelle{"Modus5Anteile", 5, false, "0.5", "", Formeln2 + zeilen({
                     "Probe-Volumen V /cm^3 = 100",
                     "        --------------------------------------------------------------------------",
                     "                 | Massenanteil|  Molanteil  | rho /kg/m^3 |   m /g      |  V /cm^3    ",
                     "        --------------------------------------------------------------------------",
                     "        Stoff(1) | 28.09496    | 50          | 1000        | 23.81408    | 23.81408    ",
                     "        Stoff(2) | 71.90504    | 50          | 800         | 60.94874    | 76.18592    ",
                     "        --------------------------------------------------------------------------",
                     "        "})}),
    [](const auto& info) { return std::string(info.param.name); });

// Only rows follow a density change, while a volume change brings back the volume line and header.
// Densities of 1000 split 100 cm^3 into 50 g each, and 50 cm^3 into 25 g.
TEST(SchreibProt, RezepturDichteOhneKopfVolumenMitKopf) {
    Sitzung z(4, {{"H2O", "18"}, {"C2H5OH", "46"}});
    z.maske.tippen(Feld::Dichte, 1, "1000");
    z.maske.tippen(Feld::Dichte, 2, "800");
    z.maske.tippen(Feld::Vorgabe, 1, "50");
    z.berechne();
    z.maske.tippen(Feld::Dichte, 2, "1000");
    EXPECT_EQ(z.berechne(), zeilen({"Stoff(1) | 50          | 71.875      | 1000        | 50          | 50          ",
                                    "        Stoff(2) | 50          | 28.125      | 1000        | 50          | 50          ",
                                    "        --------------------------------------------------------------------------",
                                    "        "}));
    z.maske.tippen(Feld::Volumen, 0, "50");
    EXPECT_EQ(z.berechne(), zeilen({"Probe-Volumen V /cm^3 = 50",
                                    "        --------------------------------------------------------------------------",
                                    "                 | Massenanteil|  Molanteil  | rho /kg/m^3 |   m /g      |  V /cm^3    ",
                                    "        --------------------------------------------------------------------------",
                                    "        Stoff(1) | 50          | 71.875      | 1000        | 25          | 25          ",
                                    "        Stoff(2) | 50          | 28.125      | 1000        | 25          | 25          ",
                                    "        --------------------------------------------------------------------------",
                                    "        "}));
}

// Each line is an 8-blank indent, a 16-character label and six cells of a bar plus 13 characters:
// 8 + 16 + 84 = 108. 12345678 g fits a cell as 1.234568E+07.
TEST(SchreibProt, SechsKomponentenZeilenSind108Zeichen) {
    Sitzung z(3, {{"H2O", "18"}, {"C2H5OH", "46"}, {"NaCl", "58.44"}, {"C6H12O6", "180.16"}, {"KMnO4", "158.03"},
                  {"CaCO3", "100.09"}},
              false);
    const char* massen[] = {"", "1", "2", "3", "4", "5", "12345678"};
    for (int16_t i = 1; i <= 6; ++i) z.maske.tippen(Feld::Vorgabe, i, massen[i]);
    const std::string block = z.berechne();
    EXPECT_EQ(block, zeilen({"",
        "        Stoff(1) = H2O     ;M/ (kg/kmol) =  18",
        "        Stoff(2) = C2H5OH  ;M/ (kg/kmol) =  46",
        "        Stoff(3) = NaCl    ;M/ (kg/kmol) =  58.44",
        "        Stoff(4) = C6H12O6 ;M/ (kg/kmol) =  180.16",
        "        Stoff(5) = KMnO4   ;M/ (kg/kmol) =  158.03",
        "        Stoff(6) = CaCO3   ;M/ (kg/kmol) =  100.09",
        "        ",
        "        ----------------------------------------------------------------------------------------------------",
        "                        |Stoff(1)     |Stoff(2)     |Stoff(3)     |Stoff(4)     |Stoff(5)     |Stoff(6)     ",
        "        ----------------------------------------------------------------------------------------------------",
        "        Einwaagen m/g   | 1           | 2           | 3           | 4           | 5           | 1.234568E+07",
        "        Massenanteil    | 8.099991E-08| 1.619998E-07| 2.429997E-07| 3.239996E-07| 4.049996E-07| .9999988    ",
        "        Stoffm.-anteil  | 4.504043E-07| 3.524903E-07| 4.161847E-07| 1.800017E-07| 2.565107E-07| .9999983    ",
        "        ----------------------------------------------------------------------------------------------------",
        "        "}));
    // Only the rule lines start with the indent followed by a dash. Each one is measured from
    // after its CR LF to the next CR LF.
    for (std::size_t p = block.find("\r\n        -"); p != std::string::npos; p = block.find("\r\n        -", p + 1))
        EXPECT_EQ(block.find("\r\n", p + 2) - (p + 2), 108u);
}

TEST(SchreibProt, WechselDesModusSchreibtTitelFormelnUndKopf) {
    Sitzung z(1, {{"H2O", "18"}, {"C2H5OH", "46"}});
    z.maske.tippen(Feld::Vorgabe, 1, "50");
    z.berechne();
    // Choosing mode 2 reloads the window; the state and the protocol stay.
    z.s.KonzModus = 2;
    // A new mask over the same state stands for the reloaded window, while the protocol keeps its
    // text.
    TextMaske neu(z.s);
    neu.Form_Load();
    protocol::SchreibProtModus(z.prot, mixture::modus(2).protokollTitel);
    // The title line is 8 blanks, the 51-character title and CR LF, which makes 61 characters, so
    // the compared text starts at the title.
    const std::size_t titel = z.prot.ProtText.size() - 61;
    neu.tippen(Feld::Vorgabe, 1, "50");
    ASSERT_TRUE(neu.cmdCalc_Click(z.prot));
    EXPECT_EQ(z.prot.ProtText.substr(titel),
              zeilen({"        Umrechnung von Massenanteilen in Stoffmengenanteile",
                      "",
                      "        Stoff(1) = H2O    ;M/ (kg/kmol) =  18",
                      "        Stoff(2) = C2H5OH ;M/ (kg/kmol) =  46",
                      "        ",
                      "        --------------------------------------------",
                      "                        |Stoff(1)     |Stoff(2)     ",
                      "        --------------------------------------------",
                      "        Massenanteil (%)| 50          | 50          ",
                      "        Stoffmenge (%)  | 71.875      | 28.125      ",
                      "        --------------------------------------------",
                      "        "}));
}

TEST(SchreibProt, LeeresProtokollBeginntMitZeilenumbruch) {
    Sitzung z(1, {{"H2O", "18"}, {"C2H5OH", "46"}});
    z.prot.ProtText.clear();  // the user deleted everything in the protocol sheet
    z.maske.tippen(Feld::Vorgabe, 1, "50");
    z.berechne();
    // Even with an empty protocol, the appended block starts with CR LF before its first formula
    // line.
    EXPECT_EQ(z.prot.ProtText.rfind("\r\n        Stoff(1) = H2O", 0), 0u);
}

struct ZellenFall {
    const char* text;
    const char* zelle;
};
void PrintTo(const ZellenFall& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class Zellen : public ::testing::TestWithParam<ZellenFall> {};

// Zelle pads or cuts text to 13 characters. Umlauts and ß count as one character each, so the
// 14-character text loses only its last ü.
TEST_P(Zellen, DreizehnZeichen) { EXPECT_EQ(protocol::Zelle(GetParam().text), GetParam().zelle); }

// Exponent forms are exactly 13 characters, a blank or minus sign included, so they fill a cell
// with no padding.
INSTANTIATE_TEST_SUITE_P(Texte, Zellen, ::testing::Values(
    ZellenFall{"", "             "}, ZellenFall{" 50", " 50          "},
    ZellenFall{" 1.234568E+07", " 1.234568E+07"}, ZellenFall{"-1.234568E+07", "-1.234568E+07"},
    ZellenFall{"12345678901234567", "1234567890123"},
    ZellenFall{" Überlauf", " Überlauf    "}, ZellenFall{"ÄÖÜäöüßÄÖÜäöüß", "ÄÖÜäöüßÄÖÜäöü"}));

}  // namespace

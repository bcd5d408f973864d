// The extended formula reader: each construct, nesting, exact sums, each refusal with its
// position, the limits, and agreement with the windows' reading on a large random set.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/atome.h"
#include "core/festkomma.h"
#include "core/formelleser.h"
#include "core/molmasse.h"
#include "core/zahltext.h"
#include "molcalc/molmassenergebnis.h"

using namespace tarvik::core;

namespace {

// The text molmasse --erweitert prints for `formel`.
std::string erweitert(std::string_view formel) {
    FormelLeser leser;
    if (!leser.lies(formel)) return std::string(UnzulaessigeEingabe);
    std::string text;
    // The exact mass is written with a leading blank and rounded once to 7 significant digits, for
    // example " 74.09268" for Ca(OH)2.
    appendFestkommaText(text, leser.molmasse());
    return text;
}

// The text the window shows for `formel`.
std::string fenster(std::string formel) { return tarvik::molcalc::ergebnisText(tarvik::molcalc::molmasseBerechnen(formel)); }

// One construct of the extended syntax, paired with a flat spelling of the same atoms. The name
// labels the test instance.
struct GleichCase {
    const char* name;
    const char* formel;
    const char* ausgeschrieben;  // the same atoms written flat, in the same order, as the window reads them
};
// Lets gtest print only the case name, not the raw bytes, when an instance fails or is listed.
void PrintTo(const GleichCase& c, std::ostream* os) { *os << c.name; }

class Konstrukte : public ::testing::TestWithParam<GleichCase> {};

// A group counts as its atoms written out with multiplied counts, so its molar mass is that
// of the written-out formula, which the window accepts too.
TEST_P(Konstrukte, GleichDerAusgeschriebenenFormel) {
    const GleichCase& c = GetParam();
    // The flat spelling must pass the window's reading first, so every case ties an extended
    // construct to a formula both readings accept.
    ASSERT_NE(fenster(c.ausgeschrieben), UnzulaessigeEingabe) << c.ausgeschrieben;
    FormelLeser leser;
    FormelLeser flach;
    ASSERT_TRUE(leser.lies(c.formel));
    ASSERT_TRUE(flach.lies(c.ausgeschrieben));
    // Exact fixed-point values are compared without tolerance. Addition is exact, so the order of
    // terms cannot matter: Ca(OH)2 and CaO2H2 both give 40.078 + 2·15.9994 + 2·1.00794.
    EXPECT_TRUE(leser.molmasse().wert == flach.molmasse().wert);
}

// A leading factor multiplies its whole part: 2H2O gives H4O2. A factor or count of zero drops its
// atoms entirely. LargeCount multiplies 999999999 by 1000 to give 999999999000 atoms, still under
// the count limit.
INSTANTIATE_TEST_SUITE_P(Formeln, Konstrukte, ::testing::Values(
    GleichCase{"Flat", "C2H6O", "C2H6O"},
    GleichCase{"Hyphens", "CH3-CH2-OH", "CH3CH2OH"},
    GleichCase{"Blanks", " Ca ( O H ) 2 ", "CaO2H2"},
    GleichCase{"Round", "Ca(OH)2", "CaO2H2"},
    GleichCase{"Square", "K4[Fe(CN)6]", "K4FeC6N6"},
    GleichCase{"Curly", "{[(H)2]3}4", "H24"},
    GleichCase{"Complex", "[Cu(NH3)4]SO4", "CuN4H12SO4"},
    GleichCase{"GroupWithoutCount", "(NH4)(NO3)", "NH4NO3"},
    GleichCase{"MiddleDot", "CuSO4·5H2O", "CuSO4H10O5"},
    GleichCase{"Bullet", "CuSO4•5H2O", "CuSO4H10O5"},
    GleichCase{"Star", "Na2CO3*10H2O", "Na2CO3H20O10"},
    GleichCase{"Point", "CaCl2.2H2O", "CaCl2H4O2"},
    GleichCase{"SpacedHydrate", "CuSO4 · 5 H2O", "CuSO4H10O5"},
    GleichCase{"ThreeParts", "KAl(SO4)2·12H2O·H2O", "KAlS2O8H24O12H2O"},
    GleichCase{"GroupInPart", "CaSO4·(H2O)2", "CaSO4H4O2"},
    GleichCase{"FactorFirst", "2H2O", "H4O2"},
    GleichCase{"FactorZero", "CuSO4·0H2O", "CuSO4"},
    GleichCase{"CountZero", "(H2O)0C", "C"},
    GleichCase{"LeadingZeros", "H002O", "H2O"},
    GleichCase{"Deuterium", "D2O", "D2O"},
    GleichCase{"Symbols2016", "OgNhTs", "UuoUutTs"},
    GleichCase{"LargeCount", "(H999999999)1000", "H999999999000"}));

// The exact sum over the table, rounded once to 7 digits, half away from zero.
struct SummenCase {
    const char* formel;
    const char* text;
};
// Quotes the formula so that leading or trailing blanks stay visible in a failure message.
void PrintTo(const SummenCase& c, std::ostream* os) { *os << '"' << c.formel << '"'; }

class Summen : public ::testing::TestWithParam<SummenCase> {};

TEST_P(Summen, ExactlyAsTheTableAddsUp) { EXPECT_EQ(erweitert(GetParam().formel), GetParam().text); }

// Decimal factors scale a whole part. For CaSO4·0.5H2O, H2O is 2·1.00794 + 15.9994 = 18.01528, and
// half of that is 9.00764; added to CaSO4 this gives 145.14824, which rounds to 145.1482.
INSTANTIATE_TEST_SUITE_P(Formeln, Summen, ::testing::Values(
    SummenCase{"Ca(OH)2", " 74.09268"},           // 40.078 + 2 * 15.9994 + 2 * 1.00794; 32 bits give 74.09267
    SummenCase{"C6H12O6", " 180.1559"},           // 180.15588
    SummenCase{"KAl(SO4)2·12H2O", " 474.3884"},   // 474.3883986
    SummenCase{"C125", " 1501.338"},              // 1501.3375 exactly: the tie goes away from zero
    SummenCase{"D2O", " 20.0276"},                // deuterium 2.014101778, not the 2.0158 of H2
    SummenCase{"T2O", " 22.0315"},                  // tritium 3.016049278
    SummenCase{"Og", " 294"}, SummenCase{"Uuo", " 294"}, SummenCase{"Ts", " 294"}, SummenCase{"Nh", " 284"},
    SummenCase{"CaSO4·0.5H2O", " 145.1482"},      // 145.14824
    SummenCase{"CaSO4*1,5H2O", " 163.1635"},      // a decimal comma: 163.16352
    SummenCase{"CaSO4•0.25H2O", " 140.6444"},     // 140.64442
    SummenCase{"CuSO4·5H2O", " 249.685"}));

TEST(FormelLeser, ThreeLetterSymbolsAreReadWhole) {
    // The window reads the table's placeholder names whole too, and the symbols of 2016.
    EXPECT_EQ(fenster("Uuo"), " 294");
    EXPECT_EQ(fenster("Og"), " 294");
    // Uuo2Uut reads as 2·294 + 284 = 872. The placeholder names are taken as whole symbols, never
    // split.
    EXPECT_EQ(erweitert("Uuo2Uut"), " 872");
    // "Uu" is no symbol, and a small u is not read as a separate element, so the whole formula is
    // refused.
    EXPECT_EQ(erweitert("Uu"), UnzulaessigeEingabe);
}

TEST(FormelLeser, VorkommenInWrittenOrderWithMultipliedCounts) {
    FormelLeser leser;
    // The leading 2 multiplies only the first part, up to the first middle dot. Each later part
    // carries its own factor.
    ASSERT_TRUE(leser.lies("2Ca(OH)2·3H2O·0.5H2O"));
    std::vector<std::string> seen;
    // Each written element yields one entry. Repeated elements are not merged, and the entries
    // keep the order of the text.
    for (const Vorkommen& v : leser.vorkommen()) {
        std::string t(elementSymbol(v.atom));
        // Counts are held in thousandths, so 2000 prints as "2" and 500 as "0.5".
        appendTausendstel(t, v.tausendstel);
        seen.push_back(t);
    }
    // Traced: Ca is 1·2, O is 1·2·2 = 4, and H is 4 from (OH)2. Then 3H2O gives H6 and O3, and
    // 0.5H2O gives H1 and O0.5.
    EXPECT_EQ(seen, (std::vector<std::string>{"Ca2", "O4", "H4", "H6", "O3", "H1", "O0.5"}));
}

struct FehlerCase {
    const char* name;
    // This is a std::string rather than a C string, so it can hold the generated nesting strings
    // and inputs with stray bytes.
    std::string formel;
    Lesefehler art;
    // The position appears as a 1-based character number in which a multibyte UTF-8 sequence
    // counts as one character.
    const char* text;  // lesefehlerText with the raw piece as quote
};
void PrintTo(const FehlerCase& c, std::ostream* os) { *os << c.name; }

class Fehler : public ::testing::TestWithParam<FehlerCase> {};

TEST_P(Fehler, SaysWhyAndWhere) {
    const FehlerCase& c = GetParam();
    FormelLeser leser;
    EXPECT_FALSE(leser.lies(c.formel));
    const FormelFehler& f = leser.fehler();
    EXPECT_EQ(f.art, c.art);
    // This is checked before substr, because substr throws when the start lies past the end. The
    // ASSERT stops the case instead.
    ASSERT_LE(f.position + f.laenge, c.formel.size());
    EXPECT_EQ(lesefehlerText(f, c.formel, c.formel.substr(f.position, f.laenge)), c.text);
    // A refused formula leaves no partial result: the mass is zero and the occurrence list is
    // empty.
    EXPECT_TRUE(leser.molmasse().wert == 0);
    EXPECT_TRUE(leser.vorkommen().empty());
}

const std::string tief64 = std::string(64, '(') + "H" + std::string(64, ')');
const std::string tief65 = std::string(65, '(') + "H" + std::string(65, ')');

// In UnknownAfterMiddleDot, Xy starts at byte offset 8 but is reported as Zeichen 8, because the
// two-byte middle dot counts as one character. AtomsByGroup multiplies 999999999 by 999999999,
// about 10^18 atoms, far past the limit of 10^15, and the refusal points at the closing count.
INSTANTIATE_TEST_SUITE_P(Formeln, Fehler, ::testing::Values(
    FehlerCase{"Unknown", "Xy2", Lesefehler::UnbekanntesElement, "Zeichen 1: unbekanntes Element \"Xy\""},
    FehlerCase{"UnknownAfterMiddleDot", "CuSO4·5Xy", Lesefehler::UnbekanntesElement,
               "Zeichen 8: unbekanntes Element \"Xy\""},
    FehlerCase{"UnknownLong", "Uuoo", Lesefehler::UnbekanntesElement, "Zeichen 1: unbekanntes Element \"Uuoo\""},
    FehlerCase{"CapitalsAreTwoSymbols", "CL", Lesefehler::UnbekanntesElement, "Zeichen 2: unbekanntes Element \"L\""},
    FehlerCase{"NotClosed", "Ca(OH", Lesefehler::KlammerNichtGeschlossen, "Zeichen 3: Klammer \"(\" nicht geschlossen"},
    FehlerCase{"InnermostNotClosed", "[Cu(NH3", Lesefehler::KlammerNichtGeschlossen,
               "Zeichen 4: Klammer \"(\" nicht geschlossen"},
    FehlerCase{"NotOpened", "Ca(OH)2)", Lesefehler::KlammerOhneOeffnung,
               "Zeichen 8: Klammer \")\" ohne öffnende Klammer"},
    FehlerCase{"WrongKind", "[Cu(NH3]4", Lesefehler::KlammerFalscheArt,
               "Zeichen 8: Klammer \"]\" passt nicht zu \"(\" in Zeichen 4"},
    FehlerCase{"EmptyGroup", "H2( )", Lesefehler::LeereKlammer, "Zeichen 3: Klammer \"(\" ohne Inhalt"},
    FehlerCase{"SmallAtStart", "c2h6o", Lesefehler::Kleinbuchstabe,
               "Zeichen 1: Kleinbuchstabe \"c\" ohne Großbuchstaben davor"},
    FehlerCase{"SmallAfterCount", "C2h", Lesefehler::Kleinbuchstabe,
               "Zeichen 3: Kleinbuchstabe \"h\" ohne Großbuchstaben davor"},
    FehlerCase{"SmallAfterBlank", "H e", Lesefehler::Kleinbuchstabe,
               "Zeichen 3: Kleinbuchstabe \"e\" ohne Großbuchstaben davor"},
    FehlerCase{"LetterAsGroupCount", "(C2H4)n", Lesefehler::ZahlErwartet, "Zeichen 7: Zahl erwartet, nicht \"n\""},
    FehlerCase{"LetterAsFactor", "CuSO4·xH2O", Lesefehler::ZahlErwartet, "Zeichen 7: Zahl erwartet, nicht \"x\""},
    FehlerCase{"Plus", "H2O+", Lesefehler::UnerwartetesZeichen, "Zeichen 4: unerwartetes Zeichen \"+\""},
    FehlerCase{"Tab", "H2\tO", Lesefehler::UnerwartetesZeichen, "Zeichen 3: unerwartetes Zeichen \"\t\""},
    FehlerCase{"Umlaut", "Hä", Lesefehler::UnerwartetesZeichen, "Zeichen 2: unerwartetes Zeichen \"ä\""},
    FehlerCase{"StrayByte", "H\xFF", Lesefehler::UnerwartetesZeichen, "Zeichen 2: unerwartetes Zeichen \"\xFF\""},
    FehlerCase{"Equals", "C2H6O=46", Lesefehler::UnerwartetesZeichen, "Zeichen 6: unerwartetes Zeichen \"=\""},
    FehlerCase{"CountAfterCount", "C1 2", Lesefehler::ZahlOhneBezug,
               "Zeichen 4: Zahl \"2\" ohne Element oder Klammer davor"},
    FehlerCase{"CountAfterBracket", "(2H)", Lesefehler::ZahlOhneBezug,
               "Zeichen 2: Zahl \"2\" ohne Element oder Klammer davor"},
    FehlerCase{"TwoFactors", "CuSO4·5 5H2O", Lesefehler::ZahlOhneBezug,
               "Zeichen 9: Zahl \"5\" ohne Element oder Klammer davor"},
    FehlerCase{"CountTooLarge", "H1000000000000001", Lesefehler::ZahlZuGross,
               "Zeichen 2: Zahl \"1000000000000001\" zu groß (höchstens 1000000000000000)"},
    FehlerCase{"FactorTooLarge", "000000000000000000099999999999999999H", Lesefehler::ZahlZuGross,
               "Zeichen 1: Zahl \"000000000000000000099999999999999999\" zu groß (höchstens 1000000000000000)"},
    FehlerCase{"AtomsByGroup", "(H999999999)999999999", Lesefehler::ZuVieleAtome,
               "Zeichen 13: mehr als 1000000000000000 Atome"},
    FehlerCase{"AtomsByCount", "H1000000000000000H", Lesefehler::ZuVieleAtome,
               "Zeichen 18: mehr als 1000000000000000 Atome"},
    FehlerCase{"AtomsBySum", "((H1000000)1000000)1000H", Lesefehler::ZuVieleAtome,
               "Zeichen 24: mehr als 1000000000000000 Atome"},
    FehlerCase{"AtomsByFactor", "2(H999999999)999999", Lesefehler::ZuVieleAtome,
               "Zeichen 14: mehr als 1000000000000000 Atome"},
    FehlerCase{"TooDeep", tief65, Lesefehler::ZuTief, "Zeichen 65: Klammer \"(\" zu tief (höchstens 64 ineinander)"},
    FehlerCase{"SeparatorInGroup", "(CuSO4·5H2O)", Lesefehler::TrennerInKlammer,
               "Zeichen 7: Trennzeichen \"·\" innerhalb der Klammer \"(\" in Zeichen 1"},
    FehlerCase{"PartMissingFirst", "·H2O", Lesefehler::TeilFehlt, "Zeichen 1: Element oder Klammer vor \"·\" erwartet"},
    FehlerCase{"PartMissingBetween", "H2O**H2O", Lesefehler::TeilFehlt,
               "Zeichen 5: Element oder Klammer vor \"*\" erwartet"},
    FehlerCase{"PartOnlyFactor", "5.H2O", Lesefehler::TeilFehlt, "Zeichen 2: Element oder Klammer vor \".\" erwartet"},
    FehlerCase{"PartMissingAtEnd", "H2O· ", Lesefehler::TeilFehlt,
               "Zeichen 6: Element oder Klammer erwartet, die Formel endet"},
    FehlerCase{"OnlyFactor", "5", Lesefehler::TeilFehlt, "Zeichen 2: Element oder Klammer erwartet, die Formel endet"},
    FehlerCase{"TooLong", std::string(MaxFormelLaenge + 1, 'H'), Lesefehler::ZuLang,
               "Formel länger als 1048576 Bytes"},
    FehlerCase{"Empty", "", Lesefehler::Leer, "leere Formel"},
    FehlerCase{"OnlyBlanksAndHyphens", " - -", Lesefehler::Leer, "leere Formel"},
    FehlerCase{"FourDecimals", "CaSO4·0.5555H2O", Lesefehler::ZuVieleNachkommastellen,
               "Zeichen 7: Faktor \"0.5555\" mit mehr als 3 Nachkommastellen"},
    FehlerCase{"DecimalAfterPoint", "CaSO4.0.5H2O", Lesefehler::TeilFehlt,   // "." separates, it is no decimal point there
               "Zeichen 8: Element oder Klammer vor \".\" erwartet"},
    FehlerCase{"DecimalAtStart", "2.5H2O", Lesefehler::TeilFehlt, "Zeichen 2: Element oder Klammer vor \".\" erwartet"},
    FehlerCase{"DecimalCount", "H2,5O", Lesefehler::UnerwartetesZeichen, "Zeichen 3: unerwartetes Zeichen \",\""},
    // A hyphen binds parts, but before a factor it reads as a minus sign: never as +1.
    FehlerCase{"NegativeHydrateFactor", "CaSO4·-1H2O", Lesefehler::NegativerFaktor,
               "Zeichen 7: negativer Faktor \"-1\""},
    FehlerCase{"NegativeFactorWithBlank", "CaSO4* - 0.5H2O", Lesefehler::NegativerFaktor,
               "Zeichen 8: negativer Faktor \"- 0.5\""},
    FehlerCase{"NegativeFirstFactor", "-2H2O", Lesefehler::NegativerFaktor, "Zeichen 1: negativer Faktor \"-2\""}));

TEST(FormelLeser, LimitsAreInclusive) {
    FormelLeser leser;
    // The limits include their bounds: exactly 10^15 atoms pass.
    EXPECT_TRUE(leser.lies("H1000000000000000"));
    // 10^6 · 10^6 · 10^3 = 10^15 atoms. In thousandths that equals MaxTausendstel, so the nested
    // product may reach the limit itself.
    EXPECT_TRUE(leser.lies("((H1000000)1000000)1000"));
    EXPECT_EQ(leser.vorkommen().at(0).tausendstel, MaxTausendstel);
    EXPECT_TRUE(leser.lies("H0·999999999999999.999H·0.001H"));  // 10^18 thousandths
    // One more thousandth of an atom than the line above crosses the total limit, so the formula
    // is refused.
    EXPECT_FALSE(leser.lies("H0·999999999999999.999H·0.002H"));
    EXPECT_TRUE(leser.lies(tief64));
    // A single H under 64 brackets keeps the bare table mass of hydrogen.
    EXPECT_EQ(erweitert(tief64), " 1.00794");
    // Zero counts never pass the limit, however large the enclosing counts are.
    std::string nullen = "H0";
    // 64 groups each multiply by 999999999, a product no integer type holds. A zero count inside
    // must stay zero rather than trip the atom limit.
    for (int i = 0; i < MaxKlammerTiefe; ++i) nullen = "(" + nullen + ")999999999";
    EXPECT_TRUE(leser.lies(nullen));
    EXPECT_TRUE(leser.molmasse().wert == 0);
    // The longest allowed text is accepted, and each H becomes its own occurrence.
    EXPECT_TRUE(leser.lies(std::string(MaxFormelLaenge, 'H')));
    EXPECT_EQ(leser.vorkommen().size(), MaxFormelLaenge);
}

TEST(FormelLeser, ReaderIsReusedAfterRefusals) {
    FormelLeser leser;
    // After a refusal, the same reader must read the next formula fully, and a success resets
    // fehler to Keiner.
    EXPECT_FALSE(leser.lies("Ca(OH"));
    EXPECT_TRUE(leser.lies("Ca(OH)2"));
    EXPECT_EQ(leser.fehler().art, Lesefehler::Keiner);
    EXPECT_FALSE(leser.lies(""));
    EXPECT_TRUE(leser.lies("Ca(OH)2"));
    // A fresh reader gives the same text as the reused one, as a check that nothing from the
    // refusals carried over.
    EXPECT_EQ(erweitert("Ca(OH)2"), " 74.09268");
}

TEST(FormelLeser, CharacterNumbersCountUtf8SequencesOnce) {
    // zeichenNummer maps a byte offset to a 1-based character number. Offset 5 is the first byte
    // of the middle dot, character 6. Offset 7 is the '5', character 7, because the dot took two
    // bytes.
    EXPECT_EQ(zeichenNummer("CuSO4·5Xy", 0), 1u);
    EXPECT_EQ(zeichenNummer("CuSO4·5Xy", 5), 6u);
    EXPECT_EQ(zeichenNummer("CuSO4·5Xy", 7), 7u);
    // The bullet takes three bytes, at offsets 5 to 7, so X at offset 9 is character 8.
    EXPECT_EQ(zeichenNummer("CuSO4•5Xy", 9), 8u);
}

TEST(FormelLeser, HintForTheWindowsReading) {
    EXPECT_FALSE(hatErweiterteZeichen("CH3-CH2-OH"));
    // Hyphens, an umlaut and a lone lead byte \xC2 are not extended syntax. Only brackets, the
    // point, star, middle dot and bullet count as extended, as the loop shows.
    EXPECT_FALSE(hatErweiterteZeichen("Hä\xC2"));
    for (const char* f : {"Ca(OH)2", "K4[Fe(CN)6]", "{H}", "CaCl2.2H2O", "Na2CO3*10H2O", "CuSO4·5H2O", "CuSO4•5H2O"})
        EXPECT_TRUE(hatErweiterteZeichen(f)) << f;
    // The string has a middle dot, a star and a bullet, yet hydratzeichen reports "·". klammern
    // and punkte are set by the brackets and the point.
    const Fensterabweichung a = fensterAbweichung("[Cu(H2O)4]SO4·H2O*.x•");
    EXPECT_TRUE(a.klammern);
    EXPECT_EQ(a.hydratzeichen, "·");
    EXPECT_TRUE(a.punkte);
    const Fensterabweichung b = fensterAbweichung("CH3-CH2-OH");
    EXPECT_FALSE(b.klammern || b.punkte || !b.hydratzeichen.empty());
}

// Formulas of one- and two-letter symbols, counts, blanks and hyphens: accepted or refused as
// the window does, and within the window's 32-bit roundings of the exact sum (each mass,
// count and partial sum is rounded once). Blanks and hyphens go between tokens; counts are any
// decimal integer up to the count limit, with leading zeros now and then.
TEST(FormelLeser, AgreesWithTheWindowOnRandomFormulas) {
    std::vector<std::string> symbole;
    for (int i = AtomeUntergrenze; i <= AtomeObergrenze; ++i) {
        const std::string_view s = elementSymbol(static_cast<std::int16_t>(i));
        // This keeps only symbols of one or two letters that start with a capital, which drops the
        // three-letter placeholder names.
        if (!s.empty() && s.size() <= 2 && s[0] >= 'A' && s[0] <= 'Z') symbole.emplace_back(s);
    }
    ASSERT_EQ(symbole.size(), 120u);
    // A fixed seed makes the 200000 formulas the same on every run, so a failure can be
    // reproduced.
    std::mt19937 rng(13);
    const auto zufall = [&](unsigned n) { return static_cast<unsigned>(rng() % n); };
    // The empty string fills 4 of the 9 slots, so tokens are joined directly a little under half
    // the time.
    const char* const zwischen[] = {"", "", "", "", " ", "-", "  ", " - ", "--"};
    FormelLeser leser;
    int andereLetzteStelle = 0;
    for (int fall = 0; fall < 200000; ++fall) {
        std::string f = symbole[zufall(static_cast<unsigned>(symbole.size()))];
        const unsigned gruppen = zufall(12);
        for (unsigned g = 0; g < gruppen; ++g) {
            f += zwischen[zufall(9)];
            // Each count follows the previous symbol, possibly after blanks or hyphens. Three of
            // eight draws give no count, two give a digit, one gives up to 999, and one gives up
            // to two leading zeros.
            switch (zufall(8)) {
            case 0: case 1: case 2: break;
            case 3: case 4: f += std::to_string(zufall(10)); break;
            case 5: f += std::to_string(zufall(1000)); break;
            case 6: f += std::string(zufall(3), '0') + std::to_string(zufall(100)); break;
            // The largest count is below 2^46, about 7.04·10^13. At most 11 counts give under
            // 7.8·10^14 atoms, so no formula reaches the limit of 10^15.
            default: f += std::to_string(((std::uint64_t{rng()} << 32) | rng()) % (std::uint64_t{1} << zufall(47))); break;
            }
            f += zwischen[zufall(9)];
            f += symbole[zufall(static_cast<unsigned>(symbole.size()))];
        }
        f = zwischen[zufall(9)] + f + zwischen[zufall(9)];
        // The window's function gets its own copy, so f stays as generated for the extended reader
        // and the failure messages.
        std::string formel = f;
        const tarvik::molcalc::Molmassenergebnis w = tarvik::molcalc::molmasseBerechnen(formel);
        ASSERT_TRUE(leser.lies(f)) << '"' << f << '"';
        ASSERT_FALSE(w.fehler) << '"' << f << '"';
        const double exakt = alsDouble(leser.molmasse());
        // With n occurrences, each table mass and count is rounded once, and so is each of the
        // partial sums, giving 2n+1 roundings in all.
        const double schritte = 2.0 * static_cast<double>(leser.vorkommen().size()) + 1.0;
        // Each 32-bit rounding errs by at most 2^-24 relative. Three occurrences allow 7·2^-24,
        // about 4.2·10^-7 of the exact mass.
        ASSERT_LE(std::fabs(exakt - static_cast<double>(w.wert)), schritte * 0x1p-24 * exakt) << '"' << f << '"';
        // This counts the formulas whose shown 7 digits differ even though both readings accept
        // them.
        andereLetzteStelle += erweitert(f) != fenster(f);
    }
    // The 32-bit sums of the window differ from the exact sum in the last shown digit now and
    // then; that is why the extended reading sums exactly.
    EXPECT_GT(andereLetzteStelle, 0);
}

}  // namespace

// The built-in element table and its lookup rule.
#include "core/atome.h"

#include <array>

namespace tarvik::core {

// Stored in index order from -1: D at -1, T at 0, then atomic numbers 1 to 118, so atom(i) reads
// position i + 1. Each symbol is padded to four characters; entry 117 holds the placeholder "--- "
// with an empty mass, which masseText fills from its 2016 record.
const std::array<Atom, AtomeAnzahl> Atome = {{
    {"D   ", "2.014101778"}, {"T   ", "3.016049278"},     {"H   ", "1.00794"},     {"He  ", "4.002602"},
    {"Li  ", "6.941"},       {"Be  ", "9.012182"},    {"B   ", "10.811"},      {"C   ", "12.0107"},
    {"N   ", "14.0067"},     {"O   ", "15.9994"},     {"F   ", "18.9984032"},  {"Ne  ", "20.1797"},
    {"Na  ", "22.98976928"}, {"Mg  ", "24.3050"},     {"Al  ", "26.9815386"},  {"Si  ", "28.0855"},
    {"P   ", "30.973762"},   {"S   ", "32.065"},      {"Cl  ", "35.453"},      {"Ar  ", "39.948"},
    {"K   ", "39.0983"},     {"Ca  ", "40.078"},      {"Sc  ", "44.955912"},   {"Ti  ", "47.867"},
    {"V   ", "50.9415"},     {"Cr  ", "51.9961"},     {"Mn  ", "54.938045"},   {"Fe  ", "55.845"},
    {"Co  ", "58.933195"},   {"Ni  ", "58.6934"},     {"Cu  ", "63.546"},      {"Zn  ", "65.38"},
    {"Ga  ", "69.723"},      {"Ge  ", "72.64"},       {"As  ", "74.92160"},    {"Se  ", "78.96"},
    {"Br  ", "79.904"},      {"Kr  ", "83.798"},      {"Rb  ", "85.4678"},     {"Sr  ", "87.62"},
    {"Y   ", "88.90585"},    {"Zr  ", "91.224"},      {"Nb  ", "92.90638"},    {"Mo  ", "95.96"},
    {"Tc  ", "98"},          {"Ru  ", "101.07"},      {"Rh  ", "102.90550"},   {"Pd  ", "106.42"},
    {"Ag  ", "107.8682"},    {"Cd  ", "112.411"},     {"In  ", "114.818"},     {"Sn  ", "118.710"},
    {"Sb  ", "121.760"},     {"Te  ", "127.60"},      {"I   ", "126.90447"},   {"Xe  ", "131.293"},
    {"Cs  ", "132.9054519"}, {"Ba  ", "137.327"},     {"La  ", "138.90547"},   {"Ce  ", "140.116"},
    {"Pr  ", "140.90765"},   {"Nd  ", "144.242"},     {"Pm  ", "145"},         {"Sm  ", "150.36"},
    {"Eu  ", "151.964"},     {"Gd  ", "157.25"},      {"Tb  ", "158.92535"},   {"Dy  ", "162.500"},
    {"Ho  ", "164.93032"},   {"Er  ", "167.259"},     {"Tm  ", "168.93421"},   {"Yb  ", "173.054"},
    {"Lu  ", "174.9668"},    {"Hf  ", "178.49"},      {"Ta  ", "180.94788"},   {"W   ", "183.84"},
    {"Re  ", "186.207"},     {"Os  ", "190.23"},      {"Ir  ", "192.217"},     {"Pt  ", "195.084"},
    {"Au  ", "196.966569"},  {"Hg  ", "200.59"},      {"Tl  ", "204.3833"},    {"Pb  ", "207.2"},
    {"Bi  ", "208.98040"},   {"Po  ", "209"},         {"At  ", "210"},         {"Rn  ", "222"},
    {"Fr  ", "223"},         {"Ra  ", "226"},         {"Ac  ", "227"},         {"Th  ", "232.03806"},
    {"Pa  ", "231.03588"},   {"U   ", "238.02891"},   {"Np  ", "237"},         {"Pu  ", "244"},
    {"Am  ", "243"},         {"Cm  ", "247"},         {"Bk  ", "247"},         {"Cf  ", "251"},
    {"Es  ", "252"},         {"Fm  ", "257"},         {"Md  ", "258"},         {"No  ", "259"},
    {"Lr  ", "262"},         {"Rf  ", "267"},         {"Db  ", "268"},         {"Sg  ", "271"},
    {"Bh  ", "272"},         {"Hs  ", "270"},         {"Mt  ", "276"},         {"Ds  ", "281"},
    {"Rg  ", "280"},         {"Cn  ", "285"},         {"Uut ", "284"},         {"Uuq ", "289"},
    {"Uup ", "288"},         {"Uuh ", "293"},         {"--- ", ""},            {"Uuo ", "294"},
}};

// Shifts by AtomeUntergrenze, so i = -1 reads position 0 and i = 118 the last; i must stay within
// AtomeUntergrenze..AtomeObergrenze.
const Atom& atom(int i) { return Atome[static_cast<std::size_t>(i - AtomeUntergrenze)]; }

namespace {

// Strips only trailing blanks: "Uuo " gives "Uuo" and "--- " gives "---".
std::string_view ohnePolster(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Every look-up of a symbol, built once from the table: the window's rule by the first two
// characters of the stored symbol (the first entry from -1 upward wins, then the 2016
// symbols), whole symbols of one or two letters through an array, and the few three-letter
// placeholders by a short scan.
struct Symbolverzeichnis {
    // Keyed by the stored symbol's first two characters; KeinAtom where no entry starts that way.
    std::array<int16_t, FensterSchluessel> fenster{};  // by fensterSchluessel
    // Keyed by schluessel: "He" gives 7 * 27 + 5 = 194 and "H" gives 7 * 27 = 189; the largest
    // key, 25 * 27 + 26 = 701, fits the 702 slots.
    std::array<int16_t, 26 * 27> kurz{};       // [capital][0 = none, 1..26 = small letter]
    // Indices of entries whose trimmed symbol is longer than two characters and starts with a
    // capital; only the first langAnzahl are in use.
    std::array<int16_t, AtomeAnzahl> lang{};
    std::size_t langAnzahl = 0;

    // Expects kurzesSymbol(s) to hold; otherwise the key can fall outside kurz.
    static std::size_t schluessel(std::string_view s) {
        return static_cast<std::size_t>(s[0] - 'A') * 27 + (s.size() == 2 ? static_cast<std::size_t>(s[1] - 'a' + 1) : 0);
    }
    static bool kurzesSymbol(std::string_view s) {
        return (s.size() == 1 || s.size() == 2) && s[0] >= 'A' && s[0] <= 'Z' && (s.size() == 1 || (s[1] >= 'a' && s[1] <= 'z'));
    }

    // Each slot keeps the first index written to it and the table is scanned before Symbole2016,
    // so a shared window key goes to the lowest index ("Uut " and "Uuq " both key "Uu", and 113
    // keeps it), and the 2016 symbols fill only the keys that no table entry took.
    Symbolverzeichnis() {
        fenster.fill(KeinAtom);
        kurz.fill(KeinAtom);
        const auto dazu = [&](std::string_view gespeichert, std::string_view ganz, int i) {
            int16_t& f = fenster[fensterSchluessel(gespeichert)];
            if (f == KeinAtom) f = static_cast<int16_t>(i);
            if (kurzesSymbol(ganz)) {
                if (kurz[schluessel(ganz)] == KeinAtom) kurz[schluessel(ganz)] = static_cast<int16_t>(i);
            } else if (!ganz.empty() && ganz[0] >= 'A' && ganz[0] <= 'Z') {
                // A symbol such as "---" goes into neither array, so only the window can find it.
                lang[langAnzahl++] = static_cast<int16_t>(i);
            }
        };
        // The stored symbol keys the window with its padding intact, while the trimmed symbol keys
        // the whole-symbol look-ups.
        for (int i = AtomeUntergrenze; i <= AtomeObergrenze; ++i) dazu(atom(i).Symbol, ohnePolster(atom(i).Symbol), i);
        for (const NeuesSymbol& n : Symbole2016) dazu(n.symbol, n.symbol, n.index);
    }

    int16_t ganzesSymbol(std::string_view s) const {
        if (kurzesSymbol(s)) return kurz[schluessel(s)];
        // Longer symbols must equal the trimmed table text exactly, so "Uuo" gives 118 while "uuo"
        // gives KeinAtom.
        for (std::size_t j = 0; j < langAnzahl; ++j)
            if (ohnePolster(atom(lang[j]).Symbol) == s) return lang[j];
        return KeinAtom;
    }
};

const Symbolverzeichnis& verzeichnis() {
    // Built on the first call only; C++ runs this static's initialization once, even with
    // concurrent callers.
    static const Symbolverzeichnis v;
    return v;
}

}  // namespace

int FuSucheAtom(std::string_view symbol) {
    // Anything longer than two characters is refused here, before the window is read.
    if (symbol.empty() || symbol.size() > 2) return KeinAtom;
    // Bytes of 128 and above are refused so that both characters stay below 128 and the key stays
    // inside the 128 * 128 window.
    if (static_cast<unsigned char>(symbol[0]) >= 128 || (symbol.size() == 2 && static_cast<unsigned char>(symbol[1]) >= 128))
        return KeinAtom;
    // The first entry with the same two characters wins, so "Uu" gives 113 (Uut) and "H" gives 1.
    return verzeichnis().fenster[fensterSchluessel(symbol)];
}

int16_t elementIndex(std::string_view symbol) {
    if (symbol.empty()) return KeinAtom;
    return verzeichnis().ganzesSymbol(symbol);
}

std::string_view elementSymbol(int16_t i) {
    // The 2016 records are checked first, so 118 gives "Og" rather than the table's "Uuo".
    for (const NeuesSymbol& n : Symbole2016)
        if (n.index == i) return n.symbol;
    return ohnePolster(atom(i).Symbol);
}

std::string_view masseText(int16_t i) {
    // The table's own mass wins; only an entry with an empty Masse, such as 117, falls back to its
    // 2016 record and gives "294".
    if (!atom(i).Masse.empty()) return atom(i).Masse;
    for (const NeuesSymbol& n : Symbole2016)
        if (n.index == i) return n.masse;
    // Empty when neither the table nor a 2016 record has a mass for i.
    return {};
}

}  // namespace tarvik::core

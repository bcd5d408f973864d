// The binding _tarvik: the logic's calls for the package tarvik, plain values in and out. A
// refusal comes back as a value (its message, position and piece), and tarvik/__init__.py
// raises the exception, so the exception classes live in one place. Nothing here prints or
// keeps state between calls; the loops over arrays run without the GIL.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "cli/meldungen.h"
#include "core/atome.h"
#include "core/festkomma.h"
#include "core/formelleser.h"
#include "core/molmasse.h"
#include "core/utf8.h"
#include "core/version.h"
#include "core/zahltext.h"
#include "core/zeilen.h"
#include "core/zitat.h"
#include "mixture/mischungslauf.h"
#include "loesung/meldungen.h"
#include "loesung/protokoll.h"
#include "loesung/texte.h"
#include "mixture/mixturestate.h"
#include "molcalc/molmassenergebnis.h"
#include "molcalc/zusammensetzung.h"
#include "protocol/protokoll.h"
#include "units/einheitennamen.h"
#include "units/groessen.h"
#include "units/umrechnung.h"

namespace py = pybind11;
using namespace tarvik;

namespace {

// A refused formula: the message tarvik-rechner prints after its prefix, the 0-based
// character index of the piece and the piece; index and piece are None where the refusal
// names no place.
using Fehler = std::tuple<std::string, std::optional<std::size_t>, py::object>;

// Outside text may hold bytes that are no UTF-8 (a str with lone surrogates); a piece cut from
// it goes back to Python with those bytes escaped rather than failing.
py::str alsStr(std::string_view text) {
    PyObject* o = PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "backslashreplace");
    if (!o) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(o);
}

Fehler lesefehler(const core::FormelFehler& f, std::string_view formel) {
    std::string text = core::lesefehlerMeldung(f, formel);
    if (f.art == core::Lesefehler::ZuLang || f.art == core::Lesefehler::Leer) return {text, std::nullopt, py::none()};
    const std::size_t anfang = std::min(f.position, formel.size());
    return {text, core::zeichenNummer(formel, anfang) - 1, alsStr(formel.substr(anfang, f.laenge))};
}

Fehler ohnePlatz(std::string_view text) { return {std::string(text), std::nullopt, py::none()}; }

// The UTF-8 bytes of a str; lone surrogates are kept as their (invalid) bytes, so the reader
// refuses them with a position instead of the call failing in the encoder. `halter` keeps such
// an encoded copy alive as long as the view is used.
std::string_view utf8(PyObject* s, std::vector<py::object>& halter) {
    Py_ssize_t n = 0;
    if (const char* p = PyUnicode_AsUTF8AndSize(s, &n)) return {p, static_cast<std::size_t>(n)};
    PyErr_Clear();
    PyObject* b = PyUnicode_AsEncodedString(s, "utf-8", "surrogatepass");
    if (!b) throw py::error_already_set();
    halter.push_back(py::reinterpret_steal<py::object>(b));
    return {PyBytes_AS_STRING(b), static_cast<std::size_t>(PyBytes_GET_SIZE(b))};
}

// The molar mass of one formula, extended or the windows' reading; nothing after a refusal.
class Molmassenrechner {
public:
    explicit Molmassenrechner(bool erweitert) : erweitert_(erweitert) {}

    std::optional<double> wert(std::string_view formel) {
        if (erweitert_) {
            if (!leser_.lies(formel)) return std::nullopt;
            return core::alsDouble(leser_.molmasse());
        }
        const molcalc::Molmassenergebnis e = molcalc::molmasseLesen(formel);
        if (e.fehler) return std::nullopt;
        return static_cast<double>(e.wert);
    }

    Fehler fehler(std::string_view formel) const {
        if (erweitert_) return lesefehler(leser_.fehler(), formel);
        return ohnePlatz(core::UnzulaessigeEingabe);
    }

private:
    bool erweitert_;
    core::FormelLeser leser_;
};

std::string eingabe(const py::str& s, std::vector<py::object>& halter) { return std::string(utf8(s.ptr(), halter)); }

std::variant<double, Fehler> molmasse(const py::str& s, bool erweitert) {
    std::vector<py::object> halter;
    const std::string formel = eingabe(s, halter);
    Molmassenrechner r(erweitert);
    if (const auto m = r.wert(formel)) return *m;
    return r.fehler(formel);
}

// One fixed-width string of a numpy array of dtype "U": code points (UCS-4), padded with NUL.
void ucs4NachUtf8(const char32_t* p, std::size_t n, std::string& out) {
    out.clear();
    while (n > 0 && p[n - 1] == 0) --n;
    for (std::size_t i = 0; i < n; ++i) core::appendUtf8(out, p[i]);
}

// The masses of many formulas in one loop without the GIL: NaN for a refused formula, or with
// `ausnahme` the loop stops at the first refusal and gives its index and reason.
struct Massenlauf {
    py::array_t<double> werte;
    std::int64_t fehlerIndex = -1;
    std::optional<Fehler> fehler;
};

// The loop itself, without the GIL: nothing in it touches a Python object.
template <class Formel>
void rechneOhneGil(double* aus, Massenlauf& lauf, std::size_t n, bool erweitert, bool ausnahme, Formel& formel) {
    Molmassenrechner r(erweitert);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view f = formel(i);
        if (const auto m = r.wert(f)) {
            aus[i] = *m;
        } else {
            aus[i] = std::numeric_limits<double>::quiet_NaN();
            if (ausnahme) {
                lauf.fehlerIndex = static_cast<std::int64_t>(i);
                return;
            }
        }
    }
}

template <class Formel>
void rechne(Massenlauf& lauf, std::size_t n, bool erweitert, bool ausnahme, Formel&& formel) {
    double* aus = lauf.werte.mutable_data();
    {
        py::gil_scoped_release ohneGil;
        rechneOhneGil(aus, lauf, n, erweitert, ausnahme, formel);
    }
    // The reason is made with the GIL held: its piece is a Python str.
    if (lauf.fehlerIndex >= 0) {
        const std::string_view f = formel(static_cast<std::size_t>(lauf.fehlerIndex));
        Molmassenrechner r(erweitert);
        r.wert(f);
        lauf.fehler = r.fehler(f);
    }
}

py::tuple molmassen(const py::object& formeln, bool erweitert, bool ausnahme) {
    Massenlauf lauf;
    if (py::isinstance<py::array>(formeln) && py::array(formeln.cast<py::array>()).dtype().kind() == 'U') {
        // numpy's own strings: read in place where the array is contiguous.
        py::array a = py::array::ensure(formeln, py::array::c_style);
        const std::size_t n = static_cast<std::size_t>(a.size());
        const std::size_t breite = static_cast<std::size_t>(a.itemsize()) / sizeof(char32_t);
        const auto* daten = static_cast<const char32_t*>(a.data());
        lauf.werte = py::array_t<double>(std::vector<py::ssize_t>(a.shape(), a.shape() + a.ndim()));
        std::string puffer;
        rechne(lauf, n, erweitert, ausnahme, [&](std::size_t i) {
            ucs4NachUtf8(daten + i * breite, breite, puffer);
            return std::string_view(puffer);
        });
    } else {
        // Any other sequence of str (a list, a tuple, an array of objects): the references are
        // copied into a tuple first, so that no other thread can change or free an item while
        // the loop runs without the GIL.
        py::object seq = py::isinstance<py::array>(formeln) ? formeln.attr("ravel")() : formeln;
        py::tuple t = py::reinterpret_steal<py::tuple>(PySequence_Tuple(seq.ptr()));
        if (!t) throw py::error_already_set();
        const std::size_t n = t.size();
        std::vector<std::string_view> texte(n);
        std::vector<py::object> halter;
        for (std::size_t i = 0; i < n; ++i) {
            PyObject* item = PyTuple_GET_ITEM(t.ptr(), static_cast<Py_ssize_t>(i));
            if (!PyUnicode_Check(item))
                throw py::type_error("formeln[" + std::to_string(i) + "] ist kein str, sondern " +
                                     std::string(Py_TYPE(item)->tp_name) + ".");
            texte[i] = utf8(item, halter);
        }
        std::vector<py::ssize_t> form{static_cast<py::ssize_t>(n)};
        if (py::isinstance<py::array>(formeln)) {
            const py::array a = formeln.cast<py::array>();
            form.assign(a.shape(), a.shape() + a.ndim());
        }
        lauf.werte = py::array_t<double>(form);
        rechne(lauf, n, erweitert, ausnahme, [&](std::size_t i) { return texte[i]; });
    }
    py::object fehler = lauf.fehler ? py::cast(*lauf.fehler) : py::none();
    return py::make_tuple(lauf.werte, lauf.fehlerIndex, fehler);
}

using Teil = std::tuple<std::string, double, double, double>;

std::variant<std::tuple<std::string, std::vector<Teil>>, Fehler> zusammensetzung(const py::str& s) {
    std::vector<py::object> halter;
    const std::string formel = eingabe(s, halter);
    core::FormelLeser leser;
    if (!leser.lies(formel)) return lesefehler(leser.fehler(), formel);
    const auto z = molcalc::zusammensetzung(leser);
    if (!z) return ohnePlatz(molcalc::OhneAtome);
    const double ganzes = core::alsDouble(z->molmasse);
    std::vector<Teil> teile;
    for (const molcalc::Bestandteil& b : z->elemente) {
        const double beitrag = core::alsDouble(b.beitrag);
        teile.emplace_back(std::string(core::elementSymbol(b.atom)),
                           static_cast<double>(b.tausendstel) / static_cast<double>(core::EinsInTausendstel), beitrag,
                           100.0 * beitrag / ganzes);
    }
    return std::make_tuple(z->hill, std::move(teile));
}

using Kandidat = std::tuple<int, int, std::string>;

std::vector<Kandidat> kandidaten(const std::vector<units::EinheitNr>& einheiten) {
    std::vector<Kandidat> out;
    for (const units::EinheitNr& e : einheiten) out.emplace_back(e.q, e.u, std::string(units::EinheitName(e.q, e.u)));
    return out;
}

// The units of one conversion: (q, s, d), or (message, candidates, suggestions).
std::variant<std::tuple<int, int, int>, std::tuple<std::string, std::vector<Kandidat>, std::vector<Kandidat>>>
waehle(const std::string& von, const std::string& nach, int groesse) {
    const units::EinheitenWahl w = units::waehleEinheiten(von, &nach, groesse);
    if (w.fehler == units::NamensFehler::Keiner) return std::make_tuple(int{w.von.q}, int{w.von.u}, int{w.nach.u});
    std::vector<Kandidat> k = kandidaten(w.kandidaten);
    for (const Kandidat& z : kandidaten(w.kandidatenZiel)) k.push_back(z);
    return std::make_tuple(cli::wahlFehlerText(w, core::kurzZitat(von, 40), core::kurzZitat(nach, 40), groesse),
                           std::move(k), kandidaten(w.vorschlaege));
}

// von (float64, C order, not converted) into nach (float64, same size); nach may be von.
void umrechnenFeld(int q, int s, int d, const py::array_t<double, py::array::c_style>& von,
                   py::array_t<double, py::array::c_style>& nach) {
    if (von.size() != nach.size()) throw py::value_error("von und nach sind verschieden groß.");
    const double* ein = von.data();
    double* aus = nach.mutable_data();
    const std::size_t n = static_cast<std::size_t>(von.size());
    py::gil_scoped_release ohneGil;
    units::umrechnenFeld(q, s, d, ein, aus, n);
}

using Einheit = std::tuple<int, int, std::string, std::vector<std::string>>;

std::vector<Einheit> einheiten(int groesse) {
    std::vector<Einheit> out;
    const int erste = groesse ? groesse : 1;
    const int letzte = groesse ? groesse : units::GasConstantQuantity - 1;
    for (int q = erste; q <= letzte; ++q) {
        for (int u = 1; u <= units::unitCount(q); ++u) {
            std::vector<std::string> namen;
            for (const units::Einheitenname& n : units::namenDerEinheit(q, u)) namen.push_back(n.text);
            out.emplace_back(q, u, std::string(units::EinheitName(q, u)), std::move(namen));
        }
    }
    return out;
}

std::vector<std::tuple<int, std::string>> groessen() {
    std::vector<std::tuple<int, std::string>> out;
    for (int q = 1; q <= units::QuantityCount; ++q) out.emplace_back(q, std::string(units::EinheitName(q, 0)));
    return out;
}

std::vector<std::tuple<std::string, double>> gaskonstanten() {
    std::vector<std::tuple<std::string, double>> out;
    const int q = units::GasConstantQuantity;
    for (int u = 1; u <= units::unitCount(q); ++u)
        out.emplace_back(std::string(units::EinheitName(q, u)), units::EinheitFaktor(q, u));
    return out;
}

// Symbol in use, atomic number (1 for deuterium and tritium) and the table's mass (NaN where
// it has none).
std::vector<std::tuple<std::string, int, double>> atome() {
    std::vector<std::tuple<std::string, int, double>> out;
    for (int i = core::AtomeUntergrenze; i <= core::AtomeObergrenze; ++i) {
        const std::string_view text = core::masseText(static_cast<int16_t>(i));
        const std::optional<double> m = text.empty() ? std::nullopt : core::strictNumberValue(text);
        out.emplace_back(std::string(core::elementSymbol(static_cast<int16_t>(i))), i < 1 ? 1 : i,
                         m ? *m : std::numeric_limits<double>::quiet_NaN());
    }
    return out;
}

// A value typed into a field must be one number or empty; the message names it as the
// command line does.
std::optional<std::string> keineZahl(const std::string& text, const std::string& wer) {
    if (text.empty() || core::strictNumberValue(text)) return std::nullopt;
    return cli::keineZahlText(text, wer);
}

// (printed text, messages, calculated, finite), with the fields typed as the window takes them.
std::tuple<std::string, std::vector<std::string>, bool, bool> mischung(
    int modus, bool prozent, const std::string& volumen,
    const std::vector<std::tuple<std::string, std::string, std::string, std::string>>& stoffe) {
    mixture::MischungsEingabe e;
    e.KonzModus = static_cast<int16_t>(modus);
    e.ProzentModus = prozent;
    e.Volumen = volumen;
    for (const auto& [formel, molmasse, dichte, vorgabe] : stoffe) e.Stoffe.push_back({formel, molmasse, dichte, vorgabe});
    mixture::MixtureState state;
    mixture::MischungsErgebnis r;
    {
        py::gil_scoped_release ohneGil;
        r = mixture::mischungRechnen(state, e);
    }
    std::vector<std::string> meldungen;
    for (const platform::Message& m : r.Meldungen) meldungen.push_back(core::mitLf(m.text));
    std::string out = r.Ausgabe;
    if (!out.empty() && out.back() != '\n') out += '\n';
    return {out, meldungen, r.berechnet, r.endlich};
}

// A value below absolute zero: the command line's message, with the value quoted as typed.
std::optional<std::string> unterNullpunkt(int q, int s, double x, const std::string& text) {
    if (!units::unterNullpunkt(q, s, x)) return std::nullopt;
    return units::nullpunktMeldung(s, core::kurzZitat(text));
}

// The index of the first value of an array below absolute zero in unit s, or -1.
std::int64_t ersterUnterNullpunkt(int q, int s, const py::array_t<double, py::array::c_style>& werte) {
    const double* x = werte.data();
    const std::size_t n = static_cast<std::size_t>(werte.size());
    // Only temperatures have an absolute zero: any other quantity skips the pass over the array.
    if (q != units::TemperatureQuantity) return -1;
    py::gil_scoped_release ohneGil;
    for (std::size_t i = 0; i < n; ++i)
        if (units::unterNullpunkt(q, s, x[i])) return static_cast<std::int64_t>(i);
    return -1;
}

// One quantity of a solution: (symbol, value, unit, calculated).
using Posten = std::tuple<std::string, double, std::string, bool>;

Posten posten(const loesung::Posten& p) {
    return {std::string(loesung::feldSymbol(p.feld)), p.wert,
            std::string(loesung::einheit(loesung::artVon(p.feld), p.einheit).text), p.berechnet};
}

// A calculation of the solution calculator from its fields as typed, (symbol, text) each:
// (solved symbol, answers, every quantity, formula, Hill, M or None, answer text, protocol)
// or, refused, (message, symbol of the field).
std::variant<std::tuple<std::string, std::vector<Posten>, std::vector<Posten>, std::string, std::string,
                        std::optional<double>, std::string, std::string>,
             std::tuple<std::string, std::string>>
loesungRechnen(int rechnung, const std::vector<std::tuple<std::string, std::string>>& felder,
               const std::optional<std::string>& einheit) {
    const auto r = static_cast<loesung::Rechnung>(rechnung);
    std::vector<loesung::Text> texte;
    for (const auto& [symbol, text] : felder) {
        for (int f = 0; f <= static_cast<int>(loesung::Feld::VStamm); ++f)
            if (loesung::feldSymbol(static_cast<loesung::Feld>(f)) == symbol) texte.push_back({static_cast<loesung::Feld>(f), text});
    }
    loesung::Ergebnis e;
    {
        py::gil_scoped_release ohneGil;
        e = loesung::rechneTexte(r, texte, einheit ? std::optional<std::string_view>(*einheit) : std::nullopt);
    }
    if (!e.ok()) return std::make_tuple(loesung::meldungText(*e.ablehnung), std::string(loesung::feldSymbol(e.ablehnung->feld)));
    std::vector<Posten> antwort, alle;
    for (const loesung::Feld f : e.antwort) antwort.push_back(posten(*e.posten_(f)));
    for (const loesung::Posten& p : e.posten) alle.push_back(posten(p));
    protocol::ProtocolState prot;
    prot.NeueZeile = std::string(protocol::NeueZeileText);
    loesung::protokolliere(e, prot);
    return std::make_tuple(std::string(loesung::feldSymbol(e.gesucht)), std::move(antwort), std::move(alle), e.formel, e.hill,
                           e.molmasse, loesung::antwortText(e, false, "\n") + "\n", core::mitLf(prot.ProtText));
}

}  // namespace

PYBIND11_MODULE(_tarvik, m) {
    m.doc() = "Die Logik von Tarvik; aufgerufen über das Paket tarvik.";
    m.attr("VERSION") = std::string(core::Version);
    m.attr("MAX_KOMPONENTEN") = static_cast<int>(mixture::MaxKomponenten);
    m.attr("GROESSEN") = static_cast<int>(units::QuantityCount);
    m.attr("GASKONSTANTEN_GROESSE") = static_cast<int>(units::GasConstantQuantity);
    m.def("molmasse", &molmasse);
    m.def("molmassen", &molmassen);
    m.def("zusammensetzung", &zusammensetzung);
    m.def("waehle", &waehle);
    m.def("umgerechnet", &units::umgerechnet);
    m.def("umrechnen_feld", &umrechnenFeld, py::arg("q"), py::arg("s"), py::arg("d"), py::arg("von").noconvert(),
          py::arg("nach").noconvert());
    m.def("einheitenzahl", &units::unitCount);
    m.def("einheiten", &einheiten);
    m.def("groessen", &groessen);
    m.def("gaskonstanten", &gaskonstanten);
    m.def("atome", &atome);
    m.def("keine_zahl", &keineZahl);
    m.def("keine_groesse", [](const std::string& text) { return cli::keineGroesseText(text); });
    m.def("mischung", &mischung);
    m.def("unter_nullpunkt", &unterNullpunkt);
    m.def("erster_unter_nullpunkt", &ersterUnterNullpunkt, py::arg("q"), py::arg("s"), py::arg("werte").noconvert());
    m.def("loesung", &loesungRechnen);
}

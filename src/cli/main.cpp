// tarvik-rechner: the calculations of the desktop program for scripts and batch work.
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/ausgabe.h"
#include "cli/commands.h"
#include "core/datei.h"
#include "core/version.h"

namespace tarvik::cli {

namespace {

// The help of each command, as it stands in the overall help.
constexpr const char* HilfeMolmasse =
    "  molmasse [FORMEL...]   Molmasse in kg/kmol je Formel; ohne FORMEL eine Formel je Zeile\n"
    "                         von der Standardeingabe; liest und rechnet wie das Fenster (ohne\n"
    "                         Klammern, Punkte fallen weg, Summe in 32 Bit)\n"
    "  molmasse --erweitert [FORMEL...]\n"
    "                         dasselbe mit Klammern (), [], {} und Hydraten (CuSO4·5H2O,\n"
    "                         Trenner \"·\", \"•\", \"*\" oder \".\"; nach \"·\", \"•\", \"*\" auch\n"
    "                         CaSO4·0.5H2O); Symbole werden ganz gelesen (auch Nh ... Og); die\n"
    "                         Summe ist exakt, auf 7 Stellen gerundet; der Grund einer Ablehnung\n"
    "                         steht auf der Standardfehlerausgabe\n";
constexpr const char* HilfeZusammensetzung =
    "  zusammensetzung [FORMEL...]\n"
    "                         Elementaranalyse je Formel, erweitert gelesen: Zeile \"Formel\",\n"
    "                         Formel, Hill-Formel, Molmasse; dann je Element in Hill-Ordnung\n"
    "                         Symbol, Atome, Massenbeitrag in kg/kmol, Massenprozent\n"
    "                         (Tabulator dazwischen, Leerzeile zwischen den Formeln)\n";
constexpr const char* HilfeAtomtabelle =
    "  atomtabelle            die Atomtabelle (Molmassen der Atome in kg/kmol, IUPAC 2007)\n";
constexpr const char* HilfeGroessen =
    "  groessen               die Größen der Einheitenumrechnung: Nummer und Name je Zeile\n";
constexpr const char* HilfeEinheiten =
    "  einheiten Q            die Einheiten der Größe Q: Nummer, Name und die Namen, unter\n"
    "                         denen umrechnen sie annimmt, je Zeile\n"
    "  einheiten --suche WORT\n"
    "                         die Einheiten aller Größen, deren Namen WORT enthalten (ohne\n"
    "                         Groß-/Kleinschreibung): Größe, Nummer, Name und Namen je Zeile\n"
    "  einheiten --namen      alle Einheitennamen, einer je Zeile\n";
constexpr const char* HilfeUmrechnen =
    "  umrechnen Q S WERT     WERT in Einheit S der Größe Q in jede andere Einheit umrechnen:\n"
    "                         Nummer, Ergebnis und Einheit je Zeile; für Q = 34 die\n"
    "                         Vergleichstabelle der molaren Gaskonstanten\n"
    "  umrechnen [--groesse Q] \"WERT EINHEIT\" [ZIELEINHEIT]\n"
    "                         WERT in der Einheit EINHEIT umrechnen: mit ZIELEINHEIT nur das\n"
    "                         Ergebnis in ihr, sonst in jede andere Einheit wie oben.\n"
    "                         Beispiele: \"1,5 km\" m; \"100 °C\" °F; \"2 Zoll\" mm.\n"
    "                         Eine Einheit heißt mit ihrem vollen Namen, ihrem Kurzzeichen\n"
    "                         (\"km\", \"°F\") oder einem Wort aus ihren Klammern (\"Zoll\",\n"
    "                         \"Kelvin\"); erst mit genauer, dann mit beliebiger Groß-/Klein-\n"
    "                         schreibung. Passt ein Name zu mehreren Größen, entscheidet die\n"
    "                         andere Einheit oder --groesse Q; mit --groesse Q darf statt des\n"
    "                         Namens auch die Nummer der Einheit stehen. Größe 34 nimmt keine\n"
    "                         Namen.\n"
    "  umrechnen [--groesse Q] - EINHEIT ZIELEINHEIT\n"
    "                         je Zeile der Standardeingabe einen WERT umrechnen, ein Ergebnis\n"
    "                         je Zeile; eine Zeile ohne Zahl ergibt wie im Fenster das Ergebnis\n"
    "                         für 0, eine Meldung und am Ende den Exit-Status 1\n";
constexpr const char* HilfeMischung =
    "  mischung --modus M [--anteile] [--volumen V] --stoff FORMEL MOLMASSE DICHTE VORGABE\n"
    "                         [--stoff ...]\n"
    "                         Mischung aus 2 bis 6 Komponenten (je ein --stoff), wie im\n"
    "                         Mischungsfenster: M 1 Stoffmengenanteile => Massenanteile,\n"
    "                         2 Massenanteile => Stoffmengenanteile, 3 Einwaage => Anteile,\n"
    "                         4 Massenanteile und Probevolumen => Einwaage-Rezeptur,\n"
    "                         5 Stoffmengenanteile und Probevolumen => Einwaage-Rezeptur.\n"
    "                         Anteile in Prozent, mit --anteile als Bruchteile (0...1);\n"
    "                         DICHTE in kg/m^3; V in cm^3 (Vorgabe 100, Modus 4 und 5);\n"
    "                         MOLMASSE \"-\" berechnet sie aus FORMEL. Die VORGABE der letzten\n"
    "                         Komponente ist außer in Modus 3 der berechnete Rest.\n"
    "  mischung --sitzung DATEI [--molmassen] VORGABE...\n"
    "                         dieselbe Rechnung mit Komponenten, Modus, Prozent-Option und\n"
    "                         Probevolumen aus einer Sitzungsdatei (.TVK); --molmassen berechnet\n"
    "                         die Molmassen zuerst aus den Formeln. VORGABE je Komponente 1..n-1\n"
    "                         (Modus 3: 1..n). Die Datei wird nicht geschrieben.\n";
constexpr const char* HilfeZahlen =
    "Zahlen (WERT, MOLMASSE, DICHTE, VORGABE, V) gelten wie in ein Feld des Fensters getippt:\n"
    "\",\" wird \".\", andere Zeichen als Ziffern, \"E\", \"e\", \"-\" und \".\" fallen weg.\n";
constexpr const char* HilfeStatus =
    "Exit-Status: 0 erledigt, 1 ein Ergebnis wurde verweigert oder ist keine Zahl (\"Überlauf\",\n"
    "\"undefiniert\"), 2 falscher Aufruf, 3 Ein-/Ausgabe fehlgeschlagen.\n";

struct Befehl {
    const char* name;
    int (*run)(const Args&);
    const char* hilfe;
};

constexpr Befehl Befehle[] = {
    {"molmasse", molmasse, HilfeMolmasse},
    {"zusammensetzung", zusammensetzung, HilfeZusammensetzung},
    {"atomtabelle", atomtabelle, HilfeAtomtabelle},
    {"groessen", groessen, HilfeGroessen},
    {"einheiten", einheiten, HilfeEinheiten},
    {"umrechnen", umrechnen, HilfeUmrechnen},
    {"mischung", mischung, HilfeMischung},
};

std::string verwendung() {
    std::string text = "Verwendung: tarvik-rechner BEFEHL [ARGUMENTE]\n\nBefehle:\n";
    for (const Befehl& b : Befehle) text += b.hilfe;
    text += "  BEFEHL --help          die Hilfe zu BEFEHL\n"
            "  --help                 diese Hilfe\n"
            "  --version              die Version\n\n";
    text += HilfeZahlen;
    text += "\n";
    text += HilfeStatus;
    return text;
}

std::string befehlsHilfe(const Befehl& b) {
    std::string text = "Verwendung: tarvik-rechner ";
    text += b.name;
    text += " ...\n\n";
    text += b.hilfe;
    text += "\n";
    text += HilfeZahlen;
    text += "\n";
    text += HilfeStatus;
    return text;
}

bool istHilfe(const std::string& a) { return a == "--help"; }

}  // namespace

int falscherAufruf(const std::string& message) {
    meldung("tarvik-rechner: " + message + "\n\n" + verwendung());
    return 2;
}

void printWithLf(const std::string& text) {
    schreibe(core::mitLf(text));
}

}  // namespace tarvik::cli

int main(int argc, char** argv) {
    using namespace tarvik::cli;
    if (argc < 2) return falscherAufruf("Befehl fehlt.");
    const std::string befehl = argv[1];
    if (befehl == "--help" || befehl == "-h" || befehl == "hilfe") {
        schreibe(verwendung());
        return beende(0);
    }
    if (befehl == "--version") {
        schreibe(std::string("tarvik-rechner ") + tarvik::core::Version + "\n");
        return beende(0);
    }
    const Args args(argv + 2, argv + argc);
    for (const Befehl& b : Befehle) {
        if (befehl != b.name) continue;
        // "--help" is never a formula, unit or value, so it asks for help wherever it stands.
        for (const std::string& a : args) {
            if (istHilfe(a)) {
                schreibe(befehlsHilfe(b));
                return beende(0);
            }
        }
        return beende(b.run(args));
    }
    return falscherAufruf("unbekannter Befehl \"" + kurzZitat(befehl) + "\".");
}

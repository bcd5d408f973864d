// tarvik-rechner: the calculations of the desktop program for scripts and batch work.
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/ausgabe.h"
#include "cli/commands.h"
#include "core/datei.h"

namespace tarvik::cli {

namespace {

constexpr const char* Verwendung =
    "Verwendung: tarvik-rechner BEFEHL [ARGUMENTE]\n"
    "\n"
    "Befehle:\n"
    "  molmasse [FORMEL...]   Molmasse in kg/kmol je Formel; ohne FORMEL eine Formel je Zeile\n"
    "                         von der Standardeingabe\n"
    "  atomtabelle            die Atomtabelle (Molmassen der Atome in kg/kmol, IUPAC 2007)\n"
    "  groessen               die Größen der Einheitenumrechnung: Nummer und Name je Zeile\n"
    "  einheiten Q            die Einheiten der Größe Q: Nummer und Name je Zeile\n"
    "  umrechnen Q S WERT     WERT in Einheit S der Größe Q in jede andere Einheit umrechnen:\n"
    "                         Nummer, Ergebnis und Einheit je Zeile; für Q = 34 die\n"
    "                         Vergleichstabelle der molaren Gaskonstanten\n"
    "  mischung --modus M [--anteile] [--volumen V] --stoff FORMEL MOLMASSE DICHTE VORGABE\n"
    "           [--stoff ...]\n"
    "                         Mischung aus 2 bis 6 Komponenten (je ein --stoff), wie im\n"
    "                         Mischungsfenster: M 1 Stoffmengenanteile => Massenanteile,\n"
    "                         2 Massenanteile => Stoffmengenanteile, 3 Einwaage => Anteile,\n"
    "                         4 Massenanteile und Probevolumen => Einwaage-Rezeptur,\n"
    "                         5 Stoffmengenanteile und Probevolumen => Einwaage-Rezeptur.\n"
    "                         Anteile in Prozent, mit --anteile als Bruchteile (0...1);\n"
    "                         DICHTE in kg/m^3; V in cm^3 (Vorgabe 100, Modus 4 und 5);\n"
    "                         MOLMASSE \"-\" berechnet sie aus FORMEL. Die VORGABE der letzten\n"
    "                         Komponente ist außer in Modus 3 der berechnete Rest.\n"
    "                         Zahlen gelten wie getippt: \",\" wird \".\", andere Zeichen fallen weg.\n"
    "  mischung --sitzung DATEI [--molmassen] VORGABE...\n"
    "                         dieselbe Rechnung mit Komponenten, Modus, Prozent-Option und\n"
    "                         Probevolumen aus einer Sitzungsdatei (.TVK); --molmassen berechnet\n"
    "                         die Molmassen zuerst aus den Formeln. VORGABE je Komponente 1..n-1\n"
    "                         (Modus 3: 1..n). Die Datei wird nicht geschrieben.\n"
    "  --help                 diese Hilfe\n"
    "\n"
    "Exit-Status: 0 erledigt, 1 ein Ergebnis wurde verweigert oder ist keine Zahl (\"Überlauf\",\n"
    "\"undefiniert\"), 2 falscher Aufruf, 3 Ein-/Ausgabe fehlgeschlagen.\n";

struct Befehl {
    const char* name;
    int (*run)(const Args&);
};

constexpr Befehl Befehle[] = {
    {"molmasse", molmasse},
    {"atomtabelle", atomtabelle},
    {"groessen", groessen},
    {"einheiten", einheiten},
    {"umrechnen", umrechnen},
    {"mischung", mischung},
};

}  // namespace

int falscherAufruf(const std::string& message) {
    meldung("tarvik-rechner: " + message + "\n\n" + Verwendung);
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
        schreibe(Verwendung);
        return beende(0);
    }
    const Args args(argv + 2, argv + argc);
    for (const Befehl& b : Befehle)
        if (befehl == b.name) return beende(b.run(args));
    return falscherAufruf("unbekannter Befehl \"" + kurzZitat(befehl) + "\".");
}

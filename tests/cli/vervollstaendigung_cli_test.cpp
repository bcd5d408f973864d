// The completions tarvik-rechner gives bash, asked as the completion script asks: the line up
// to the cursor and bash's word-break characters in, the replies for readline's word out.
// tests/cli/completion_test.py drives the same through a real bash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_cli.h"

namespace {

const std::string Wortgrenzen = " \t\n\"'><=;|&(:";

struct Fall {
    const char* zeile;
    const char* antwort;  // the program's whole answer
};
void PrintTo(const Fall& f, std::ostream* os) { *os << f.zeile; }

class Vervollstaendigung : public ::testing::TestWithParam<Fall> {};

TEST_P(Vervollstaendigung, RepliesForReadlinesWord) {
    const CliResult r = runCli({"--bash-vervollstaendigung", Wortgrenzen, std::string("tarvik-rechner ") + GetParam().zeile});
    EXPECT_EQ(r.out, GetParam().antwort);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Table, Vervollstaendigung, ::testing::Values(
    // Every command and the program's options; every option of a command.
    Fall{"", "namen\n--help\n--version\natomtabelle\neinheiten\ngroessen\nloesung\nmischung\nmolmasse\numrechnen\nzusammensetzung\n"},
    // A sub-command word is offered by its name; after it, only the options of its forms.
    Fall{"loesung ve", "namen\nverduennen\n"},
    Fall{"loesung stamm --", "namen\n--VStamm\n--alle\n--dichte\n--einheit\n--formel\n--help\n"},
    Fall{"loesung verduennen --c1 1 ", "namen\n--V1\n--V2\n--alle\n--c2\n--einheit\n--formel\n--help\n-M\n"},
    Fall{"z", "namen\nzusammensetzung\n"},
    Fall{"molmasse -", "namen\n--erweitert\n--help\n"},
    Fall{"molmasse --erweitert -", "namen\n--help\n"},
    Fall{"einheiten -", "namen\n--help\n--namen\n--suche\n"},
    Fall{"einheiten 3", "namen\n3\n30\n31\n32\n33\n34\n"},
    Fall{"umrechnen -", "namen\n-\n--groesse\n--help\n"},
    Fall{"umrechnen --groesse 3", "namen\n3\n30\n31\n32\n33\n34\n"},
    Fall{"umrechnen 5 ", "namen\n--help\n1\n2\n3\n4\n5\n6\n"},
    Fall{"umrechnen 5 3 ", "namen\n--help\n"},
    Fall{"mischung --s", "namen\n--sitzung\n--stoff\n"},
    Fall{"mischung --modus 1 -", "namen\n--anteile\n--help\n--stoff\n--volumen\n"},
    Fall{"mischung --modus ", "namen\n1\n2\n3\n4\n5\n"},
    Fall{"mischung --sitzung a -", "namen\n--help\n--molmassen\n"},
    Fall{"mischung --sitzung '/tmp/a b", "dateien\n/tmp/a b\n"},
    // --suche completes names and the words in them.
    Fall{"einheiten --suche Zol", "namen\nZoll\n"},
    Fall{"einheiten --suche Femto", "namen\nFemtometer\n"},
    Fall{"einheiten --suche longton", "namen\nlongton\nlongton\\ force\n"},
    // Unit names unquoted, in double and in single quotes; the value before the unit stays.
    Fall{"umrechnen - kg Zen", "namen\nZentner\nZentner\\ UK\n"},
    Fall{"umrechnen '1,5 kmo", "namen\n1,5 kmol\n"},
    Fall{"umrechnen 1,5\\ kmo", "namen\n1,5\\ kmol\n"},
    Fall{"umrechnen \"1 in (in", "namen\n1 in (inch, Zoll)\n"},
    Fall{"umrechnen 1\\ in\\ \\(i", "namen\n1\\ in\\ \\(inch,\\ Zoll\\)\n"},
    Fall{"umrechnen - kg \"oz t (", "namen\noz t ('Troygewicht') (UK)\n"},
    Fall{"umrechnen - kg 'oz t (", "namen\noz t ('\\''Troygewicht'\\'') (UK)\n"},
    // "=" breaks readline's word where it is unquoted: the reply holds the rest from there.
    Fall{"umrechnen - K \xC2\xB0R\\(ankine\\)\\ ", "namen\n\xC2\xB0R\\(ankine\\)\\ \\=\\ \xC2\xB0""F\\(abs\\)\n"},
    Fall{"umrechnen - K \xC2\xB0R\\(ankine\\)\\ =", "namen\n\\ \xC2\xB0""F\\(abs\\)\n"},
    Fall{"umrechnen - K \"\xC2\xB0R(ankine) = ", "namen\n\xC2\xB0R(ankine) = \xC2\xB0""F(abs)\n"},
    // The other unit or --groesse narrows the names to its quantity.
    Fall{"umrechnen - Mikrometer k", "namen\nkm\n"},
    Fall{"umrechnen --groesse 2 - k", "namen\nk\nk\\ \\(Karat,\\ metrisch\\)\nkg\nkilopound\nklb\nklb\\ \\(kilopound\\)\n"},
    Fall{"umrechnen \"1 km\" m", "namen\nm\nmil\nmil\\ \\(US\\)\nmm\nmy\nmy\\ \\(Mikron\\)\nmy-m\nmy-m\\ \\(Mikrometer\\)\n"},
    // Former spellings are found but never offered; unknown commands get nothing.
    Fall{"umrechnen - km sqa", "namen\n"},
    Fall{"gibtsnicht ", "namen\n"},
    Fall{"x", "namen\n"}));

// Assignments before the program are no arguments.
TEST(Vervollstaendigung, AssignmentsBeforeTheProgram) {
    const CliResult r = runCli({"--bash-vervollstaendigung", Wortgrenzen, "LC_ALL=C tarvik-rechner zus"});
    EXPECT_EQ(r.out, "namen\nzusammensetzung\n");
}

}  // namespace

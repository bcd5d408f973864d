// Every unit factor held against its reference, independently of how the table writes it:
// the value of one unit in the base unit of its quantity as the reference prints it. Values
// with "=" are exact definitions (a few binary rounding steps allowed); the others are held to
// half a unit of their last printed digit. Where the table keeps a convention that differs from
// a reference, the row says so.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "units/groessen.h"

using namespace tarvik::units;

namespace {

// One row of the reference table, naming a unit by its quantity number q and unit number u.
struct Referenz {
    int q;
    int u;
    // Read by auswerten. The value is that of one unit u expressed in the base unit of quantity q.
    const char* wert;  // "=" in front: exact; numbers joined by "*" and "/", left to right
    // Only printed in a failure message, to show where the value comes from.
    const char* quelle;
    // Empty for most rows; printed after the source when a check fails.
    const char* abweichung = "";  // where the table's convention differs from a reference
};
// Lets googletest show a failing row as "q/u = value" instead of a dump of its bytes.
void PrintTo(const Referenz& r, std::ostream* os) { *os << r.q << "/" << r.u << " = " << r.wert; }

// Numbers joined by "/" and "*", evaluated left to right; the places of the last number give
// the precision of a printed value.
double auswerten(std::string_view text, double& halbeStelle) {
    // Starts at zero but is replaced by the first number, because op begins as '='.
    double wert = 0.0;
    // The operator that joins the next number to the value so far: '=' only for the first number,
    // then the '*' or '/' read after each number.
    char op = '=';
    const char* p = text.data();
    const char* ende = p + text.size();
    while (p < ende) {
        const char* anfang = p;
        double v = 0.0;
        // Parses one decimal number such as "9.80665" or "1E-6" and stops at the next '*', '/' or
        // the end. A text that does not parse is reported as a failure with the whole row text.
        const auto r = std::from_chars(p, ende, v);
        if (r.ec != std::errc()) ADD_FAILURE() << text;
        p = r.ptr;
        // Half a unit of the last printed digit of this number.
        const std::string_view zahl(anfang, static_cast<std::size_t>(p - anfang));
        // Splits the number into its mantissa and an optional exponent part. Both 'E' and 'e' mark
        // the exponent.
        const std::size_t e = zahl.find_first_of("Ee");
        const std::string_view mantisse = zahl.substr(0, e);
        const std::size_t punkt = mantisse.find('.');
        // Counts the digits after the decimal point in the mantissa, and zero when there is no
        // point. For "1.00207697" that gives 8, and for "7420.439" it gives 3.
        int stellen = punkt == std::string_view::npos ? 0 : static_cast<int>(mantisse.size() - punkt - 1);
        int exponent = 0;
        // The exponent is read after the 'E'. A leading '+' is skipped first, because from_chars
        // for integers does not accept a plus sign. So "E+05" reads 5 and "E-13" reads -13.
        if (e != std::string_view::npos) std::from_chars(zahl.data() + e + 1 + (zahl[e + 1] == '+'), zahl.data() + zahl.size(), exponent);
        // Half of one unit of the last printed digit, which is 0.5 × 10^(exponent − places). For
        // "1.00207697E-13" that is 0.5 × 10^(-13-8) = 5E-22, and for "7420.439" it is 0.5 ×
        // 10^(0-3) = 0.0005. It is overwritten for every number, so only the last number of a row
        // sets it.
        halbeStelle = 0.5 * std::pow(10.0, exponent - stellen);
        // Applied strictly left to right with no precedence. "0.028316846592*101325/3600" is first
        // multiplied and then divided by 3600. "0.5/30" gives 1/60.
        wert = op == '=' ? v : op == '/' ? wert / v : wert * v;
        // The character after a number is taken as the operator for the next one. The loop stops
        // when the text ends directly after a number.
        if (p < ende) op = *p++;
    }
    // For a row such as "=1000/60", with the leading '=' already removed by the caller, this
    // returns 16.666….
    return wert;
}

// q 1..33 but the temperatures; base units first. Sources: SI = SI Brochure 9th ed.,
// 811 = NIST SP 811 (2008) App. B, CODATA 2018, IAU, IUPAC, NBS 475 (1949), and conventions.
constexpr Referenz Referenzen[] = {
    // Length, m
    {1, 1, "=1", "SI"}, {1, 2, "=1000", "SI"}, {1, 3, "=0.01", "SI"}, {1, 4, "=0.001", "SI"},
    {1, 5, "=1E-6", "SI"}, {1, 6, "=1E-6", "811 micron"}, {1, 7, "=1E-9", "SI"}, {1, 8, "=1E-15", "811 fermi"},
    {1, 9, "=1E-10", "811 angstrom"}, {1, 10, "1.00207697E-13", "CODATA 2018 Cu x unit"},
    {1, 11, "=0.0254", "811 inch"}, {1, 12, "=0.3048", "811 foot"}, {1, 13, "=0.9144", "811 yard"},
    {1, 14, "=2.54E-05", "811 mil"}, {1, 15, "=0.1016", "hand = 4 in"},
    {1, 16, "=0.201168", "link = 0.66 ft", "811 gives 2.011684E-01 on the U.S. survey foot, retired 2023"},
    {1, 17, "=5.0292", "rod = 16.5 ft", "811 gives 5.029210 on the U.S. survey foot, retired 2023"},
    {1, 18, "=1852", "811 nautical mile"}, {1, 19, "=1853.184", "Admiralty mile = 6080 ft"},
    {1, 20, "7420.439", "Bessel 1841: 1/15 degree of the equator"}, {1, 21, "=9.4607304725808E+15", "IAU light year"},
    {1, 22, "3.08567758149137E+16", "IAU 2015 B2 parsec"}, {1, 23, "=149597870700", "IAU 2012 B2, SI"},
    {1, 24, "=0.000376", "Didot point 0.376 mm"},
    // Mass, kg
    {2, 1, "=1", "SI"}, {2, 2, "=1000", "SI"}, {2, 3, "=0.001", "SI"}, {2, 4, "=1E-6", "SI"}, {2, 5, "=1E-9", "SI"},
    {2, 6, "=0.45359237", "811 pound"}, {2, 7, "=453.59237", "811 kip mass"}, {2, 8, "=0.028349523125", "811 ounce"},
    {2, 9, "=0.0311034768", "811 troy ounce"}, {2, 10, "=6.479891E-05", "811 grain"},
    {2, 11, "=0.00155517384", "811 pennyweight"}, {2, 12, "=907.18474", "811 short ton"},
    {2, 13, "=1016.0469088", "811 long ton"}, {2, 14, "=0.0017718451953125", "811 dram avoirdupois"},
    {2, 15, "=6.35029318", "stone = 14 lb"}, {2, 16, "=11.33980925", "25 lb"}, {2, 17, "=12.70058636", "28 lb"},
    {2, 18, "=45.359237", "cental = 100 lb"}, {2, 19, "48.95058", "100 livres poids de marc (1799)"},
    {2, 20, "=45.359237", "811 short hundredweight"}, {2, 21, "=50.80234544", "811 long hundredweight"},
    {2, 22, "=0.0002", "811 metric carat"}, {2, 23, "=0.5/30", "Zollverein Lot"}, {2, 24, "1.66053906660E-27", "CODATA 2018"},
    // Time, s
    {3, 1, "=1", "SI"}, {3, 2, "=0.001", "SI"}, {3, 3, "=1E-6", "SI"}, {3, 4, "=1E-9", "SI"}, {3, 5, "=60", "SI"},
    {3, 6, "=3600", "SI"}, {3, 7, "=86400", "SI"}, {3, 8, "=1E-13", "svedberg"},
    // Current, A
    {4, 1, "=1", "SI"}, {4, 2, "=1000", "SI"}, {4, 3, "=0.001", "SI"}, {4, 4, "=1E-6", "SI"},
    {4, 5, "=0.99985", "NBS 475 mean international ampere"}, {4, 6, "=10", "811 biot"}, {4, 7, "=10", "811 abampere"},
    // Amount of substance, mol
    {6, 1, "=1", "SI"}, {6, 2, "=1000", "SI"}, {6, 3, "=0.001", "SI"}, {6, 4, "=453.59237", "pound-mole"},
    // Luminous intensity, cd
    {7, 1, "=1", "SI"}, {7, 2, "=1", "SI"}, {7, 3, "=1", "new candle"}, {7, 4, "=0.903", "Hefner candle"},
    {7, 5, "=1.019", "international candle"},
    // Area, m^2
    {8, 1, "=1", "SI"}, {8, 2, "=1E-6", "SI"}, {8, 3, "=1E-4", "SI"}, {8, 4, "=1E6", "SI"}, {8, 5, "=100", "811 are"},
    {8, 6, "=10000", "SI"}, {8, 7, "=2500", "Morgen = 1/4 ha"}, {8, 8, "=6.4516E-04", "811"},
    {8, 9, "=0.09290304", "811"}, {8, 10, "=0.83612736", "811"}, {8, 11, "5.067075E-10", "811 circular mil"},
    {8, 12, "5.067075E-04", "circular inch"}, {8, 13, "=6.4516E-10", "811"}, {8, 14, "=6.4516E-06", "line = 1/10 in"},
    {8, 15, "=1011.7141056", "rood = 1210 sq yd"},
    {8, 16, "=404.68564224", "square chain", "811 gives 4.046873E+02 on the U.S. survey foot, retired 2023"},
    {8, 17, "=4046.8564224", "acre", "811 gives 4.046873E+03 on the U.S. survey foot, retired 2023"},
    {8, 18, "=2589988.110336", "811 square mile"}, {8, 19, "=1E-28", "811 barn"},
    // Volume, m^3
    {9, 1, "=1", "SI"}, {9, 2, "=1E-9", "SI"}, {9, 3, "=1E-6", "SI"}, {9, 4, "=0.001", "SI"}, {9, 5, "=0.001", "SI"},
    {9, 6, "=1E-6", "SI"}, {9, 7, "=0.1", "SI"}, {9, 8, "=1.6387064E-05", "811"}, {9, 9, "=0.028316846592", "811"},
    {9, 10, "=0.764554857984", "811"}, {9, 11, "=0.15911315", "35 imperial gallons"},
    {9, 12, "=0.158987294928", "811 barrel for petroleum"}, {9, 13, "=0.16365924", "36 imperial gallons"},
    {9, 14, "=0.119240471196", "31.5 US gallons"}, {9, 15, "=0.00454609", "811 imperial gallon"},
    {9, 16, "=0.003785411784", "811 US gallon"}, {9, 17, "=0.00056826125", "811 imperial pint"},
    {9, 18, "=0.000473176473", "811 US liquid pint"}, {9, 19, "=0.00011829411825", "811 US gill"},
    {9, 20, "=0.29094976", "64 imperial gallons"}, {9, 21, "=1.30927392", "288 imperial gallons"},
    {9, 22, "=2.8316846592", "811 register ton"}, {9, 23, "=3.624556363776", "811 cord"},
    {9, 24, "=0.002359737216", "811 board foot"},
    // Force, N
    {10, 1, "=1", "SI"}, {10, 2, "=1000", "SI"}, {10, 3, "=1E6", "SI"}, {10, 4, "=1000", "sthene"},
    {10, 5, "=1E-5", "811 dyne"}, {10, 6, "=9.80665E-06", "811"}, {10, 7, "=0.00980665", "811"}, {10, 8, "=9.80665", "811"},
    {10, 9, "=9806.65", "811"}, {10, 10, "=9.80665", "811"}, {10, 11, "=4.4482216152605", "811 pound-force"},
    {10, 12, "=0.138254954376", "811 poundal"}, {10, 13, "=0.27801385095378125", "811 ounce-force"},
    {10, 14, "=4.4482216152605/7000", "grain-force"}, {10, 15, "=9964.01641818352", "2240 lbf"},
    {10, 16, "=8896.443230521", "811 ton-force"},
    // Energy, J
    {11, 1, "=1", "SI"}, {11, 2, "=1000", "SI"}, {11, 3, "=1E6", "SI"}, {11, 4, "=1E9", "SI"}, {11, 5, "=0.001", "SI"},
    {11, 6, "=4.1868", "811 calorie IT"}, {11, 7, "=4186.8", "811"}, {11, 8, "=4.184", "811 calorie th"},
    {11, 9, "4.19002", "811 calorie mean"}, {11, 10, "=9.80665", "811"}, {11, 11, "=3600", "SI"},
    {11, 12, "=3.6E6", "SI"}, {11, 13, "=1E-7", "811 erg"}, {11, 14, "=101.325", "811"},
    {11, 15, "=1.602176634E-19", "SI electronvolt"}, {11, 16, "=1055.05585262", "811 BTU IT"},
    {11, 17, "1054.350", "811 BTU th"}, {11, 18, "1055.87", "811 BTU mean"}, {11, 19, "=2647795.5", "811"},
    {11, 20, "1.355818", "811 foot pound-force"}, {11, 21, "=1899.100534716", "1.8 BTU IT"},
    {11, 22, "=1.05505585262E+18", "811 quad"}, {11, 23, "=4.184E+09", "811 ton of TNT"},
    {11, 24, "=29307600", "7000 kcal IT"},
    // Power, W
    {12, 1, "=1", "SI"}, {12, 2, "=1000", "SI"}, {12, 3, "=1E6", "SI"}, {12, 4, "=1E9", "SI"}, {12, 5, "=1E-7", "811"},
    {12, 6, "=735.49875", "811 metric horsepower"}, {12, 7, "=735.49875", "811"}, {12, 8, "745.6999", "811 horsepower"},
    {12, 9, "=746", "811 electric horsepower"}, {12, 10, "=9.80665", "811"}, {12, 11, "=4.1868", "811"},
    {12, 12, "=4186.8", "811"}, {12, 13, "=1.163", "811"}, {12, 14, "=1055.05585262", "811"},
    {12, 15, "1054.350", "811"}, {12, 16, "17.58426", "811"}, {12, 17, "0.2930711", "811"},
    {12, 18, "0.2928751", "811"}, {12, 19, "1.355818", "811"}, {12, 20, "0.02259697", "811"},
    {12, 21, "3.766161E-04", "811"}, {12, 22, "0.1129848", "in lbf/s"}, {12, 23, "4.067454", "yd lbf/s"},
    {12, 24, "3516.853", "811 ton of refrigeration"},
    // Pressure, Pa
    {13, 1, "=1", "SI"}, {13, 2, "=1000", "SI"}, {13, 3, "=1E6", "SI"}, {13, 4, "=1E9", "SI"}, {13, 5, "=100", "SI"},
    {13, 6, "=0.001", "SI"}, {13, 7, "=1E5", "811 bar"}, {13, 8, "=100", "811"}, {13, 9, "=0.1", "811"},
    {13, 10, "=101325", "811 atmosphere"}, {13, 11, "=9.80665", "811"}, {13, 12, "=98066.5", "811"},
    {13, 13, "=9806650", "811"}, {13, 14, "133.3224", "811 torr", "the conventional mmHg (811: 1.333224E+02) agrees to 7 digits"},
    {13, 15, "=9806.65", "811 conventional"}, {13, 16, "=9.80665", "811 conventional"},
    {13, 17, "3386.389", "811 conventional inch of mercury"}, {13, 18, "249.0889", "811 conventional inch of water"},
    {13, 19, "=1000", "pieze"}, {13, 20, "1.488164", "811"}, {13, 21, "6894.757", "811 psi"},
    {13, 22, "47.88026", "811"}, {13, 23, "5.320029", "lbf/yd^2"}, {13, 24, "430.9223", "ozf/in^2"},
    // Velocity, m/s
    {14, 1, "=1", "SI"}, {14, 2, "=1/60", "SI"}, {14, 3, "=1/3600", "SI"}, {14, 4, "=1000", "SI"},
    {14, 5, "=1000/60", "SI"}, {14, 6, "=1/3.6", "SI"}, {14, 7, "=0.01", "SI"}, {14, 8, "=0.01/60", "SI"},
    {14, 9, "=0.01/3600", "SI"}, {14, 10, "=0.0254", "811"}, {14, 11, "=0.0254/60", "811"},
    {14, 12, "=0.0254/3600", "811"}, {14, 13, "=0.3048", "811"}, {14, 14, "=0.00508", "811"},
    {14, 15, "=0.3048/3600", "811"}, {14, 16, "=0.9144", "811"}, {14, 17, "=0.9144/60", "811"},
    {14, 18, "=0.000254", "811"}, {14, 19, "=0.44704", "811 mile per hour"}, {14, 20, "=1852/3600", "811 knot"},
    {14, 21, "=1853.184/3600", "Admiralty knot"},
    // Density, kg/m^3
    {15, 1, "=1", "SI"}, {15, 2, "=1000", "SI"}, {15, 3, "=1000", "SI"}, {15, 4, "=1", "SI"}, {15, 5, "=1", "SI"},
    {15, 6, "=1000", "SI"}, {15, 7, "27679.90", "811"}, {15, 8, "16.01846", "811"}, {15, 9, "0.5932764", "811"},
    {15, 10, "6.236023", "811"}, {15, 11, "7.489152", "811"}, {15, 12, "119.8264", "811"},
    // Molar heat capacity, J/(mol K)
    {16, 1, "=1", "SI"}, {16, 2, "=1000", "SI"}, {16, 3, "=4.1868", "811"},
    {16, 4, "=4.1868", "BTU IT/(lbmol F) = cal IT/(mol K)"}, {16, 5, "=4.1868", "CHU/(lbmol C)"},
    {16, 6, "22.41396954501", "CODATA 2018 molar volume at 273.15 K, 101.325 kPa"},
    {16, 7, "93.84280769", "CODATA 2018 molar volume times 4186.8 J"},
    // Specific heat capacity, J/(kg K)
    {17, 1, "=1", "SI"}, {17, 2, "=1000", "SI"}, {17, 3, "=4186.8", "811"}, {17, 4, "=4186.8", "811"},
    {17, 5, "=3.6E6", "SI"}, {17, 6, "=4186.8", "811 BTU IT/(lb F)"},
    {17, 7, "=4186.8", "CHU/(lb C)", "a degree Fahrenheit would give 1.8 times as much"},
    // Specific energy, J/kg
    {18, 1, "=1", "SI"}, {18, 2, "=1000", "SI"}, {18, 3, "=4186.8", "811"}, {18, 4, "=3.6E6", "SI"},
    {18, 5, "=2326", "811 BTU IT per pound"}, {18, 6, "=4186.8", "CHU per pound"},
    // Surface tension, N/m
    {19, 1, "=1", "SI"}, {19, 2, "=1000", "SI"}, {19, 3, "=0.001", "811"}, {19, 4, "14.59390", "811"},
    // Dynamic viscosity, Pa s
    {20, 1, "=1", "SI"}, {20, 2, "=1000", "SI"}, {20, 3, "=0.001", "811"}, {20, 4, "=0.1", "811 poise"},
    {20, 5, "=0.1", "811"}, {20, 6, "=1/60", "SI"}, {20, 7, "=1/3600", "SI"}, {20, 8, "=9.80665", "811"},
    {20, 9, "=9.80665*60", "811"}, {20, 10, "=9.80665*3600", "811"}, {20, 11, "1.488164", "811"},
    {20, 12, "0.02480273", "811"}, {20, 13, "4.133789E-04", "811"},
    // Kinematic viscosity, m^2/s
    {21, 1, "=1", "SI"}, {21, 2, "=1/60", "SI"}, {21, 3, "=1/3600", "SI"}, {21, 4, "=1E-4", "811 stokes"},
    {21, 5, "=1E-6", "811"}, {21, 6, "=1E-4/3600", "SI"}, {21, 7, "=1E-6", "SI"}, {21, 8, "=1E-6/60", "SI"},
    {21, 9, "=6.4516E-04", "811"}, {21, 10, "=6.4516E-04/60", "811"}, {21, 11, "=6.4516E-04/3600", "811"},
    {21, 12, "=0.09290304", "811"}, {21, 13, "=0.09290304/60", "811"}, {21, 14, "=2.58064E-05", "811"},
    // Thermal conductivity, W/(m K)
    {22, 1, "=1", "SI"}, {22, 2, "=1000", "SI"}, {22, 3, "=100", "SI"}, {22, 4, "=1.163", "811"},
    {22, 5, "=418.68", "811"}, {22, 6, "=1E-5", "811"}, {22, 7, "0.9615193", "811 BTU IT ft/(h ft^2 F) * 5/9, deg = K"},
    {22, 8, "0.9608762", "811 BTU th ft/(h ft^2 F) * 5/9, deg = K"}, {22, 9, "1.730735", "811"}, {22, 10, "1.729577", "811"},
    {22, 11, "20.76882", "12 times 811"}, {22, 12, "20.75493", "12 times 811"}, {22, 13, "1.730735", "811"},
    {22, 14, "1.729577", "811"}, {22, 15, "20.76882", "12 times 811"}, {22, 16, "20.76882", "12 times 811"},
    // Heat transfer coefficient, W/(m^2 K)
    {23, 1, "=1", "SI"}, {23, 2, "=1000", "SI"}, {23, 3, "=10000", "SI"}, {23, 4, "=1.163", "811"},
    {23, 5, "=41868", "811"}, {23, 6, "5.678263", "811"},
    // Leak rate, Pa m^3/s
    {24, 1, "=1", "SI"}, {24, 2, "=0.1", "SI"}, {24, 3, "0.1333224", "811 torr"}, {24, 4, "1.333224E-04", "811"},
    {24, 5, "=0.101325", "811"}, {24, 6, "=0.101325/60", "at 101325 Pa"}, {24, 7, "=101.325/60", "at 101325 Pa"},
    {24, 8, "2271.095464", "CODATA 2018: R * 273.15 K"}, {24, 9, "=0.028316846592*101325/3600", "at 101325 Pa"},
    // Solubility parameter, Pa^0.5
    {25, 1, "=1", "SI"}, {25, 2, "31.6227766016838", "sqrt(1000)"}, {25, 3, "=1000", "SI"},
    {25, 4, "2046.16714859759", "sqrt(4.1868E6)"},
    // Voltage, V
    {26, 1, "=1", "SI"}, {26, 2, "=1000", "SI"}, {26, 3, "=0.001", "SI"}, {26, 4, "=1", "SI"},
    {26, 5, "=1.00034", "NBS 475 mean international volt"}, {26, 6, "=1E-8", "811 abvolt"},
    // Charge, C
    {27, 1, "=1", "SI"}, {27, 2, "=1000", "SI"}, {27, 3, "=0.001", "SI"}, {27, 4, "=3.6", "SI"},
    {27, 5, "=3600", "SI"}, {27, 6, "3.335641E-10", "811 statcoulomb"}, {27, 7, "=10", "811 abcoulomb"},
    // Capacitance, F
    {28, 1, "=1", "SI"}, {28, 2, "=0.001", "SI"}, {28, 3, "=1E-6", "SI"}, {28, 4, "=1E-9", "SI"},
    {28, 5, "=1E-12", "SI"}, {28, 6, "=0.99951", "NBS 475 mean international farad"},
    {28, 7, "=1E9", "811 abfarad"}, {28, 8, "1.112650E-12", "811 statfarad"},
    // Resistance, Ohm
    {29, 1, "=1", "SI"}, {29, 2, "=1E6", "SI"}, {29, 3, "=1000", "SI"}, {29, 4, "=0.001", "SI"},
    {29, 5, "=1.00049", "NBS 475 mean international ohm"}, {29, 6, "=1E-9", "811 abohm"},
    // Dipole moment, D (base unit 3)
    {30, 1, "=2.99792458E+29", "IUPAC: 1 D = 1E-21/c C m"}, {30, 2, "=2.99792458E+32", "IUPAC"},
    {30, 3, "=1", "IUPAC"}, {30, 4, "=1E+18", "IUPAC: 1 D = 1E-18 statC cm"},
    // Luminous flux, lm
    {31, 1, "=1", "SI"}, {31, 2, "=1", "SI"}, {31, 3, "=1.019", "international candle"}, {31, 4, "=0.903", "Hefner"},
    // Illuminance, lx
    {32, 1, "=1", "SI"}, {32, 2, "=1", "SI"}, {32, 3, "=1E4", "811 phot"}, {32, 4, "10.76391", "811 footcandle"},
    {32, 5, "=0.001", "nox"}, {32, 6, "=1.019", "international candle"}, {32, 7, "=0.903", "Hefner"},
    // Luminance, cd/m^2
    {33, 1, "=1", "SI"}, {33, 2, "=1E4", "811 stilb"}, {33, 3, "=1", "nit"}, {33, 4, "0.3183099", "apostilb = 1/pi"},
    {33, 5, "=9030", "Hefner"}, {33, 6, "3183.099", "811 lambert"}, {33, 7, "3.426259", "811 footlambert"},
    {33, 8, "10.76391", "811"}, {33, 9, "1550.003", "811"}, {33, 10, "3.183099E-04", "skot"},
};

// Runs the test below once for each row of the table, with the row as its parameter.
class EinheitGegenReferenz : public ::testing::TestWithParam<Referenz> {};

TEST_P(EinheitGegenReferenz, EinsInDerBasiseinheit) {
    const Referenz& r = GetParam();
    // A leading '=' marks an exact definition; every other row is a printed, rounded value.
    const bool exakt = r.wert[0] == '=';
    double halbeStelle = 0.0;
    // The '=' is skipped so that auswerten sees only numbers and operators.
    const double soll = auswerten(r.wert + (exakt ? 1 : 0), halbeStelle);
    // The reciprocal of EinheitFaktor is compared with the value of one unit in the base unit. For
    // km (1/2) the reference is 1000, so EinheitFaktor(1, 2) must be 0.001, which means the factor
    // counts units per base unit.
    const double ist = 1.0 / EinheitFaktor(r.q, r.u);
    // Exact rows may differ relatively by 1E-15, about four or five steps of double precision near
    // the value. For exact rows the digits of the last number are ignored. Printed rows get the
    // absolute half-digit tolerance from auswerten: 745.6999 allows 0.00005 either way.
    const double toleranz = exakt ? 1E-15 * std::fabs(soll) : halbeStelle;
    // A failure shows the unit's display name, its source and any note on a differing convention.
    EXPECT_NEAR(ist, soll, toleranz) << EinheitName(r.q, r.u) << " (" << r.quelle << ") " << r.abweichung;
}

// Every row becomes its own case under the prefix Alle, so one bad factor fails alone and the
// others still run.
INSTANTIATE_TEST_SUITE_P(Alle, EinheitGegenReferenz, ::testing::ValuesIn(Referenzen));

// The table above leaves no unit out.
TEST(EinheitGegenReferenz, JedeEinheitHatEineReferenz) {
    // insert returns false in second for a pair already present, which flags a unit listed twice
    // in the table.
    std::set<std::pair<int, int>> da;
    for (const Referenz& r : Referenzen) EXPECT_TRUE(da.insert({r.q, r.u}).second) << r.q << "/" << r.u;
    // Walks every quantity below GasConstantQuantity and every unit from 1 to unitCount(q).
    // Together with the duplicate check above, each of these units must have exactly one row.
    for (int q = 1; q < GasConstantQuantity; ++q) {
        // The temperatures have no rows in the table and are skipped here.
        if (q == TemperatureQuantity) continue;
        // The unit's display name in the message points to the unit that is missing its reference.
        for (int u = 1; u <= unitCount(q); ++u) EXPECT_EQ(da.count({q, u}), 1u) << q << "/" << u << " " << EinheitName(q, u);
    }
}

}  // namespace

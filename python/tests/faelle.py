"""The cases the module and tarvik-rechner are both run on."""

# Formulas for both readings: accepted ones, every kind of refusal, and text that is no formula.
FORMELN = [
    "H2O", "C2H6O", "CH3-CH2-OH", "C2H5OH", "NaCl", "Ca(OH)2", "[Cu(NH3)4]SO4", "K4[Fe(CN)6]",
    "CuSO4·5H2O", "CuSO4.5H2O", "CaSO4·0.5H2O", "CaSO4*0,5H2O", "Na2CO3•10H2O", "C100", "Og", "Uuo",
    "D2O", "T2O", "Ts", "BR", "Br", "C60", "Fe2(SO4)3", "{[Co(NH3)5Cl]Cl2}", " H2O ", "H2O2",
    "Ca(OH", "CaOH)", "Ca(OH]", "Xy", "H2Xy", "h2o", "()", "", "   ", "C0", "H2O·", "(C2H4)n",
    "C99999999999999999", "Al2(SO4)3·18H2O", "µ", "H\tO", "CuSO4·5.1234H2O", "H2O\x07", "Na\x1bCl", "H2O\x7f",
    "C\u0085H4",
]

# (value, from, to, quantity or None): names as tarvik-rechner umrechnen reads them.
UMRECHNUNGEN = [
    (1.5, "km", "m", None), (1.0, "m", "ft", None), (1.0, "in", "cm", None), (212.0, "°F", "°C", None),
    (-40.0, "°C", "°F", None), (0.0, "K", "°C", None), (-273.15, "°C", "K", None), (-459.67, "°F", "K", None),
    (300.0, "K", "°Reaumur", None), (1.0, "atm", "Pa", None),
    (760.0, "mmHg", "bar", None), (1.0, "zoll", "mm", None), (1.0, "kW h", "J", None), (1e45, "m", "km", None),
    (1e-40, "g", "kg", None), (-2.5e3, "J", "cal", None), (1.0, "1", "3", 1), (2.0, "km", "2", 1),
    (1.0, "µm", "m", None), (1.0, "m²", "cm^2", None), (1.0, "Å", "m", None),
]

# Names that cannot be chosen: (from, to, quantity or None).
EINHEITENFEHLER = [
    ("xx", "m", None), ("m", "xx", None), ("m", "kg", None), ("mi", "m", None), ("m", "m", 34),
    ("99", "1", 1), ("gal", "l", None), ("MN", "m", None),
]

# (mode, components (formula, molar mass or None, density, given value or None), fractions, volume)
MISCHUNGEN = [
    (1, [("H2O", None, 1000, 50), ("C2H5OH", None, 789, None)], False, None),
    (2, [("H2O", 18.01528, 1000, 40), ("C2H5OH", None, 789, 30), ("C3H8O3", None, 1261, None)], False, None),
    (3, [("NaCl", None, 2165, 5.85), ("H2O", None, 1000, 100)], False, None),
    (4, [("H2O", None, 1000, 0.25), ("C2H5OH", None, 789, None)], True, 250),
    (5, [("H2O", None, 1000, 20), ("CH3OH", None, 792, None)], False, 50),
    (1, [("H2O", None, 1000, 150), ("C2H5OH", None, 789, None)], False, None),
    (2, [("Xy", None, 1000, 50), ("H2O", None, 1000, None)], False, None),
    (4, [("H2O", None, -1000, 0.25), ("C2H5OH", None, 789, None)], True, 250),
]

# Temperatures below absolute zero: (value, from, to), refused by both.
UNTER_NULLPUNKT = [
    (-300, "°C", "K"), (-273.16, "°C", "°F"), (-1e-9, "K", "°C"), (-460.0, "°F", "K"), (-0.5, "mK", "K"),
    (-1e300, "°C", "K"),
]

# Mixtures refused for a negative value (amount, density, volume): both must refuse them.
MISCHUNGEN_ABGELEHNT = [
    (1, [("H2O", None, 1000, -50), ("C2H5OH", None, 789, None)], False, None),
    (3, [("NaCl", None, 2165, -5.85), ("H2O", None, 1000, 100)], False, None),
    (4, [("H2O", None, 1000, 0.25), ("C2H5OH", None, 789, None)], True, -250),
    (2, [("H2O", -18.0, 1000, 40), ("C2H5OH", None, 789, None)], False, None),
]

# (calculation, keyword arguments, field of the refusal or None): textbook cases in every
# direction, then refusals. A pair (number, unit) is typed as "<repr> <unit>" on the command line.
LOESUNGEN = [
    ("ansetzen", dict(c="0,15 mol/L", V="250 mL", formel="NaCl"), None),
    ("ansetzen", dict(c="0.1 mol/L", V="1 L", formel="CuSO4·5H2O"), None),
    ("ansetzen", dict(m="2,191604 g", V="250 mL", formel="NaCl"), None),
    ("ansetzen", dict(m="2,191604 g", c="0,15 M", formel="NaCl"), None),
    ("ansetzen", dict(m="24,9685 g", c="0,1 mol/L", V="1 L"), None),
    ("ansetzen", dict(c=(0.15, "mol/L"), V=(250, "mL"), formel="NaCl", gehalt=99.5), None),
    ("ansetzen", dict(c="50 µg/mL", V="10 mL"), None),
    ("ansetzen", dict(c="1 mM", V="100 µL", M=180.156, einheit="µg"), None),
    ("ansetzen", dict(m="mg", c="10 µmol/L", V="50 mL", formel="C6H12O6"), None),
    ("ansetzen", dict(c="2 %(w/v)", V="500 mL"), None),
    ("verduennen", dict(c1="1 mol/L", c2="0,1 mol/L", V2="500 mL"), None),
    ("verduennen", dict(c1="1 mol/L", V1="50 mL", c2="0,1 mol/L"), None),
    ("verduennen", dict(c1="1 mol/L", V1="50 mL", V2="500 mL"), None),
    ("verduennen", dict(V1="50 mL", c2="0,1 mol/L", V2="0,5 L"), None),
    ("verduennen", dict(c1="1 mg/mL", c2="10 µmol/L", V2="100 mL", formel="NaCl"), None),
    ("verduennen", dict(c1="10 mM", V1="1 mL", c2="100 µM", einheit="µL"), None),
    ("stamm", dict(w="37", dichte="1,19 g/mL", formel="HCl"), None),
    ("stamm", dict(w=37, dichte=(1.19, "g/mL"), formel="HCl", c="1 mol/L", V="1 L"), None),
    ("stamm", dict(w="96 %", dichte="1,84 g/cm^3", M="98,079", c="0,5 M", VStamm="27,8 mL"), None),
    ("stamm", dict(w="65", dichte="1390 kg/m^3", formel="HNO3", V="250 mL", VStamm="10 mL"), None),
    ("stamm", dict(w="37", dichte="1,19 g/mL", formel="HCl", einheit="mmol/L"), None),
    # refusals
    ("ansetzen", dict(c="0,1", V="250 mL", formel="NaCl"), "c"),
    ("ansetzen", dict(c="0,1 mol/L", V="abc mL", formel="NaCl"), "V"),
    ("ansetzen", dict(c="0,1 mol/L", V="250 mL"), "c"),
    ("ansetzen", dict(c="-0,1 mol/L", V="250 mL", formel="NaCl"), "c"),
    ("ansetzen", dict(c="0 mol/L", V="250 mL", formel="NaCl"), "c"),
    ("ansetzen", dict(c=(float("inf"), "mol/L"), V="250 mL", formel="NaCl"), "c"),
    ("ansetzen", dict(c=(float("nan"), "mol/L"), V="250 mL", formel="NaCl"), "c"),
    ("ansetzen", dict(c="0,1 mol/L", V="250 mL", formel="Ca(OH"), "formel"),
    ("ansetzen", dict(c="0,1 mol/L", V="250 mL", formel="Na\x01Cl"), "formel"),
    ("ansetzen", dict(c="0,1 mol/L", V="250 mL", formel="NaCl\x1b[31m"), "formel"),
    ("ansetzen", dict(c="0,1 mol/L", V="250 mL", formel="NaCl", M="58,44"), "formel"),
    ("ansetzen", dict(c="0,1 mol/L", formel="NaCl"), "m"),
    ("ansetzen", dict(m="1 g", c="0,1 mol/L", V="250 mL", formel="NaCl"), "m"),
    ("ansetzen", dict(c="0,1 mol/L", V="250 mL", formel="NaCl", gehalt="101"), "gehalt"),
    ("ansetzen", dict(c="0,1 mol/L", V="250 mL", formel="NaCl", einheit="mL"), "m"),
    ("ansetzen", dict(c="0,1 furlong", V="250 mL", formel="NaCl"), "c"),
    ("verduennen", dict(c1="0,1 mol/L", V1="10 mL", c2="1 mol/L"), "c2"),
    ("verduennen", dict(c1="1 mol/L", c2="1 mg/mL", V2="100 mL"), "c2"),
    ("verduennen", dict(c1="1 mol/L", V1="10 mL"), "c2"),
    ("stamm", dict(w="137", dichte="1,19 g/mL", formel="HCl"), "w"),
    ("stamm", dict(w="37", formel="HCl"), "dichte"),
    ("stamm", dict(w="37", dichte="1,19 g/mL"), "M"),
    ("stamm", dict(w="37", dichte="1,19 g/mL", formel="HCl", c="13 mol/L", V="1 L"), "c"),
]

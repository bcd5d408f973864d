"""The cases the module and tarvik-rechner are both run on."""

# Formulas for both readings: accepted ones, every kind of refusal, and text that is no formula.
FORMELN = [
    "H2O", "C2H6O", "CH3-CH2-OH", "C2H5OH", "NaCl", "Ca(OH)2", "[Cu(NH3)4]SO4", "K4[Fe(CN)6]",
    "CuSO4·5H2O", "CuSO4.5H2O", "CaSO4·0.5H2O", "CaSO4*0,5H2O", "Na2CO3•10H2O", "C100", "Og", "Uuo",
    "D2O", "T2O", "Ts", "BR", "Br", "C60", "Fe2(SO4)3", "{[Co(NH3)5Cl]Cl2}", " H2O ", "H2O2",
    "Ca(OH", "CaOH)", "Ca(OH]", "Xy", "H2Xy", "h2o", "()", "", "   ", "C0", "H2O·", "(C2H4)n",
    "C99999999999999999", "Al2(SO4)3·18H2O", "µ", "H\tO", "CuSO4·5.1234H2O",
]

# (value, from, to, quantity or None): names as tarvik-rechner umrechnen reads them.
UMRECHNUNGEN = [
    (1.5, "km", "m", None), (1.0, "m", "ft", None), (1.0, "in", "cm", None), (212.0, "°F", "°C", None),
    (-40.0, "°C", "°F", None), (0.0, "K", "°C", None), (300.0, "K", "°Reaumur", None), (1.0, "atm", "Pa", None),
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
]

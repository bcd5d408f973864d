// The page's one way into the logic: every call the page makes runs here, on one program
// state, exactly as the windows' handlers run it; the page only shows what comes back.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <iterator>
#include <memory>
#include <string>

#include "core/datei.h"
#include "core/festkomma.h"
#include "core/formelleser.h"
#include "core/molmasse.h"
#include "core/zahltext.h"
#include "core/zeilen.h"
#include "core/zitat.h"
#include "mixture/berechnung.h"
#include "mixture/modi.h"
#include "molcalc/atomtabelle.h"
#include "molcalc/molmassenergebnis.h"
#include "molcalc/zusammensetzung.h"
#include "protocol/druckblatt.h"
#include "protocol/protokoll.h"
#include "shell/programstate.h"
#include "shell/sitzung.h"
#include "units/anzeige.h"
#include "units/groessen.h"
#include "units/umrechnung.h"
#include "web/loesungen.h"
#include "web/seite.h"

namespace tarvik::web {

namespace {

using emscripten::val;

// Name of a session saved before any was opened; the browser asks where it goes.
constexpr const char* SitzungsName = "Sitzung.TVK";

val bytes(const std::string& b) {
    return val::global("Uint8Array").new_(emscripten::typed_memory_view(b.size(), reinterpret_cast<const unsigned char*>(b.data())));
}

val datei(const std::string& name, const std::string& inhalt) {
    val d = val::object();
    d.set("name", name);
    d.set("bytes", bytes(inhalt));
    return d;
}

}  // namespace

class Tarvik {
public:
    // The locale's decimal comma is asked for when the clipboard export first needs it: the
    // browser's number formatting costs more at start than the rest of the start-up.
    explicit Tarvik(val seite) : seite_(seite), platform_(seite) { shell::Startwerte(state_, platform_.today()); }

    // Einheitenumrechnung
    val einheitenTexte() const {
        val t = val::object();
        t.set("titel", std::string(units::FrmunitsCaption));
        t.set("hinweis", std::string(units::HintText));
        t.set("vorgabewert", std::string(units::InputCaption));
        t.set("schliessen", std::string(platform::CloseCaption));
        t.set("umrechnen", std::string(units::ConvertCaption));
        t.set("null", std::string(units::ZeroText));
        return t;
    }
    val groessen() const {
        val namen = val::array();
        for (int q = 1; q <= units::QuantityCount; ++q) namen.call<void>("push", std::string(units::EinheitName(q, 0)));
        return namen;
    }
    // Unit names 1..n of q with their tooltips.
    val einheiten(int q) const {
        val liste = val::array();
        for (int u = 1; u <= units::unitCount(q); ++u) {
            val e = val::object();
            e.set("name", std::string(units::EinheitName(q, u)));
            e.set("tooltip", std::string(units::tooltipText(q, u)));
            liste.call<void>("push", e);
        }
        return liste;
    }
    int aktGroesse() const { return state_.units.AktGroesse; }
    // The list's choice (cmbEinheiten_Click); a quantity a damaged session brought falls back to 1.
    int waehleGroesse(int q) {
        state_.units.AktGroesse = static_cast<int16_t>(q >= 1 && q <= units::QuantityCount ? q : 1);
        return state_.units.AktGroesse;
    }
    bool istVergleichstabelle(int q) const { return q == units::GasConstantQuantity; }
    std::string gaskonstanten() const { return core::mitLf(units::gasConstantText()); }
    // "Umrechnen <Enter>": the text of each result field 1..n; "" leaves the field as it is.
    val umrechnen(int q, int s, const std::string& eingabe) const {
        const units::Conversion r = units::convert(q, s, eingabe);
        val texte = val::array();
        for (int u = 1; u <= r.count; ++u) texte.call<void>("push", r.text[static_cast<std::size_t>(u)]);
        return texte;
    }
    // What typing `tasten` into a numeric field leaves there: the key filter of every number field.
    std::string getippt(const std::string& tasten) const { return core::getippterText(tasten); }

    // Molmasse-Rechner
    std::string molFormel() const { return state_.molcalc.MolFormel; }
    void setMolFormel(const std::string& text) { state_.molcalc.MolFormel = text; }
    val molmasseBerechnen() {
        const molcalc::Molmassenergebnis e = molcalc::molmasseBerechnen(state_.molcalc.MolFormel);
        val r = val::object();
        r.set("text", molcalc::ergebnisText(e));
        r.set("fehler", e.fehler);
        return r;
    }
    // The window's reading for one formula a line, split as tarvik-rechner molmasse splits
    // standard input: one result line each.
    std::string molmassenListe(const std::string& formeln) {
        std::string out;
        core::fuerJedeZeile(formeln, [&](std::string_view formel) {
            molcalc::appendErgebnisText(out, molcalc::molmasseLesen(formel));
            out += '\n';
        });
        return out;
    }
    // The extended reading: the molar mass, or the refusal with its reason and where it is.
    val erweitert(const std::string& formel) {
        val r = val::object();
        if (leser_.lies(formel)) {
            std::string text;
            core::appendFestkommaText(text, leser_.molmasse());
            r.set("text", text);
            r.set("fehler", false);
            return r;
        }
        r.set("text", std::string(core::UnzulaessigeEingabe));
        r.set("fehler", true);
        setzeLesefehler(r, formel);
        return r;
    }
    // The elemental analysis: {hill: "Hill-Formel: C2H6O", elemente: [[symbol, atoms,
    // contribution, percent]]}, or the refusal {meldung, ...} with no elements.
    val zusammensetzung(const std::string& formel) {
        val r = val::object();
        val elemente = val::array();
        if (!leser_.lies(formel)) {
            setzeLesefehler(r, formel);
        } else if (const auto z = molcalc::zusammensetzung(leser_)) {
            r.set("hill", "Hill-Formel: " + z->hill);
            for (const molcalc::Bestandteil& b : z->elemente) {
                val zeile = val::array();
                for (const std::string& zelle : molcalc::bestandteilZellen(b, *z)) zeile.call<void>("push", zelle);
                elemente.call<void>("push", zeile);
            }
        } else {
            r.set("meldung", std::string(molcalc::OhneAtome));
        }
        r.set("elemente", elemente);
        return r;
    }
    std::string atomtabelle() const { return core::mitLf(molcalc::atomTabellenText()); }

    // Mischungen
    // What the page builds its fields from: the mixture window's component rows, each text field's id in the
    // order of mixture::Feld, a field's longest text, the rows' names and the remainder's note.
    val aufbau() const {
        static constexpr const char* FeldIds[] = {"txtFormel", "txtMolmasse", "txtDichte", "txtVorgabe",
                                                  "txtResult", "txtResult2", "txtVolumen"};
        static_assert(std::size(FeldIds) == static_cast<std::size_t>(mixture::Feld::Volumen) + 1);
        val a = val::object();
        a.set("komponenten", static_cast<int>(mixture::MaxKomponenten));
        val felder = val::array();
        for (const char* id : FeldIds) felder.call<void>("push", std::string(id));
        a.set("felder", felder);
        a.set("maxLaenge", static_cast<int>(shell::MaxTextLaenge));
        val namen = val::array();
        for (int i = 0; i <= mixture::MaxKomponenten; ++i) namen.call<void>("push", i ? mixture::stoffName(i) : std::string());
        a.set("stoffe", namen);
        a.set("rest", std::string(mixture::RestBeschreibung));
        return a;
    }
    val menue() const {
        val captions = val::array();
        for (int16_t i = 1; i <= mixture::MenuPlaetze; ++i) captions.call<void>("push", std::string(mixture::mnuKonzCaption(i)));
        return captions;
    }
    int konzModus() const { return state_.mixture.KonzModus; }
    void mnuKonz(int index) {
        if (index == 0) return;
        oeffneModus(mixture::modusAusMenuIndex(static_cast<int16_t>(index)));
    }
    void feldGeaendert(int feld, int i, const std::string& text) {
        if (maske_) maske_->geaendert(static_cast<mixture::Feld>(feld), static_cast<int16_t>(i), text);
    }
    void optProzent(int index) {
        if (maske_) maske_->optProzent(index);
    }
    void kompzahl(int n) {
        if (maske_) maske_->kompzahl(n);
    }
    void cmdCalcMM() {
        if (maske_) mixture::cmdCalcMM_Click(state_.mixture, *maske_);
    }
    // "Berechnen"; true when the protocol grew.
    bool cmdCalc() { return maske_ && mixture::cmdCalc_Click(state_.mixture, state_.protocol, *maske_); }

    // Lösungen
    val loesungTeile() const { return web::loesungTeile(); }
    val loesungStoff(const std::string& formel) const { return web::loesungStoff(formel); }
    // "Berechnen" of part `teil`: the result or the refusal (shown as a message box).
    val loesungRechnen(int teil, const val& werte, int berechnet) {
        return web::loesungRechnen(teil, werte, berechnet, state_.protocol, platform_);
    }
    // The section's inputs as the window keeps them, for the browser's storage, and back.
    std::string loesungSpeicherText(const val& stand) const { return web::loesungSpeicherText(stand); }
    val loesungGespeichert(const std::string& text) const { return web::loesungGespeichert(text); }

    // Ergebnis-Tabelle
    std::string protText() const { return core::mitLf(state_.protocol.ProtText); }
    void setProtText(const std::string& text) { state_.protocol.ProtText = core::mitCrLf(text); }
    val protokollDatei() const {
        return datei(state_.shell.ProtDatei, protocol::protocolFileBytes(state_.protocol.ProtText));
    }
    void zwischenablage(const std::string& markiert) {
        if (!dezimalKommaErkannt_) state_.shell.DezimalKomma = shell::erkenneDezimalKomma(platform_);
        dezimalKommaErkannt_ = true;
        protocol::copyMarkedToClipboard(core::mitCrLf(markiert), state_.shell.DezimalKomma, platform_);
    }
    // "Liste drucken": the landscape hint where it is due, then the text the browser prints.
    std::string drucken() {
        if (protocol::needsLandscapeHint(mixture::istRezeptur(state_.mixture.KonzModus), state_.mixture.Kompzahl))
            platform_.messageBox(protocol::landscapeHintMessage());
        std::string text(protocol::PrintTopMarginLines, '\n');
        for (const std::string& zeile : protocol::printLines(state_.protocol.ProtText)) text += zeile + '\n';
        return text;
    }

    // Sitzungen
    val sitzungSpeichern() {
        shell::nachSpeichern(state_);
        const std::string name(core::dateiTeil(state_.shell.ProjektDatei));
        return datei(name.empty() ? SitzungsName : name,
                     core::toWindows1252(shell::sitzungText(state_, platform_.today())));
    }
    // The bytes kept in the browser for "letzte Sitzung laden", written at every change. Keeping
    // them changes nothing, unlike saving.
    val letzteSitzung() { return bytes(core::toWindows1252(shell::sitzungText(state_, platform_.today()))); }
    int maxSitzungsGroesse() const { return static_cast<int>(shell::MaxSitzungsGroesse); }
    std::string letzteSitzungName() const { return shell::LetzteSitzungName; }
    // A session file's bytes (at most one byte beyond the limit need be passed); `name` is the
    // file's name, which the next save offers. The mixture window opens in the loaded mode.
    bool sitzungLaden(const std::string& inhalt, const std::string& name) {
        if (!name.empty()) shell::SitzungsdateiGewaehlt(state_, name);
        const std::optional<int16_t> modus = shell::LoadProjectBytes(state_, platform_, inhalt);
        if (modus && mixture::istModus(*modus)) oeffneModus(*modus);
        return modus.has_value();
    }
    // A picked or dropped file the browser could not read.
    void dateiNichtLesbar(const std::string& name) {
        ladeFehler("Die Datei \u201E" + core::kurzZitat(name) + "\u201C lässt sich nicht lesen.");
    }
    // "letzte Sitzung laden" before any session was kept in this browser.
    void keineLetzteSitzung() {
        ladeFehler("In diesem Browser ist noch keine letzte Sitzung gespeichert (" + std::string(shell::LetzteSitzungName) + ").");
    }
    // The browser's storage refused the last session (full, or switched off for this page).
    void letzteSitzungNichtGespeichert() {
        platform_.messageBox({platform::Icon::Critical, std::string(shell::SpeichernFehlerTitel),
                              "Der Speicher des Browsers nimmt die letzte Sitzung nicht auf (voll oder für diese Seite abgeschaltet)."});
    }
    // The mixture window was closed: its fields are gone.
    void mischungGeschlossen() { maske_.reset(); }

private:
    void ladeFehler(const std::string& text) {
        platform_.messageBox({platform::Icon::None, std::string(shell::LadenFehlerTitel), text});
    }

    void setzeLesefehler(val& r, const std::string& formel) const {
        const core::FormelFehler& f = leser_.fehler();
        r.set("meldung", core::lesefehlerMeldung(f, formel));
        r.set("zeichen", static_cast<int>(core::zeichenNummer(formel, f.position)));
        r.set("zeichenLaenge", static_cast<int>(core::zeichenNummer(formel, f.position + f.laenge) -
                                                core::zeichenNummer(formel, f.position)));
    }

    // Choosing a mode reloads the mixture window: a new one with its design texts and the
    // mode's captions, the load sequence, then the mode's title in the protocol.
    void oeffneModus(int16_t modus) {
        state_.mixture.KonzModus = modus;
        maske_ = std::make_unique<WebMaske>(state_, platform_, seite_);
        const mixture::Modus& m = mixture::modus(modus);
        val texte = val::object();
        texte.set("titel", std::string(mixture::FensterTitel));
        texte.set("ueberschrift", std::string(m.ueberschrift));
        texte.set("label2", std::string(m.label2));
        val schritte = val::array();
        for (std::string_view s : m.schritte) schritte.call<void>("push", std::string(s));
        texte.set("schritte", schritte);
        const mixture::Beschriftung b = mixture::ladeBeschriftung(modus, state_.mixture.ProzentModus);
        if (b.lblText4) texte.set("lblText4", *b.lblText4);
        if (b.lblText5) texte.set("lblText5", *b.lblText5);
        if (b.lblText6) texte.set("lblText6", *b.lblText6);
        texte.set("prozent", std::string(mixture::ProzentOptionText));
        texte.set("anteile", std::string(mixture::AnteilOptionText));
        seite_.call<void>("mischungLaden", texte);
        mixture::ladeMaske(state_.mixture, *maske_);
        protocol::SchreibProtModus(state_.protocol, m.protokollTitel);
    }

    val seite_;
    WebPlatform platform_;
    shell::ProgramState state_;
    std::unique_ptr<WebMaske> maske_;
    core::FormelLeser leser_;
    bool dezimalKommaErkannt_ = false;
};

}  // namespace tarvik::web

EMSCRIPTEN_BINDINGS(tarvik) {
    using tarvik::web::Tarvik;
    emscripten::class_<Tarvik>("Tarvik")
        .constructor<emscripten::val>()
        .function("einheitenTexte", &Tarvik::einheitenTexte)
        .function("groessen", &Tarvik::groessen)
        .function("einheiten", &Tarvik::einheiten)
        .function("aktGroesse", &Tarvik::aktGroesse)
        .function("waehleGroesse", &Tarvik::waehleGroesse)
        .function("istVergleichstabelle", &Tarvik::istVergleichstabelle)
        .function("gaskonstanten", &Tarvik::gaskonstanten)
        .function("umrechnen", &Tarvik::umrechnen)
        .function("getippt", &Tarvik::getippt)
        .function("molFormel", &Tarvik::molFormel)
        .function("setMolFormel", &Tarvik::setMolFormel)
        .function("molmasseBerechnen", &Tarvik::molmasseBerechnen)
        .function("molmassenListe", &Tarvik::molmassenListe)
        .function("erweitert", &Tarvik::erweitert)
        .function("zusammensetzung", &Tarvik::zusammensetzung)
        .function("atomtabelle", &Tarvik::atomtabelle)
        .function("aufbau", &Tarvik::aufbau)
        .function("menue", &Tarvik::menue)
        .function("konzModus", &Tarvik::konzModus)
        .function("mnuKonz", &Tarvik::mnuKonz)
        .function("feldGeaendert", &Tarvik::feldGeaendert)
        .function("optProzent", &Tarvik::optProzent)
        .function("kompzahl", &Tarvik::kompzahl)
        .function("cmdCalcMM", &Tarvik::cmdCalcMM)
        .function("cmdCalc", &Tarvik::cmdCalc)
        .function("loesungTeile", &Tarvik::loesungTeile)
        .function("loesungStoff", &Tarvik::loesungStoff)
        .function("loesungRechnen", &Tarvik::loesungRechnen)
        .function("loesungSpeicherText", &Tarvik::loesungSpeicherText)
        .function("loesungGespeichert", &Tarvik::loesungGespeichert)
        .function("protText", &Tarvik::protText)
        .function("setProtText", &Tarvik::setProtText)
        .function("protokollDatei", &Tarvik::protokollDatei)
        .function("zwischenablage", &Tarvik::zwischenablage)
        .function("drucken", &Tarvik::drucken)
        .function("sitzungSpeichern", &Tarvik::sitzungSpeichern)
        .function("letzteSitzung", &Tarvik::letzteSitzung)
        .function("maxSitzungsGroesse", &Tarvik::maxSitzungsGroesse)
        .function("letzteSitzungName", &Tarvik::letzteSitzungName)
        .function("sitzungLaden", &Tarvik::sitzungLaden)
        .function("dateiNichtLesbar", &Tarvik::dateiNichtLesbar)
        .function("keineLetzteSitzung", &Tarvik::keineLetzteSitzung)
        .function("letzteSitzungNichtGespeichert", &Tarvik::letzteSitzungNichtGespeichert)
        .function("mischungGeschlossen", &Tarvik::mischungGeschlossen);
}

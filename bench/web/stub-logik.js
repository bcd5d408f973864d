// The page's logic replaced by a stub of the same shape: every call returns at once with a fixed
// answer. bench/web.mjs loads the page with it to tell the cost of the WebAssembly from the page's own.
// It answers every call the first screen makes (both windows of a first visit), with lists as
// long as the logic's, so that the stub page builds as much as the real one.
'use strict';
function TarvikLogik() {
  const groessen = Array.from({ length: 34 }, (_, k) => 'Größe ' + (k + 1));
  const einheiten = Array.from({ length: 24 }, (_, k) => ({ name: 'Einheit ' + (k + 1), tooltip: '' }));
  class Tarvik {
    menue() { return ['Vorgabe 1', 'Vorgabe 2', 'Vorgabe 3', '-', 'Vorgabe 4', 'Vorgabe 5']; }
    letzteSitzungName() { return 'TARVIKLASTSESSION.TVK'; }
    letzteSitzung() { return new Uint8Array(0); }
    einheitenTexte() {
      return { titel: 'Einheitenumrechnung', hinweis: 'Hinweis', vorgabewert: 'Vorgabewert', schliessen: 'Schließen', umrechnen: 'Umrechnen', null: ' 0' };
    }
    groessen() { return groessen.slice(); }
    einheiten() { return einheiten.map((e) => ({ ...e })); }
    aktGroesse() { return 1; }
    waehleGroesse(q) { return q; }
    istVergleichstabelle() { return false; }
    molFormel() { return ''; }
    setMolFormel() {}
    molmasseBerechnen() { return { text: ' 46.06844', fehler: false }; }
    erweitert() { return { text: ' 46.06844', fehler: false }; }
    zusammensetzung() { return { elemente: [] }; }
    molmassenListe(t) { return t; }
  }
  return Promise.resolve({ Tarvik });
}

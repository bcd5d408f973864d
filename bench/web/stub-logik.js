// The page's logic replaced by a stub of the same shape: every call returns at once with a fixed
// answer. bench/web.mjs loads the page with it to tell the cost of the WebAssembly from the page's own.
'use strict';
function TarvikLogik() {
  class Tarvik {
    menue() { return ['Vorgabe 1', 'Vorgabe 2', 'Vorgabe 3', '-', 'Vorgabe 4', 'Vorgabe 5']; }
    letzteSitzungName() { return 'TARVIKLASTSESSION.TVK'; }
    letzteSitzung() { return new Uint8Array(0); }
    molFormel() { return ''; }
    setMolFormel() {}
    molmasseBerechnen() { return { text: ' 46.06844', fehler: false }; }
    erweitert() { return { text: ' 46.06844', fehler: false }; }
    zusammensetzung() { return { zeilen: '' }; }
    molmassenListe(t) { return t; }
  }
  return Promise.resolve({ Tarvik });
}

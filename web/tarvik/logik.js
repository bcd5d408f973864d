// The logic (tarvik-logik.js, the same C++ compiled to WebAssembly) once it is loaded, and its
// facts about the fields. Every module reads `tarvik` from here; start.js sets it.
export let tarvik = null;
export function setzeLogik(t) {
  tarvik = t;
}

// The logic's facts about the fields (the mixture window's text fields in the order it
// numbers them, the component rows, a field's longest text, the rows' names), asked for when
// the first field is built, not at start.
export let aufbau = null;
export let FORMEL, MOLMASSE, DICHTE, VORGABE, RESULT, RESULT2, VOLUMEN;
export function kenneAufbau() {
  if (aufbau) return aufbau;
  aufbau = tarvik.aufbau();
  const art = (id) => aufbau.felder.indexOf(id);
  [FORMEL, MOLMASSE, DICHTE, VORGABE, RESULT, RESULT2, VOLUMEN] =
    ['txtFormel', 'txtMolmasse', 'txtDichte', 'txtVorgabe', 'txtResult', 'txtResult2', 'txtVolumen'].map(art);
  return aufbau;
}

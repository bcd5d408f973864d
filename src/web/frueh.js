// Appended to tarvik-logik.js: the WebAssembly is fetched and compiled as soon as this script
// has run, while the page's modules still load; start.js takes the promise. A browser without
// WebAssembly throws at once, which becomes the promise's refusal, so the page can say so.
var tarvikLogikLaedt;
try {
  tarvikLogikLaedt = TarvikLogik();
} catch (e) {
  tarvikLogikLaedt = Promise.reject(e);
}

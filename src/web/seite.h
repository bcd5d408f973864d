// The web page as the logic sees it: the platform services the page offers (message boxes,
// clipboard, today's date, the locale's number text) and the mixture window's text fields,
// both reached through one JavaScript object of the page (web/tarvik/start.js, `seite`).
#pragma once

#include <emscripten/val.h>

#include <string>

#include "mixture/maske.h"
#include "platform/platform.h"
#include "shell/programstate.h"

namespace tarvik::web {

// Files, dialogs and printing are the browser's own (downloads, the file picker, its print
// dialog); the page calls the logic for their contents, so none of them passes through here.
class WebPlatform : public platform::Platform {
public:
    explicit WebPlatform(emscripten::val seite) : seite_(std::move(seite)) {}

    void messageBox(const platform::Message& message) override;
    std::optional<std::string> saveFileName(const platform::FileDialogOptions&) override { return std::nullopt; }
    std::optional<std::string> openFileName(const platform::FileDialogOptions&) override { return std::nullopt; }
    std::optional<platform::PrinterChoice> printerDialog(bool) override { return std::nullopt; }
    int printLinesPerPage(const platform::PrinterChoice&, const std::string&, int) override { return 1; }
    std::string printPages(const platform::PrinterChoice&, const std::string&, int,
                           const std::vector<std::vector<std::string>>&) override {
        return "Drucken geht über den Browser.";
    }
    void clipboardClear() override;
    void clipboardSetText(const std::string& text) override;
    platform::Datum today() override;
    std::string programFolder() override { return {}; }
    std::string userDataFolder() override { return {}; }
    std::string userConfigFolder() override { return {}; }
    std::string localeNumberText(double value) override;
    void endProgram() override {}

private:
    emscripten::val seite_;
};

// The mixture window of the page: its text fields are the page's input elements. Setting a
// text that differs runs the field's change handler, as typing into it does (the page reports
// every edit through WebMaske::geaendert).
class WebMaske : public mixture::Maske {
public:
    WebMaske(shell::ProgramState& state, WebPlatform& platform, emscripten::val seite);

    std::string text(mixture::Feld feld, int16_t i) const override;
    void setText(mixture::Feld feld, int16_t i, const std::string& text) override;
    void setMolmasseFehler(int16_t i, bool fehler) override;
    void meldung(const platform::Message& message) override { platform_.messageBox(message); }
    void waehleOption(int index) override { optProzent(index); }
    void zeigeKompzahl(int n) override { kompzahl(n); }
    void baueMaske() override;

    // The user edited a field: the page holds its new text already.
    void geaendert(mixture::Feld feld, int16_t i, const std::string& text);
    // An option button was selected (0 percent, 1 fractions); nothing when it was selected.
    void optProzent(int index);
    // The count's spin box took the value n (kept within 2..6); a new count lays out again.
    void kompzahl(int n);

private:
    shell::ProgramState& state_;
    WebPlatform& platform_;
    emscripten::val seite_;
    int option_ = -1;   // no option button selected before the load
    int spinWert_ = 2;  // the count field's design value
};

}  // namespace tarvik::web

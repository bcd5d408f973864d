// The mixture window's fields and the protocol lines a calculation added, written as
// "tarvik-rechner mischung" prints them, so window tests can compare with the command line.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <string>
#include <utility>

inline std::string alsRechnerAusgabe(const QWidget* fenster, int n, std::string protokoll) {
    static const std::pair<const char*, const char*> zeilen[] = {{"Molmasse", "txtMolmasse"},
                                                                 {"Dichte", "txtDichte"},
                                                                 {"Vorgabe", "txtVorgabe"},
                                                                 {"Ergebnis", "txtResult"},
                                                                 {"Ergebnis2", "txtResult2"}};
    std::string text;
    for (const auto& [name, control] : zeilen) {
        text += name;
        for (int i = 1; i <= n; ++i) {
            const auto* feld = fenster->findChild<QLineEdit*>(QStringLiteral("%1_%2").arg(QLatin1String(control)).arg(i));
            text += "\t" + (feld ? feld->text().toStdString() : std::string("?"));
        }
        text += "\n";
    }
    for (std::size_t p; (p = protokoll.find("\r\n")) != std::string::npos;) protokoll.erase(p, 1);
    return text + "\n" + protokoll;
}

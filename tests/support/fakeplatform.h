// The one scripted platform for every test, logic and window alike: records each call and
// answers from a script. It needs no toolkit, so the logic tests build without Qt.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace tarvik::test {

class FakePlatform : public platform::Platform {
public:
    // Recorded calls.
    std::vector<platform::Message> messages;
    std::vector<platform::FileDialogOptions> saveDialogs;
    std::vector<platform::FileDialogOptions> openDialogs;
    std::vector<bool> printerDialogs;  // the landscape flag passed to each
    std::vector<std::vector<std::vector<std::string>>> printed;  // each print job's pages
    std::optional<std::string> clipboard;  // nothing after clear
    int clipboardClears = 0;
    int endCalls = 0;

    // Script.
    std::deque<std::optional<std::string>> fileAnswers;  // nothing = cancel; empty queue = cancel
    std::optional<platform::PrinterChoice> printerAnswer;  // nothing = cancel
    int linesPerPage = 60;
    std::string printError;
    platform::Datum date{6, 12, 2026};
    std::string folder = "/tmp";
    std::string dataFolder;  // the user's data folder; "" = none
    std::string configFolder;  // the user's settings folder; "" = none
    // What the locale makes of every number: "0,75" stands for a locale with a decimal comma.
    std::string numberText = "0.75";

    void messageBox(const platform::Message& message) override { messages.push_back(message); }
    std::optional<std::string> saveFileName(const platform::FileDialogOptions& options) override {
        saveDialogs.push_back(options);
        return nextFile();
    }
    std::optional<std::string> openFileName(const platform::FileDialogOptions& options) override {
        openDialogs.push_back(options);
        return nextFile();
    }
    std::optional<platform::PrinterChoice> printerDialog(bool landscape) override {
        printerDialogs.push_back(landscape);
        return printerAnswer;
    }
    int printLinesPerPage(const platform::PrinterChoice&, const std::string&, int) override { return linesPerPage; }
    std::string printPages(const platform::PrinterChoice&, const std::string&, int,
                           const std::vector<std::vector<std::string>>& pages) override {
        printed.push_back(pages);
        return printError;
    }
    void clipboardClear() override {
        ++clipboardClears;
        clipboard.reset();
    }
    void clipboardSetText(const std::string& text) override { clipboard = text; }
    platform::Datum today() override { return date; }
    std::string programFolder() override { return folder; }
    std::string userDataFolder() override { return dataFolder; }
    std::string userConfigFolder() override { return configFolder; }
    std::string localeNumberText(double) override { return numberText; }
    void endProgram() override { ++endCalls; }

private:
    std::optional<std::string> nextFile() {
        if (fileAnswers.empty()) return std::nullopt;
        auto answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
};

}  // namespace tarvik::test

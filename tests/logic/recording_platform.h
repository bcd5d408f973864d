// A platform without any toolkit for logic tests: fixed date and folders, records messages.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace tarvik::test {

// Implements each Platform override without a toolkit: the printer dialog returns nothing, a page
// holds 60 lines and printing returns an empty string.
struct RecordingPlatform : platform::Platform {
    std::vector<platform::Message> messages;
    std::vector<std::optional<std::string>> fileAnswers;  // answered front to back; empty = cancel
    // Options of every file dialog in call order, for open and save alike.
    std::vector<platform::FileDialogOptions> dialogs;
    // Returned by localeNumberText for any number.
    std::string numberText = "0.75";
    platform::Datum date{6, 12, 2026};
    std::string folder = "/opt/tarvik";
    std::string dataFolder;  // the user's data folder; "" = none

    void messageBox(const platform::Message& m) override { messages.push_back(m); }
    std::optional<std::string> saveFileName(const platform::FileDialogOptions& o) override { return answer(o); }
    std::optional<std::string> openFileName(const platform::FileDialogOptions& o) override { return answer(o); }
    std::optional<platform::PrinterChoice> printerDialog(bool) override { return {}; }
    int printLinesPerPage(const platform::PrinterChoice&, const std::string&, int) override { return 60; }
    std::string printPages(const platform::PrinterChoice&, const std::string&, int,
                           const std::vector<std::vector<std::string>>&) override { return {}; }
    void clipboardClear() override {}
    void clipboardSetText(const std::string&) override {}
    platform::Datum today() override { return date; }
    std::string programFolder() override { return folder; }
    std::string userDataFolder() override { return dataFolder; }
    std::string localeNumberText(double) override { return numberText; }
    void endProgram() override {}

private:
    // Records the options before answering, so cancelled dialogs are logged as well; once the
    // queue is used up, every further dialog returns nullopt, which means cancel.
    std::optional<std::string> answer(const platform::FileDialogOptions& o) {
        dialogs.push_back(o);
        if (fileAnswers.empty()) return std::nullopt;
        auto a = fileAnswers.front();
        fileAnswers.erase(fileAnswers.begin());
        return a;
    }
};

}  // namespace tarvik::test

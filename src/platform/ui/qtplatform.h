// The platform services on Qt: QMessageBox, QFileDialog, QPrintDialog/QPrinter, QClipboard.
#pragma once

#include <memory>

#include "platform/platform.h"

class QPrinter;
class QWidget;

namespace tarvik::platform {

class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    // Dialogs are centred over this window.
    void setDialogParent(QWidget* parent) { parent_ = parent; }

    // For tests of the real printing path: the printer dialog is no longer shown; it answers
    // `copies` copies in the orientation it was offered, and printing goes to the PDF file
    // `path` on A4 paper.
    void printToPdfWithoutDialog(const std::string& path, int copies);

    void messageBox(const Message& message) override;
    std::optional<std::string> saveFileName(const FileDialogOptions& options) override;
    std::optional<std::string> openFileName(const FileDialogOptions& options) override;
    std::optional<PrinterChoice> printerDialog(bool landscape) override;
    int printLinesPerPage(const PrinterChoice& choice, const std::string& font, int points) override;
    std::string printPages(const PrinterChoice& choice, const std::string& font, int points,
                           const std::vector<std::vector<std::string>>& pages) override;
    void clipboardClear() override;
    void clipboardSetText(const std::string& text) override;
    Datum today() override;
    std::string programFolder() override;
    std::string userDataFolder() override;
    std::string userConfigFolder() override;
    std::string localeNumberText(double value) override;
    void endProgram() override;

private:
    std::optional<std::string> fileDialog(const FileDialogOptions& options, bool save);

    QWidget* parent_ = nullptr;
    std::unique_ptr<QPrinter> printer_;  // the printer chosen in the last dialog
    std::string pdfPath_;                // set by printToPdfWithoutDialog
    int pdfCopies_ = 1;
};

}  // namespace tarvik::platform

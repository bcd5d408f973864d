// Qt implementation of the platform services.
#include "platform/ui/qtplatform.h"

#include "core/zeilen.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QWidget>

namespace tarvik::platform {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QString withLf(const std::string& text) { return qs(core::mitLf(text)); }

// "Text (*.TXT)|*.TXT" to Qt's "Text (*.TXT *.txt)": file names on Linux are case-sensitive.
QString qtFilter(const std::string& filter) {
    // The filter alternates label and pattern list; pairs are walked two at a time, and an
    // unpaired trailing part is ignored.
    const QStringList parts = qs(filter).split(QLatin1Char('|'));
    QStringList out;
    // Example: "Text (*.TXT)|*.TXT" splits into "Text (*.TXT)" and "*.TXT". The patterns become
    // *.TXT and *.txt, and the label, cut before "(", becomes "Text", giving "Text (*.TXT *.txt)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        QStringList all = patterns;
        for (const QString& p : patterns)
            if (!all.contains(p.toLower())) all << p.toLower();
        QString label = parts[i];
        const int paren = label.indexOf(QLatin1Char('('));
        if (paren >= 0) label = label.left(paren).trimmed();
        out << label + QStringLiteral(" (") + all.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    // Qt separates several filters with ";;".
    return out.join(QStringLiteral(";;"));
}

QFont printFont(const std::string& font, int points) {
    QFont f(qs(font));
    // The Monospace style hint lets Qt's font matching pick a fixed-pitch face when the named
    // family is missing.
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPointSize(points);
    return f;
}

}  // namespace

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

void QtPlatform::messageBox(const Message& message) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (message.icon) {
        case Icon::None: icon = QMessageBox::NoIcon; break;
        case Icon::Information: icon = QMessageBox::Information; break;
        case Icon::Warning: icon = QMessageBox::Warning; break;
        case Icon::Critical: icon = QMessageBox::Critical; break;
    }
    // With no dialog parent set, parent_ is null and the box has no owner window.
    QMessageBox box(icon, qs(message.title), withLf(message.text), QMessageBox::Ok, parent_);
    box.exec();
}

std::optional<std::string> QtPlatform::fileDialog(const FileDialogOptions& options, bool save) {
    QFileDialog dialog(parent_, qs(options.title));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Only an open dialog with fileMustExist demands an existing file; a save dialog always
    // accepts any name.
    dialog.setFileMode(save || !options.fileMustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(qtFilter(options.filter));
    dialog.setDefaultSuffix(qs(options.defaultExt));
    QFileDialog::Options o = QFileDialog::DontUseNativeDialog;
    // Qt asks before replacing a file only when overwritePrompt is set.
    if (!options.overwritePrompt) o |= QFileDialog::DontConfirmOverwrite;
    dialog.setOptions(o);
    if (!options.initialDir.empty()) dialog.setDirectory(qs(options.initialDir));
    if (!options.fileName.empty()) dialog.selectFile(qs(options.fileName));
    // Cancel, or an accepted dialog with no selected file, both give nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().first()).toStdString();
}

std::optional<std::string> QtPlatform::saveFileName(const FileDialogOptions& options) {
    return fileDialog(options, true);
}

std::optional<std::string> QtPlatform::openFileName(const FileDialogOptions& options) {
    return fileDialog(options, false);
}

// Only stores the values; they take effect at the next printerDialog call.
void QtPlatform::printToPdfWithoutDialog(const std::string& path, int copies) {
    pdfPath_ = path;
    pdfCopies_ = copies;
}

std::optional<PrinterChoice> QtPlatform::printerDialog(bool landscape) {
    // The printer is created on first use and kept, so what the user chose in the dialog also
    // holds for printLinesPerPage and printPages.
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer_->setCollateCopies(true);
    // With a PDF path set, no dialog is shown: the output goes to that file on A4, and the stored
    // copy count is answered.
    if (!pdfPath_.empty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(qs(pdfPath_));
        printer_->setPageSize(QPageSize(QPageSize::A4));
        printer_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        return PrinterChoice{pdfCopies_, landscape};
    }
    QPrintDialog dialog(printer_.get(), parent_);
    // Selection, page range and current page are turned off because callers always pass whole
    // pages.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    PrinterChoice choice;
    // Copies and orientation are read back from the printer, since the user may have changed them
    // in the dialog.
    choice.copies = printer_->copyCount();
    choice.landscape = printer_->pageLayout().orientation() == QPageLayout::Landscape;
    return choice;
}

int QtPlatform::printLinesPerPage(const PrinterChoice& choice, const std::string& font, int points) {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPageOrientation(choice.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QFontMetricsF metrics(printFont(font, points), printer_.get());
    // The paint-rect height is taken in device pixels at the printer's resolution, the same units
    // as the metrics bound to printer_.
    const double height = printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
    // The division truncates, and at least one line is always answered. For example, a height of
    // 6000 and a line spacing of 110 give 54 lines.
    const int lines = static_cast<int>(height / metrics.lineSpacing());
    return lines > 0 ? lines : 1;
}

std::string QtPlatform::printPages(const PrinterChoice& choice, const std::string& font, int points,
                                   const std::vector<std::vector<std::string>>& pages) {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPageOrientation(choice.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The copies are already in the pages: the printer must not repeat them.
    printer_->setCopyCount(1);
    QPainter painter;
    // If the painter cannot open the printer, nothing is printed and the German failure text is
    // returned.
    if (!painter.begin(printer_.get())) return "Der Drucker konnte nicht geöffnet werden.";
    painter.setFont(printFont(font, points));
    const QFontMetricsF metrics(painter.font(), printer_.get());
    const double width = printer_->pageLayout().paintRectPixels(printer_->resolution()).width();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // begin() already opened the first page, so newPage is needed only before each later page.
        if (p > 0 && !printer_->newPage()) {
            painter.end();
            return "Der Drucker hat keine neue Seite angenommen.";
        }
        // The first baseline sits one ascent down, so the top of the first line touches the top of
        // the paint area.
        double y = metrics.ascent();
        painter.save();
        // Clipping to the paint rect cuts long lines at the right edge; save and restore keep the
        // clip from carrying over to the next page.
        painter.setClipRect(QRectF(0, 0, width, printer_->pageLayout().paintRectPixels(printer_->resolution()).height()));
        for (const std::string& line : pages[p]) {
            painter.drawText(QPointF(0, y), qs(line));
            y += metrics.lineSpacing();
        }
        painter.restore();
    }
    // end() finishes the print job, and a failure there is reported as well.
    if (!painter.end()) return "Der Druckauftrag konnte nicht abgeschlossen werden.";
    return {};
}

void QtPlatform::clipboardClear() { QApplication::clipboard()->clear(); }

void QtPlatform::clipboardSetText(const std::string& text) {
    QApplication::clipboard()->setText(qs(text));
}

Datum QtPlatform::today() {
    const QDate d = QDate::currentDate();
    return Datum{d.day(), d.month(), d.year()};
}

std::string QtPlatform::programFolder() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString();
}

std::string QtPlatform::userDataFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath creates any missing folders. An empty location, or a failure to create it, gives "".
    if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
    return QDir::toNativeSeparators(folder).toStdString();
}

std::string QtPlatform::userConfigFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
    return QDir::toNativeSeparators(folder).toStdString();
}

std::string QtPlatform::localeNumberText(double value) {
    // A default-constructed QLocale follows the system locale unless the application has set
    // another default.
    return QLocale().toString(value).toStdString();
}

void QtPlatform::endProgram() {
    // Every top-level window is hidden first so none stays visible. exit(0) then ends the event
    // loop with code 0.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QCoreApplication::exit(0);
}

}  // namespace tarvik::platform

// Shared window helpers.
#include "widgets/fenster.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QFocusEvent>
#include <QFont>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "core/zahltext.h"
#include "core/zeilen.h"
#include "widgets/feldzugang.h"

namespace tarvik::ui {

namespace {

class FeldFilter : public QObject {
public:
    FeldFilter(QWidget* field, FeldOptionen options) : QObject(field), options_(std::move(options)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            // Deferred, so a mouse click that gave the focus does not undo the selection.
            QTimer::singleShot(0, watched, [watched] { selectAllIn(watched); });
            return false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (options_.onEnter) {
                options_.onEnter();
                return true;
            }
            return false;
        }
        if (!options_.numeric) return false;
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) ||
            key->matches(QKeySequence::Cut) || key->matches(QKeySequence::SelectAll) ||
            key->matches(QKeySequence::Undo))
            return false;
        const QString text = key->text();
        if (text.isEmpty()) return false;  // navigation keys carry no character
        const char16_t c = text.at(0).unicode();
        // Control keys (Esc, Tab, Backspace, Delete) keep their own meaning: Esc must still
        // reach the window's cancel button.
        if (c < 32 || c == 127) return false;
        int16_t code = c < 256 ? static_cast<int16_t>(c) : int16_t{0};
        if (!core::FuIsZahlZeichen(code) || text.size() > 1) return true;
        if (code != static_cast<int16_t>(c)) {
            insertInto(watched, QString(QChar(code)));
            return true;
        }
        return false;
    }

private:
    static void selectAllIn(QObject* o) {
        if (auto* le = qobject_cast<QLineEdit*>(o)) le->selectAll();
        else if (auto* pe = qobject_cast<QPlainTextEdit*>(o)) pe->selectAll();
    }
    static void insertInto(QObject* o, const QString& s) {
        if (auto* le = qobject_cast<QLineEdit*>(o)) le->insert(s);
        else if (auto* pe = qobject_cast<QPlainTextEdit*>(o)) pe->insertPlainText(s);
    }

    FeldOptionen options_;
};

// Esc pressed anywhere in a window and not used by the focused control reaches the window
// on its way up the parents; there it clicks the window's cancel button.
class EscFilter : public QObject {
public:
    EscFilter(QPushButton* button, QObject* parent) : QObject(parent), button_(button) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
            static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
            button_->click();
            return true;
        }
        return false;
    }

private:
    QPushButton* button_;
};

}  // namespace

QString qsLf(std::string_view s) {
    const std::string lf = core::mitLf(s);
    return QString::fromUtf8(lf.data(), static_cast<qsizetype>(lf.size()));
}

void setTwipsGeometry(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

void setTextColors(QWidget* w, const QColor& text, const QColor& background) {
    QPalette p = w->palette();
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, background);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setButtonFace(QPushButton* b, const QColor& face) {
    QPalette p = b->palette();
    p.setColor(QPalette::Button, face);
    b->setPalette(p);
}

void makeResultField(QLineEdit* field) {
    installFieldAccessibility();
    field->setReadOnly(true);
    setTextColors(field, Schwarz, Hellgelb);
}

QFont sansFont(double points, bool bold) {
    // Arial's metrics (Liberation Sans on Linux) are close to the dialog font the layouts in
    // twips were made for; wider system fonts would cut captions off.
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QFont windowFont() {
    // The Debian package depends on fonts-dejavu-core, and scripts/bootstrap installs it.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(9);
    return f;
}

QFont courierFont(double points) {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPointSizeF(points);
    return f;
}

void installFeld(QLineEdit* field, FeldOptionen options) {
    installFieldAccessibility();
    field->installEventFilter(new FeldFilter(field, std::move(options)));
}

void installFeld(QPlainTextEdit* field, FeldOptionen options) {
    field->installEventFilter(new FeldFilter(field, std::move(options)));
}

void makeCancelButton(QPushButton* button, QWidget* window) {
    button->setAccessibleDescription(QString::fromUtf8(EscBeschreibung));
    window->installEventFilter(new EscFilter(button, window));
}

void makeCloseButton(QPushButton* button, QWidget* window) {
    button->setObjectName(QStringLiteral("cmdClose"));
    button->setAccessibleName(QString::fromUtf8("Schließen"));
    makeCancelButton(button, window);
}

void chooseOnSelection(QComboBox* box) {
    QItemSelectionModel* auswahl = box->view()->selectionModel();
    QObject::connect(auswahl, &QItemSelectionModel::selectionChanged, box, [box, auswahl] {
        const QModelIndexList gewaehlt = auswahl->selectedIndexes();
        if (gewaehlt.size() != 1) return;
        const QModelIndex zeile = gewaehlt.front();
        // Pointing and the arrow keys move the current item together with the selection.
        if (zeile == auswahl->currentIndex() || zeile.row() == box->currentIndex()) return;
        box->setCurrentIndex(zeile.row());
        box->hidePopup();
    });
}

void closeForm(QWidget* form) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) sub->close();
    else form->close();
}

}  // namespace tarvik::ui

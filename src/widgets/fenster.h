// Small helpers every window uses: twips, colours, fonts, the shared field behaviour
// (whole-text selection on focus, numeric key filter, Enter), the Esc button and closing.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QComboBox;
class QFont;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tarvik::ui {

// Window geometry is written in twips: 1440 per logical inch, Qt's logical pixel is 1/96 inch.
inline int twips(int t) { return (t >= 0 ? t + 7 : t - 7) / 15; }
inline int toTwips(int px) { return px * 15; }
void setTwipsGeometry(QWidget* w, int left, int top, int width, int height);

inline const QColor Hellgelb(255, 255, 192);  // result fields
inline const QColor Hellgruen(192, 255, 192); // main action buttons
inline const QColor Weiss(255, 255, 255);
inline const QColor Rot(255, 0, 0);
inline const QColor Schwarz(0, 0, 0);

void setTextColors(QWidget* w, const QColor& text, const QColor& background);
void setButtonFace(QPushButton* b, const QColor& face);
// A read-only result field: light yellow, black text.
void makeResultField(QLineEdit* field);

// "MS Sans Serif" stands in as the system font; "Courier New" for fixed-pitch tables.
QFont sansFont(double points, bool bold = false);
QFont courierFont(double points);
// The program's own proportional font, for what the forms do not set themselves: menus, tool
// and status bar, window titles, message boxes. Named rather than left to the desktop's default,
// which on a machine with only the Liberation faces is fixed-pitch and makes the main window wider.
QFont windowFont();

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }
// A multi-line text of the logic (CR LF) for a Qt text widget (LF).
QString qsLf(std::string_view s);

// Field behaviour. Selects the whole text when the field gets the focus; with `numeric`,
// typed characters pass FuIsZahlZeichen (a comma becomes a point, Ctrl+C/Ctrl+V pass);
// `onEnter`, if given, runs on Enter instead of inserting anything.
struct FeldOptionen {
    bool numeric = false;
    std::function<void()> onEnter;
};
void installFeld(QLineEdit* field, FeldOptionen options);
void installFeld(QPlainTextEdit* field, FeldOptionen options);

// The button that Esc clicks while the focus is anywhere in `window` (the cancel button).
// Its accessible description tells a screen-reader user about the key.
void makeCancelButton(QPushButton* button, QWidget* window);
inline constexpr const char* EscBeschreibung = "Taste Esc";

// A screen reader's "Toggle" on an item of the drop-down list selects it without making it the
// current item, which alone neither keyboard nor mouse can do; the box then takes that item and
// closes its list, as a click on the item would.
void chooseOnSelection(QComboBox* box);

// Closes a form: its MDI sub-window if it has one, else the form itself.
void closeForm(QWidget* form);

}  // namespace tarvik::ui

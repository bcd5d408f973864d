// Accessible interface of a single-line text field that follows the field's read-only and
// enabled state for edits.
#include "widgets/feldzugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace tarvik::ui {

namespace {

// Every method reads the live QLineEdit, so the role, state and text follow the field as it
// changes. Writes through either text interface are dropped unless the field is enabled and not
// read-only.
class FeldZugang : public QAccessibleWidget,
                   public QAccessibleTextInterface,
                   public QAccessibleEditableTextInterface {
public:
    // The field's text-change and Return signals are registered as controlling signals of the
    // accessible object.
    explicit FeldZugang(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    // The cast holds because feldFabrik only builds this for objects whose class is exactly
    // QLineEdit.
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
    // What a user can change with the keyboard, a screen reader may change too.
    bool editable() const { return field()->isEnabled() && !field()->isReadOnly(); }

    // Both text interfaces are this same object; every other interface type is left to
    // QAccessibleWidget.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The value is the display text, so a password field reports its masked echo. An empty value
    // falls back to the widget's own text, and an empty description falls back to the placeholder.
    QString text(QAccessible::Text t) const override {
        QString s = t == QAccessible::Value ? field()->displayText() : QString();
        if (s.isEmpty()) s = QAccessibleWidget::text(t);
        if (s.isEmpty() && t == QAccessible::Description) s = field()->placeholderText();
        return s;
    }

    // Only the value is guarded. validate may adjust neu, and the adjusted text is set as a whole;
    // text that is only Intermediate or Invalid is dropped without any change.
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        if (!editable()) return;
        QString neu = text;
        int pos = 0;
        if (field()->validator() && field()->validator()->validate(neu, pos) != QValidator::Acceptable) return;
        field()->setText(neu);
    }

    // The editable flag is always set; a read-only field shows up through readOnly instead. Any
    // echo mode other than Normal counts as a password edit.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.readOnly = field()->isReadOnly();
        s.passwordEdit = field()->echoMode() != QLineEdit::Normal;
        s.selectableText = true;
        return s;
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // There is at most one selection, with index 0. Otherwise both offsets stay 0; the end is
        // the start plus the selected length.
        if (selectionIndex != 0 || !field()->hasSelectedText()) return;
        *startOffset = field()->selectionStart();
        *endOffset = *startOffset + static_cast<int>(field()->selectedText().size());
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) field()->deselect();
    }
    // QLineEdit takes a start and a length, so the end offset is turned into a length.
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) field()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    // A reversed range gives an empty text, and mid clips a range that runs past the end.
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset) return {};
        return field()->displayText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(field()->displayText().size()); }
    // x is the contents rectangle's left edge plus the left text margin, plus 2, plus the advance
    // of the text before the offset. The width is that one character's advance and the height is
    // the font height, mapped to screen coordinates. An offset out of range gives an empty
    // rectangle.
    QRect characterRect(int offset) const override {
        const QString t = field()->displayText();
        if (offset < 0 || offset >= t.size()) return {};
        // The text starts inside the frame and the margins; a scrolled field is not accounted for.
        QStyleOptionFrame option;
        option.initFrom(field());
        const QRect inner = field()->style()->subElementRect(QStyle::SE_LineEditContents, &option, field());
        const QFontMetrics fm(field()->font());
        const QMargins m = field()->textMargins();
        const int x = inner.x() + m.left() + 2 + fm.horizontalAdvance(t.left(offset));
        const QRect r(x, inner.y() + m.top(), fm.horizontalAdvance(t.at(offset)), fm.height());
        return QRect(field()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    // Moving the cursor to the end first and then to the start lets the field scroll toward both
    // ends, leaving the cursor at the start.
    void scrollToSubstring(int startIndex, int endIndex) override {
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }
    // No attributes are offered; the attribute range collapses to the offset itself.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        // An offset of -2 is replaced by the cursor position before the base implementation splits
        // the text.
        return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return QAccessibleTextInterface::textAtOffset(offset == -2 ? cursorPosition() : offset, type, start, end);
    }

    // QAccessibleEditableTextInterface: the whole new text goes in at once, as Qt's does, so
    // the field's change handler runs once per edit.
    void deleteText(int startOffset, int endOffset) override {
        // These edits work on text(), the real text, not displayText(), and set the result with a
        // single setText.
        if (editable()) field()->setText(field()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        if (editable()) field()->setText(field()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (editable()) field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
    }
};

// Qt may ask with the name "QLineEdit" for subclasses too, so the exact meta-object check leaves
// them to Qt's factories. Returning nullptr hands the request on.
QAccessibleInterface* feldFabrik(const QString& className, QObject* object) {
    // Plain text fields only; subclasses (the file dialog's, the spin box's editor) keep Qt's.
    if (className != QLatin1String("QLineEdit") || !object || object->metaObject() != &QLineEdit::staticMetaObject)
        return nullptr;
    return new FeldZugang(static_cast<QLineEdit*>(object));
}

}  // namespace

// The static local runs its initializer once, so the factory is installed a single time however
// often this is called.
void installFieldAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(feldFabrik);
        return true;
    }();
    (void)installed;
}

}  // namespace tarvik::ui

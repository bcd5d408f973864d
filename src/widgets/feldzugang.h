// The text fields as a screen reader sees them. Qt's own accessible text field writes through its
// editable-text interface into read-only and disabled fields too, which neither keyboard nor
// mouse can change: a result could be overwritten, or a switched-off density stored. This one
// refuses such edits and is Qt's in every other respect.
#pragma once

namespace tarvik::ui {

// Installs the interface for every QLineEdit asked for afterwards; once per process is enough,
// further calls do nothing. Windows call it (through the field helpers) before anyone asks.
void installFieldAccessibility();

}  // namespace tarvik::ui

#pragma once
// Control helpers shared by Setup's windows: language texts in rich-text boxes, licence and
// readme files, right-to-left reading, the character set of a window's fonts and the hover
// underline of check and radio boxes.
#include <string>

#include "RichEdit.h"
#include "Window.h"

namespace setup {

// Renders the text with its markup (escapes, bold) into a label-like box; for the
// right-to-left character sets the box is first rebuilt right to left.
void SetRichText(ui::RichEdit& box, const std::string& text, int charset);

// Loads the file into the box: plain text for a ".txt" file, rich text otherwise. For the
// right-to-left character sets the text decides the box's reading order. The box takes the
// system's window colour. False (the box as it was) when the file cannot be read.
bool LoadTextFile(ui::RichEdit& box, const std::string& path, int charset);

// Right-to-left reading, text on the right, for a plain control (label, button, box, memo).
void SetRightToLeftReading(ui::Window& control);

// The window and every control on it draw their texts in the character set.
void ApplyFontCharset(ui::Window& window, int charset);

// Shows the path in the label, shortened with an ellipsis in the middle to fit its width.
void SetCompactPath(ui::Window& label, const std::string& path);

// The caption is underlined while the mouse is over the box (themed windows only).
void AddHoverUnderline(ui::Window& box);

}  // namespace setup

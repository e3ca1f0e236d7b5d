#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <string>
#include <string_view>

namespace vantrel {

void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color);

// What a screen reader says of a control: its name (a German window text,
// Marked) and what it does. A control without a name of its own is named by
// its text.
void Describe(QWidget& control, std::string_view name, const std::string& description);

} // namespace vantrel

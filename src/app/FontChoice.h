#pragma once

#include <QString>

namespace vantrel {

// The window's font family: Tahoma when the machine has it, else the
// Tahoma-metric font of the Wine fonts, else DejaVu Sans. Needs a
// QGuiApplication; the choice is made once.
QString WindowFontFamily();

} // namespace vantrel

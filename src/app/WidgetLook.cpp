/*
 * Sets one palette role or the accessible texts of a widget, leaving its other palette roles as
 * they are.
 */
#include "WidgetLook.h"

#include "Language.h"

namespace vantrel {

void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette colours = widget.palette();
    colours.setColor(role, color);
    widget.setPalette(colours);
}

void Describe(QWidget& control, std::string_view name, const std::string& description)
{
    // An empty name keeps the accessible name already there.
    if (!name.empty())
        control.setAccessibleName(WindowText(name));
    control.setAccessibleDescription(QString::fromStdString(description));
}

} // namespace vantrel

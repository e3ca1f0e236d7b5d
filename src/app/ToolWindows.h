#pragma once

#include "plate/WindowZoom.h"

#include <QWidget>

#include <memory>

namespace vantrel {

// Shows a tool window beside the main window, made at the main window's
// zoom when first shown, or hides it again.
template <typename TToolWindow>
void ToggleToolWindow(std::unique_ptr<TToolWindow>& window, QWidget& mainWindow, double zoom)
{
    if (!window) {
        window = std::make_unique<TToolWindow>(&mainWindow);
        if (zoom != MinZoom)
            window->SetZoom(zoom);
        window->PlaceBeside(mainWindow);
    }
    window->setVisible(!window->isVisible());
}

} // namespace vantrel

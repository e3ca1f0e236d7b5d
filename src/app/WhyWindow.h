#pragma once

#include "plate/WhyView.h"

#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include <array>

namespace vantrel {

// The tool window "Warum?" beside the main window: the last step of the
// search that steps in plain sentences, the taken cell and its neighbours
// in a 3 × 3 diagram, the search's pseudocode with its current line
// marked, and the board's colours.
class TWhyWindow : public QWidget {
public:
    explicit TWhyWindow(QWidget* mainWindow);

    void Show(const TWhyView& view);
    // Beside the main window and wholly on its screen (see ToolWindowPlace).
    void PlaceBeside(const QWidget& mainWindow);
    // Its font zoom times its own, as the main window's.
    void SetZoom(double zoom);

private:
    void ShowDiagram(const TWhyView& view);
    void ShowCode(const TWhyView& view);
    void FitCodeWidth();
    QWidget* MakeLegend();

    QFont laidOutFont_;
    QLabel search_{this};
    QLabel sentences_;
    std::array<QLabel*, DiagramSide * DiagramSide> diagram_{};
    QListWidget code_{this};
};

} // namespace vantrel

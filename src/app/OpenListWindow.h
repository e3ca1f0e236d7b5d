#pragma once

#include "OpenListModel.h"

#include <QFont>
#include <QLabel>
#include <QTableView>
#include <QWidget>

namespace vantrel {

// A small tool window beside the main window, wide enough for its columns: the open list in its current
// order, the item to be expanded next (always the last) marked. Cells of
// equal F stand in the order the list's quicksort left them, which decides
// which of them comes next.
class TOpenListWindow : public QWidget {
public:
    explicit TOpenListWindow(QWidget* mainWindow);

    void ShowRows(std::vector<TOpenListRow> rows, bool markNext);
    const TOpenListModel& Rows() const { return model_; }
    // Beside the main window and wholly on its screen (see ToolWindowPlace).
    void PlaceBeside(const QWidget& mainWindow);
    // Its font and size zoom times its own, as the main window's.
    void SetZoom(double zoom);

private:
    int WidthForColumns() const;
    void FitSize(double zoom);

    QFont laidOutFont_;
    TOpenListModel model_;
    QLabel hint_{this};
    QTableView table_{this};
};

} // namespace vantrel

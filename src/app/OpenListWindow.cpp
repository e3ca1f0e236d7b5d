#include "OpenListWindow.h"

#include "Language.h"
#include "ToolWindowPlace.h"
#include "ZoomLayout.h"
#include "plate/WindowTexts.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace vantrel {

namespace {

// Its least width; its height is the screen's.
constexpr int LeastWidth = 300;
constexpr int GapToMainWindow = 8;
// The widest value a column shows: G and F reach five digits on a maze.
const QString WidestValue = QStringLiteral("99999");

} // namespace

TOpenListWindow::TOpenListWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool)
{
    setObjectName(QStringLiteral("OpenListWindow"));
    setWindowTitle(WindowText(OpenListTitle));
    // The main window keeps the keyboard, and "find Path" its focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    hint_.setObjectName(QStringLiteral("OpenListHint"));
    hint_.setWordWrap(true);
    hint_.setText(WindowText(OpenListHint));
    table_.setObjectName(QStringLiteral("OpenListTable"));
    table_.setAccessibleName(WindowText(OpenListTitle));
    table_.setAccessibleDescription(WindowText(OpenListHint));
    table_.setModel(&model_);
    table_.setFocusPolicy(Qt::NoFocus);
    table_.setSelectionMode(QAbstractItemView::NoSelection);
    table_.verticalHeader()->hide();
    table_.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto* const layout = new QVBoxLayout(this);
    layout->addWidget(&hint_);
    layout->addWidget(&table_);
    laidOutFont_ = font();
    FitSize(1);
}

void TOpenListWindow::SetZoom(double zoom)
{
    setFont(ZoomedFont(laidOutFont_, zoom));
    FitSize(zoom);
}

// As tall as the screen's free area with the frame, which is taken to be
// the main window's until its own is known.
void TOpenListWindow::FitSize(double zoom)
{
    const QWidget& framed = isVisible() ? *this : *parentWidget();
    const int frameHeight = framed.frameGeometry().height() - framed.height();
    resize(
        std::max(qRound(LeastWidth * zoom), WidthForColumns()), screen()->availableGeometry().height() - frameHeight);
}

// The columns share the width alike, so each gets what the widest needs:
// its title or the widest value with the cell's margins. Beside them the
// table's frame, its scroll bar and the window's margins.
int TOpenListWindow::WidthForColumns() const
{
    const QHeaderView& header = *table_.horizontalHeader();
    const int cellMargins = 2 * (table_.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table_) + 1);
    int column = QFontMetrics(table_.font()).horizontalAdvance(WidestValue) + cellMargins;
    for (int section = 0; section < model_.columnCount(); ++section)
        column = std::max(column, header.sectionSizeHint(section));
    const QMargins margins = layout()->contentsMargins();
    return model_.columnCount() * column + 2 * table_.frameWidth()
        + table_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &table_) + margins.left() + margins.right();
}

void TOpenListWindow::ShowRows(std::vector<TOpenListRow> rows, bool markNext)
{
    model_.SetRows(std::move(rows), markNext);
    if (model_.MarkedRow() < 0)
        return;
    // The table lays out new rows only later, and until then its scroll bar
    // cannot reach a row beyond the old ones.
    table_.doItemsLayout();
    table_.scrollTo(model_.index(model_.MarkedRow(), 0));
}

void TOpenListWindow::PlaceBeside(const QWidget& mainWindow)
{
    PlaceToolWindowBeside(*this, mainWindow, GapToMainWindow);
}

} // namespace vantrel

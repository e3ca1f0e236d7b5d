#include "OpenListWindow.h"

#include "WindowTexts.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace vantrel {

namespace {

constexpr QSize WindowSize{300, 420};
constexpr int GapToMainWindow = 8;

} // namespace

TOpenListWindow::TOpenListWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool)
{
    setObjectName(QStringLiteral("OpenListWindow"));
    setWindowTitle(QString::fromUtf8(OpenListTitle));
    // The main window keeps the keyboard, and "find Path" its focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(WindowSize);
    hint_.setObjectName(QStringLiteral("OpenListHint"));
    hint_.setWordWrap(true);
    hint_.setText(QString::fromUtf8(OpenListHint));
    table_.setObjectName(QStringLiteral("OpenListTable"));
    table_.setModel(&model_);
    table_.setFocusPolicy(Qt::NoFocus);
    table_.setSelectionMode(QAbstractItemView::NoSelection);
    table_.verticalHeader()->hide();
    table_.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto* const layout = new QVBoxLayout(this);
    layout->addWidget(&hint_);
    layout->addWidget(&table_);
}

void TOpenListWindow::ShowRows(std::vector<TOpenListRow> rows, bool markNext)
{
    model_.SetRows(std::move(rows), markNext);
    if (model_.MarkedRow() >= 0)
        table_.scrollTo(model_.index(model_.MarkedRow(), 0));
}

void TOpenListWindow::PlaceBeside(const QWidget& mainWindow)
{
    move(mainWindow.frameGeometry().topRight() + QPoint(GapToMainWindow, 0));
}

} // namespace vantrel

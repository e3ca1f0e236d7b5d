#include "WhyWindow.h"

#include "Language.h"
#include "ToolWindowPlace.h"
#include "ZoomLayout.h"
#include "bitmap/Colors.h"
#include "plate/Legend.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QPixmap>
#include <QVBoxLayout>

namespace vantrel {

namespace {

constexpr int GapToMainWindow = 8;
constexpr int SwatchSize = 12;

QColor QColorOf(TColor color)
{
    return QColor::fromRgb(PixelFromColor(color));
}

QString Lines(const std::vector<std::string>& lines)
{
    QStringList joined;
    for (const std::string& line : lines)
        joined << QString::fromStdString(line);
    return joined.join(QLatin1Char('\n'));
}

} // namespace

TWhyWindow::TWhyWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool)
{
    setObjectName(QStringLiteral("WhyWindow"));
    setWindowTitle(WindowText(WhyTitle));
    // The main window keeps the keyboard, and "find Path" its focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    search_.setObjectName(QStringLiteral("WhySearch"));
    sentences_.setObjectName(QStringLiteral("WhySentences"));
    sentences_.setWordWrap(true);
    sentences_.setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* const diagram = new QGridLayout;
    for (std::size_t place = 0; place < diagram_.size(); ++place) {
        QLabel* const cell = diagram_[place] = new QLabel(this);
        cell->setObjectName(QStringLiteral("WhyDiagram%1").arg(place));
        cell->setFrameShape(QFrame::Box);
        cell->setAlignment(Qt::AlignCenter);
        cell->setMinimumWidth(70);
        diagram->addWidget(cell, static_cast<int>(place / DiagramSide), static_cast<int>(place % DiagramSide));
    }
    code_.setObjectName(QStringLiteral("WhyCode"));
    code_.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    code_.setFocusPolicy(Qt::NoFocus);
    auto* const layout = new QVBoxLayout(this);
    layout->addWidget(&search_);
    layout->addWidget(&sentences_);
    layout->addLayout(diagram);
    layout->addWidget(&code_, 1);
    layout->addWidget(MakeLegend());
    laidOutFont_ = font();
}

QWidget* TWhyWindow::MakeLegend()
{
    auto* const legend = new QWidget(this);
    legend->setObjectName(QStringLiteral("WhyLegend"));
    auto* const rows = new QGridLayout(legend);
    rows->setContentsMargins({});
    rows->addWidget(new QLabel(WindowText(LegendTitle), legend), 0, 0, 1, 2);
    int row = 1;
    for (const TLegendRow& entry : LegendRows) {
        QPixmap swatch(SwatchSize, SwatchSize);
        swatch.fill(QColorOf(entry.Color));
        auto* const colour = new QLabel(legend);
        colour->setPixmap(swatch);
        rows->addWidget(colour, row, 0);
        rows->addWidget(new QLabel(WindowText(entry.Text), legend), row++, 1);
    }
    rows->setColumnStretch(1, 1);
    return legend;
}

void TWhyWindow::Show(const TWhyView& view)
{
    search_.setText(QString::fromStdString(view.Search));
    sentences_.setText(QString::fromStdString(WhyText(view)));
    ShowDiagram(view);
    ShowCode(view);
}

void TWhyWindow::ShowDiagram(const TWhyView& view)
{
    for (std::size_t place = 0; place < diagram_.size(); ++place) {
        QLabel& cell = *diagram_[place];
        cell.setText(view.Diagram ? Lines((*view.Diagram)[place].Lines) : QString());
        QFont bold = cell.font();
        bold.setBold(view.Diagram && (*view.Diagram)[place].Taken);
        cell.setFont(bold);
    }
}

void TWhyWindow::ShowCode(const TWhyView& view)
{
    if (code_.count() != static_cast<int>(view.Code.size())) {
        code_.clear();
        for (std::size_t line = 0; line < view.Code.size(); ++line)
            code_.addItem(QString());
    }
    for (std::size_t line = 0; line < view.Code.size(); ++line)
        code_.item(static_cast<int>(line))->setText(QString::fromStdString(view.Code[line]));
    code_.setCurrentRow(view.CodeLine);
}

void TWhyWindow::PlaceBeside(const QWidget& mainWindow)
{
    PlaceToolWindowBeside(*this, mainWindow, GapToMainWindow);
}

void TWhyWindow::SetZoom(double zoom)
{
    setFont(ZoomedFont(laidOutFont_, zoom));
    adjustSize();
}

} // namespace vantrel

/*
 * Builds a window that explains one search step and refills it from a view at each Show. The
 * constructor lays out two columns, keeps the unzoomed font and sizes the window; Show then
 * rewrites the heading, sentences, diagram and code, while the legend stays as built. A change of
 * zoom sets the font anew from the kept one and measures the code column again.
 */
#include "WhyWindow.h"

#include "Language.h"
#include "ToolWindowPlace.h"
#include "ZoomLayout.h"
#include "bitmap/Colors.h"
#include "plate/Legend.h"
#include "plate/Pseudocode.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace vantrel {

namespace {

constexpr int GapToMainWindow = 8;
constexpr int SwatchSize = 12;
constexpr int LeastSentencesWidth = 330;
constexpr int LeastSentencesHeight = 260;
constexpr int CodeMargin = 12;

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
    sentences_.setAlignment(Qt::AlignTop | Qt::AlignLeft);
    sentences_.setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* const diagram = new QGridLayout;
    for (std::size_t place = 0; place < diagram_.size(); ++place) {
        // Places run row by row: in a diagram of side 3, place 5 is row 1, column 2.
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
    // Two columns, so that it stays within a laptop's screen: the step on
    // the left, the code and the colours on the right.
    auto* const step = new QVBoxLayout;
    step->addWidget(&search_);
    // The sentences scroll where a step's are more than its height.
    auto* const sentences = new QScrollArea(this);
    sentences->setFrameShape(QFrame::NoFrame);
    // The label follows the view's width, at which its sentences wrap.
    sentences->setWidgetResizable(true);
    // The scroll area becomes the label's parent. The label is still a member, destroyed before
    // the base class deletes its children, and it leaves its parent then, so it is not deleted
    // twice.
    sentences->setWidget(&sentences_);
    sentences->setMinimumSize(LeastSentencesWidth, LeastSentencesHeight);
    step->addWidget(sentences, 1);
    step->addLayout(diagram);
    auto* const code = new QVBoxLayout;
    code->addWidget(&code_, 1);
    code->addWidget(MakeLegend());
    auto* const layout = new QHBoxLayout(this);
    layout->addLayout(step, 1);
    layout->addLayout(code, 1);
    laidOutFont_ = font();
    // After the code's font is set, because the width is measured in it; before adjustSize, which
    // takes up the new minimum.
    FitCodeWidth();
    adjustSize();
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
        // Without a diagram the cells are emptied and lose their bold, so that nothing stays from
        // the step before.
        cell.setText(view.Diagram ? Lines((*view.Diagram)[place].Lines) : QString());
        QFont bold = cell.font();
        bold.setBold(view.Diagram && (*view.Diagram)[place].Taken);
        cell.setFont(bold);
    }
}

void TWhyWindow::ShowCode(const TWhyView& view)
{
    // Items are made anew only when the number of lines differs; otherwise their texts are
    // replaced in place. New items start empty, as the loop below fills them.
    if (code_.count() != static_cast<int>(view.Code.size())) {
        code_.clear();
        for (std::size_t line = 0; line < view.Code.size(); ++line)
            code_.addItem(QString());
    }
    for (std::size_t line = 0; line < view.Code.size(); ++line)
        code_.item(static_cast<int>(line))->setText(QString::fromStdString(view.Code[line]));
    // A row outside the list, such as -1, leaves no line marked.
    code_.setCurrentRow(view.CodeLine);
}

// As wide as the longest line of any search's code, so that no line is cut
// and the window keeps its width from search to search.
void TWhyWindow::FitCodeWidth()
{
    int widest = 0;
    // Only the rules listed here count towards the width; a longer line of another rule could be
    // cut.
    for (const TTakeRule rule : {TTakeRule::QuickSortLast, TTakeRule::LowestSum, TTakeRule::LowestCost,
             TTakeRule::FirstIn, TTakeRule::LowestEstimate, TTakeRule::LastIn, TTakeRule::LastWithinBound})
        for (const TCodeLine& line : PseudocodeOf(rule))
            widest = std::max(widest, code_.fontMetrics().horizontalAdvance(WindowText(line.Text)));
    // Room for the scroll bar is kept even while it is hidden. A longest line of 300 with a frame
    // of 1 and a scroll bar of 16 gives 300 + 2 + 16 + 12 = 330.
    code_.setMinimumWidth(widest + 2 * code_.frameWidth()
        + code_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &code_) + CodeMargin);
}

void TWhyWindow::PlaceBeside(const QWidget& mainWindow)
{
    PlaceToolWindowBeside(*this, mainWindow, GapToMainWindow);
}

void TWhyWindow::SetZoom(double zoom)
{
    // From the kept font, not the current one, so that zooms do not multiply: 2 and then 1.5 gives
    // 1.5 times, not 3.
    setFont(ZoomedFont(laidOutFont_, zoom));
    FitCodeWidth();
    adjustSize();
}

} // namespace vantrel

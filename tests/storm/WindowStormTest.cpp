/*
 * Throws seeded random mouse events, ticks and searches at a real TMovePlate and compares it with
 * THandlerModel after each one. TStorm wraps the window's mouse handlers so that the model gets
 * the same calls, while ticks and button searches are passed to both by hand. RandomEvent makes
 * one step, RecordPath rereads the path after a search, and BrokenInvariant returns the first
 * difference found. The window must be exposed before the storm starts, since events go to its
 * window handle.
 */
#include "HandlerModel.h"

#include "MovePlate.h"
#include "search/Board.h"

#include <QTest>
#include <QWindow>

#include <cstring>
#include <memory>
#include <random>

using vantrel::storm::THandlerModel;

namespace vantrel {
namespace {

TColor ColorOf(THandlerModel::TShade shade)
{
    switch (shade) {
    case THandlerModel::TShade::Green:
        return clGreen;
    case THandlerModel::TShade::Red:
        return clRed;
    case THandlerModel::TShade::Blue:
        return clBlue;
    case THandlerModel::TShade::Black:
        // Black leaves the switch and shares the return below it.
        break;
    }
    return clBlack;
}

std::int32_t StateOf(THandlerModel::TKind kind)
{
    switch (kind) {
    case THandlerModel::TKind::Endpoint:
        return StateEndpoint;
    case THandlerModel::TKind::Wall:
        return StateWall;
    case THandlerModel::TKind::Free:
        break;
    }
    return StateFree;
}

const char* ButtonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return "left";
    case Qt::RightButton:
        return "right";
    case Qt::MiddleButton:
        return "middle";
    default:
        // RandomButton picks from four buttons, so the one left over here is the back button.
        return "back";
    }
}

// Random events against the real window, each followed by a check of
// everything that must always hold.
class TStorm {
public:
    TStorm(TMovePlate& window, std::uint32_t seed)
        : window_(window)
        , random_(seed)
    {
        // Ticks come from the storm, so that a run repeats exactly.
        window_.Timer1.blockSignals(true);
        WatchHandlers();
        // Picks up a path the window may already show before the first event.
        RecordPath();
    }

    // Empty when every invariant held, else what broke after which event.
    QString Run(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            const QString event = RandomEvent();
            // Checked after every single step, so the reported event is the one that brought the
            // difference to light.
            const QString broken = BrokenInvariant();
            if (!broken.isEmpty())
                return QStringLiteral("step %1 (%2): %3").arg(step).arg(event, broken);
        }
        return {};
    }

private:
    // Everything the handlers receive goes to the model as well, so the
    // model sees exactly what the window's handlers saw.
    void WatchHandlers()
    {
        // The original handler is copied into the lambda before the member is replaced, so the
        // wrapper can still call it. The lambdas hold this, so the storm must stay in place while
        // events arrive.
        auto down = window_.ImagePaint.OnMouseDown;
        window_.ImagePaint.OnMouseDown
            = [this, down](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
                  model_.Press(button, modifiers);
                  down(button, modifiers, at);
              };
        auto move = window_.ImagePaint.OnMouseMove;
        window_.ImagePaint.OnMouseMove = [this, move](QPoint at) {
            model_.Move(at);
            move(at);
        };
        auto up = window_.ImagePaint.OnMouseUp;
        window_.ImagePaint.OnMouseUp = [this, up](Qt::MouseButton button, QPoint at) {
            model_.Release(button, at);
            up(button, at);
            // The same three buttons that make the model's Release search; a back-button release
            // leaves the recorded path as it was.
            searched_ |= button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
        };
    }

    QString RandomEvent()
    {
        searched_ = false;
        // Out of 100: 35 ticks, 25 moves, 18 presses, 18 releases and 4 searches. Presses and
        // releases are drawn independently, so doubled presses and releases without a press occur
        // too.
        const int kind = Pick(100);
        QString event;
        if (kind < 35) {
            event = QStringLiteral("tick");
            // A stopped timer would not tick, so the event then does nothing, yet the invariants
            // are still checked.
            if (model_.TimerOn())
                window_.Timer1Timer(), model_.Tick();
        } else if (kind < 60) {
            const QPoint at = RandomPoint();
            event = QStringLiteral("move %1,%2").arg(at.x()).arg(at.y());
            QTest::mouseMove(window_.windowHandle(), WindowPoint(at));
        } else if (kind < 78) {
            const Qt::MouseButton button = RandomButton();
            const Qt::KeyboardModifiers modifiers = Pick(2) ? Qt::ShiftModifier : Qt::NoModifier;
            const QPoint at = RandomPoint();
            event = QStringLiteral("press %1%2 %3,%4")
                        .arg(ButtonName(button), modifiers ? " shift" : "")
                        .arg(at.x())
                        .arg(at.y());
            QTest::mousePress(window_.windowHandle(), button, modifiers, WindowPoint(at));
        } else if (kind < 96) {
            const Qt::MouseButton button = RandomButton();
            const QPoint at = RandomPoint();
            event = QStringLiteral("release %1 %2,%3").arg(ButtonName(button)).arg(at.x()).arg(at.y());
            QTest::mouseRelease(window_.windowHandle(), button, Qt::NoModifier, WindowPoint(at));
        } else {
            event = QStringLiteral("find Path");
            // Called directly, past the wrapped mouse handlers, so the model and searched_ have to
            // be told here.
            window_.B_PathClick();
            model_.Search();
            searched_ = true;
        }
        // Reread only after a search. Strokes in between change cells, but the recorded path stays
        // that of the last search.
        if (searched_)
            RecordPath();
        return event;
    }

    // The cells the search coloured: those on the way back from the goal's
    // parent to the start, when it found the goal.
    void RecordPath()
    {
        // Cleared first, so a search that found no path leaves the set empty.
        path_.clear();
        const TPlateModel& plate = window_.Model();
        if (!plate.Search.PathFound)
            return;
        // Begins at the goal's parent and stops at the start, so neither endpoint enters the set;
        // with the two side by side it stays empty.
        for (const TCell* cell = plate.Board.GoalCell->Parent; cell != plate.Board.StartCell; cell = cell->Parent)
            path_.insert(testing_support::PlaceOf(cell));
    }

    QString BrokenInvariant() const
    {
        const TPlateModel& plate = window_.Model();
        const TBoard& board = plate.Board;
        if (board.StartCell != board.CellAt(model_.Start().Row, model_.Start().Column))
            return QStringLiteral("the start is not where the rules put it");
        if (board.GoalCell != board.CellAt(model_.Goal().Row, model_.Goal().Column))
            return QStringLiteral("the goal is not where the rules put it");
        for (int row = 0; row < THandlerModel::Rows; ++row) {
            for (int column = 0; column < THandlerModel::Columns; ++column) {
                const TCell& cell = board.CellRef(row, column);
                const TCellPlace place{row, column};
                if (cell.State() != StateOf(model_.Kind(place)))
                    return QStringLiteral("cell %1:%2 has state %3").arg(row).arg(column).arg(cell.State());
                // Lime is allowed on a free path cell the model holds black, but not demanded: an
                // erasing tick may already have turned it black. A wall drawn over the path must
                // be blue.
                const bool onPath = cell.FillColor() == clLime && cell.State() == StateFree
                    && model_.Shade(place) == THandlerModel::TShade::Black && path_.contains(place);
                if (cell.FillColor() != ColorOf(model_.Shade(place)) && !onPath)
                    return QStringLiteral("cell %1:%2 has colour %3").arg(row).arg(column).arg(cell.FillColor(), 6, 16);
            }
        }
        // Blocked signals keep the timer's ticks from arriving but do not stop it from starting
        // and stopping, so its state can still be compared.
        if (window_.Timer1.isActive() != model_.TimerOn())
            return QStringLiteral("the timer is %1").arg(window_.Timer1.isActive() ? "on" : "off");
        if (plate.WallDrawing != model_.Drawing() || plate.WallErasing != model_.Erasing())
            return QStringLiteral("the stroke flags differ from the rules");
        const QImage& picture = window_.ImagePaint.Picture();
        const TBitmap& bitmap = plate.BoardBitmap;
        const auto bytes = static_cast<std::size_t>(bitmap.BytesPerLine()) * static_cast<std::size_t>(bitmap.Height());
        // The sizes are compared first, so memcmp does not run past the end of the smaller buffer.
        if (picture.sizeInBytes() != static_cast<qsizetype>(bytes)
            || std::memcmp(picture.constBits(), bitmap.Data(), bytes) != 0)
            return QStringLiteral("the image does not show the board bitmap");
        return {};
    }

    // Gives 0 to count - 1, so count must be at least 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    Qt::MouseButton RandomButton()
    {
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton};
        // The back button is in the draw one time in eight, and is then one of four, so it comes
        // up about once in 32 picks.
        return buttons[Pick(Pick(8) == 0 ? 4 : 3)];
    }

    // Image positions: far off, at the image's and board's edges, or anywhere
    // on the image or the window.
    QPoint RandomPoint()
    {
        // Multiples of 14 are ties between two cells: 742 is 53 times 14 and goes to column 52,
        // while 756 is 54 times 14 and stays at 54. The counts passed to Pick below must match the
        // lengths of these arrays.
        const int edgesX[] = {-1, 0, 13, 14, 741, 742, 755, 756, 757, 758};
        const int edgesY[] = {-1, 0, 13, 14, 447, 448, 457, 458};
        switch (Pick(5)) {
        case 0:
            // Braces evaluate from left to right, so x is drawn before y and a seed gives the same
            // points again.
            return {Pick(60001) - 30000, Pick(60001) - 30000};
        case 1:
            return {edgesX[Pick(10)], edgesY[Pick(8)]};
        case 2:
            return {Pick(900) - 50, Pick(700) - 50};
        // Takes two of the five draws, so positions on the image are the most frequent.
        default:
            return {Pick(758), Pick(458)};
        }
    }

    QPoint WindowPoint(QPoint imagePoint) const { return window_.ImagePaint.mapTo(&window_, imagePoint); }

    TMovePlate& window_;
    std::mt19937 random_;
    THandlerModel model_;
    // Cells between the endpoints on the last path found; empty when that search found none.
    testing_support::TPlaces path_;
    // Cleared as an event begins, set by the release wrapper or the direct search, and read as the
    // event ends.
    bool searched_ = false;
};

} // namespace

// Seeds and length can be set from outside to repeat or lengthen a run:
// VANTREL_STORM_SEED and VANTREL_STORM_STEPS.
class WindowStormTest : public QObject {
    Q_OBJECT

private slots:
    // QTest warns about every event sent outside the window; the storm
    // sends thousands on purpose.
    void initTestCase()
    {
        // Static, because a handler must be a plain function pointer and so its lambda cannot
        // capture the previous handler.
        static QtMessageHandler forward = nullptr;
        forward = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.contains(QLatin1String("occurs outside target window")))
                forward(type, context, text);
        });
    }

    void KeepsEveryInvariant_data()
    {
        QTest::addColumn<std::uint32_t>("seed");
        const QByteArray chosen = qgetenv("VANTREL_STORM_SEED");
        if (!chosen.isEmpty()) {
            // Text that is not a number converts to 0 and runs as seed 0.
            QTest::newRow(chosen.constData()) << static_cast<std::uint32_t>(chosen.toULong());
            return;
        }
        for (const std::uint32_t seed : {1u, 2u, 3u, 20261215u})
            QTest::newRow(QByteArray::number(seed).constData()) << seed;
    }

    void KeepsEveryInvariant()
    {
        QFETCH(std::uint32_t, seed);
        // Gives 0 when the variable is unset or not a number; zero and negative values fall back
        // to 3000 steps below.
        const int steps = qEnvironmentVariableIntValue("VANTREL_STORM_STEPS");
        auto window = std::make_unique<TMovePlate>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        TStorm storm(*window, seed);
        const QString broken = storm.Run(steps > 0 ? steps : 3000);
        // The seed goes into the message so that the failing run can be repeated.
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(broken)));
    }
};

} // namespace vantrel

// The test class is declared in a .cpp file, so the code moc generates for it is included below,
// after the class.
QTEST_MAIN(vantrel::WindowStormTest)
#include "WindowStormTest.moc"

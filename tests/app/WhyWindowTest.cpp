#include "MovePlate.h"
#include "plate/Pseudocode.h"
#include "plate/WhyView.h"

#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

namespace vantrel {

namespace {

// The main window's place and size and those of every control in it.
QList<QRect> LayoutOf(const QWidget& window)
{
    QList<QRect> places{window.geometry()};
    for (const QWidget* child : window.findChildren<QWidget*>())
        if (child->window() == &window)
            places << child->geometry();
    return places;
}

} // namespace

// "Warum?": opened and closed by its key beside a main window laid out as
// before, showing the model's explanation of the search that steps.
class TestWhyWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensAndClosesWithTheLayoutUnchanged();
    void showsTheModelsExplanation();

private:
    TWhyWindow& Why();
    QString Sentences();

    std::unique_ptr<TMovePlate> window_;
};

void TestWhyWindow::init()
{
    window_ = std::make_unique<TMovePlate>();
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestWhyWindow::cleanup()
{
    window_.reset();
}

TWhyWindow& TestWhyWindow::Why()
{
    if (window_->WhyWindow() == nullptr || !window_->WhyWindow()->isVisible())
        QTest::keyClick(window_->windowHandle(), Qt::Key_Y);
    return *window_->WhyWindow();
}

QString TestWhyWindow::Sentences()
{
    return Why().findChild<QLabel*>(QStringLiteral("WhySentences"))->text();
}

void TestWhyWindow::opensAndClosesWithTheLayoutUnchanged()
{
    const QList<QRect> before = LayoutOf(*window_);
    QCOMPARE(window_->WhyWindow(), nullptr);
    QTest::keyClick(window_->windowHandle(), Qt::Key_Y);
    QVERIFY(window_->WhyWindow() != nullptr);
    QVERIFY(window_->WhyWindow()->isVisible());
    QCOMPARE(LayoutOf(*window_), before);
    // Its size is known before it is placed, so that it opens wholly on the screen.
    QVERIFY(window_->screen()->availableGeometry().contains(window_->WhyWindow()->frameGeometry()));
    QTest::keyClick(window_->windowHandle(), Qt::Key_Y);
    QVERIFY(!window_->WhyWindow()->isVisible());
    QCOMPARE(LayoutOf(*window_), before);
}

void TestWhyWindow::showsTheModelsExplanation()
{
    QVERIFY(Sentences().startsWith(QStringLiteral("Noch kein Schritt")));
    window_->StepButton.click();
    window_->StepButton.click();
    const TWhyView own = WhyViewOf(window_->Model());
    QCOMPARE(Sentences(), QString::fromStdString(WhyText(own)));
    QVERIFY(Sentences().startsWith(QStringLiteral("Schritt 2 nimmt")));
    QVERIFY(Why().findChild<QLabel*>(QStringLiteral("WhyDiagram4"))->text().startsWith(QStringLiteral("genommen\nG ")));
    const auto& code = *Why().findChild<QListWidget*>(QStringLiteral("WhyCode"));
    QCOMPARE(code.count(), static_cast<int>(own.Code.size()));
    QCOMPARE(code.currentRow(), CodeLineAt(PseudocodeOf(TTakeRule::QuickSortLast), TCodePoint::Take));

    // A chosen comparison is the search that steps.
    QTest::keyClick(window_->windowHandle(), Qt::Key_A);
    window_->StepButton.click();
    const TWhyView comparison = WhyViewOf(window_->Model());
    QCOMPARE(comparison.Search, std::string("A* (optimal)"));
    QCOMPARE(Sentences(), QString::fromStdString(WhyText(comparison)));
    QCOMPARE(code.count(), static_cast<int>(PseudocodeOf(TTakeRule::LowestSum).size()));
}

} // namespace vantrel

QTEST_MAIN(vantrel::TestWhyWindow)
#include "WhyWindowTest.moc"

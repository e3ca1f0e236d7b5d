/*
 * Switches the application to English through the command line and then searches the visible and
 * accessible texts for traces of German. TextsOf gathers the texts of a widget tree, LooksGerman
 * judges each one, and ExpectEnglish reports the offenders with the situation they appeared in.
 * The window is put through searches, single steps and comparisons, because its texts change with
 * its state. Where the exact wording matters, as in error messages, dialogs and the explanation of
 * a step, the tests compare with fixed English text. The language is set once before the first
 * window is built.
 */
#include "CommandLine.h"
#include "FileDialogs.h"
#include "HandWorkedStep.h"
#include "HelpText.h"
#include "ModalTexts.h"
#include "MovePlate.h"
#include "WindowDriver.h"
#include "plate/ExplanationTexts.h"
#include "plate/WhyView.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace vantrel {

using testing_support::ButtonTexts;
using testing_support::CellCentre;
using testing_support::TextsOfModal;

namespace {

// German shows in its letters and quotation marks, or in words the
// window's German texts use.
bool LooksGerman(const QString& text)
{
    // The opening mark “ is left out on purpose of the search: English messages use it too, as in
    // “small.txt”.
    static const QRegularExpression letters(QStringLiteral("[äöüÄÖÜß„»«]"));
    // Whole words are matched, with case: "Liste" is found but "list" is not. Words that also
    // exist in English, such as "die" or "links", count as German here, so an English text using
    // them fails.
    static const QRegularExpression words(QStringLiteral(
        "\\b(und|oder|der|die|das|dem|ein|eine|einen|zu|mit|nicht|auf|im|zum|keine|kein|je|als|nach|neu|"
        "Brett|Bild|Datei|Dateien|Zelle|Zellen|Zeile|Spalte|Suche|Schritt|Schritte|Taste|Strg|Umschalt|Wand|"
        "Ziel|Weg|Tempo|Maustaste|Bedienung|Vergleich|Liste|Ablauf|Platz|offen|offene|geschlossen|erweitert|"
        "zeigen|speichern|öffnen|löschen|versetzen|zeichnen|kopieren|Hilfe|Vorgänger|oben|unten|links|rechts|"
        "frei|gierig|Breitensuche|Sekunde|Kosten|Züge|Zug|Ende|Leertaste|Eingabe|rückgängig|wiederholen)\\b"));
    return text.contains(letters) || text.contains(words);
}

// Every text a widget and its children show or give a screen reader.
QStringList TextsOf(QWidget& root)
{
    QStringList texts{root.windowTitle()};
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    // findChildren returns descendants only, so the root is added by hand.
    widgets.prepend(&root);
    for (QWidget* widget : widgets) {
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        // The accessible interface can give a name that the widget's own property leaves empty,
        // for instance one taken from a button's text. Not every object has an interface, hence
        // the null check.
        if (QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(widget))
            texts << accessible->text(QAccessible::Name) << accessible->text(QAccessible::Description);
        // qobject_cast gives null for other types, so each widget adds only the texts its class
        // has. Empty strings do no harm, as LooksGerman finds nothing in them.
        if (const auto* const label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        if (const auto* const button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* const group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
    }
    return texts;
}

// Keeps the messages instead of showing them.
class TKeptMessages : public TFileDialogs {
public:
    // The list belongs to the caller and must still exist whenever ShowError is called.
    explicit TKeptMessages(QStringList& messages)
        : messages_(messages)
    {
    }
    void ShowError(QWidget*, const QString& text) override { messages_ << text; }

private:
    QStringList& messages_;
};

} // namespace

// vantrel --language en: every text of the window, its tooltips, its
// accessible names, its status and cell lines, the open list, the help and
// the messages in English; Qt's own dialogs too.
class TestWindowEnglish : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before all tests, while init and cleanup run around each one.
    void initTestCase();
    void init();
    void cleanup();
    void everyTextIsTranslated();
    void noGermanIsLeftOnTheWindow();
    void helpAndMessagesAreEnglish();
    void dialogsAreEnglish();
    void explanationIsEnglish();

private:
    void ExpectEnglish(const QStringList& texts, const char* where);

    std::unique_ptr<TMovePlate> window_;
};

void TestWindowEnglish::initTestCase()
{
    // argv needs writable strings, so these are arrays and not literals; the list ends with a null
    // pointer that the count of 3 leaves out.
    char program[] = "vantrel";
    char option[] = "--language";
    char value[] = "en";
    char* argv[] = {program, option, value, nullptr};
    TStartBoard start;
    TWindowChoices choices;
    // Starting from German proves that the English below comes from the option and not from a
    // default.
    choices.Language = TLanguage::German;
    // No answer is expected here, since a valid language option alone should let the window open.
    QCOMPARE(AnswerBeforeWindow(3, argv, start, choices), std::nullopt);
    QCOMPARE(choices.Language, TLanguage::English);
    UseLanguage(*qApp, choices.Language, {QStringLiteral(VANTREL_TRANSLATIONS)});
}

void TestWindowEnglish::init()
{
    // There is no wait for activation: the key clicks in these tests go straight to the widget,
    // not to its QWindow.
    window_ = std::make_unique<TMovePlate>();
    window_->show();
}

void TestWindowEnglish::cleanup()
{
    window_.reset();
}

void TestWindowEnglish::ExpectEnglish(const QStringList& texts, const char* where)
{
    // A failing QVERIFY2 returns from this method only, so the calling test runs on after the
    // first German text.
    for (const QString& text : texts)
        QVERIFY2(!LooksGerman(text), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(where), text)));
}

// A text that update_translations added and nobody translated yet.
void TestWindowEnglish::everyTextIsTranslated()
{
    QFile source(QStringLiteral(VANTREL_TRANSLATION_SOURCE));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString translations = QString::fromUtf8(source.readAll());
    // Guards the search below, which would also find nothing in an empty or wrong file.
    QVERIFY(translations.count(QStringLiteral("<message")) > 100);
    // Matches a message with an empty source whose translation is marked unfinished, vanished or
    // obsolete. The first group captures the message's id, which is all the failure text can name.
    static const QRegularExpression unfinished(QStringLiteral("<message id=\"([^\"]*)\">\\s*<source></source>\\s*"
                                                              "<translation type=\"(unfinished|vanished|obsolete)\""));
    const QRegularExpressionMatch missing = unfinished.match(translations);
    QVERIFY2(!missing.hasMatch(), qPrintable(QStringLiteral("no English for: ") + missing.captured(1)));
}

void TestWindowEnglish::noGermanIsLeftOnTheWindow()
{
    // Exact texts show that a translation was really loaded; the search for German alone would
    // also accept empty texts.
    QCOMPARE(window_->windowTitle(), QStringLiteral("Vantrel Pathfinding"));
    QCOMPARE(window_->GroupBox1.title(), QStringLiteral("Controls:"));
    QCOMPARE(window_->StepButton.text(), QStringLiteral("Step"));
    ExpectEnglish(TextsOf(*window_), "at the start");
    const QPoint cell = CellCentre(20, 6);
    window_->B_PathClick();
    // The handler is called directly with the cell's centre, which fills the cell line before the
    // texts are gathered.
    window_->ImagePaintMouseMove(cell.x(), cell.y());
    QVERIFY(window_->CellLabel.text().startsWith(QStringLiteral("Row 20, column 6: free, closed, G 10")));
    ExpectEnglish(TextsOf(*window_), "after a search");
    window_->StepButton.click();
    window_->StepButton.click();
    // The move is repeated after the steps so that the cell line is written again for the new
    // state.
    window_->ImagePaintMouseMove(cell.x(), cell.y());
    ExpectEnglish(TextsOf(*window_), "while stepping");
    // Each round presses A once, reads the texts between two presses of Shift+A, and so covers
    // four states of the comparison in turn.
    for (int comparison = 0; comparison < 4; ++comparison) {
        QTest::keyClick(window_.get(), Qt::Key_A);
        QTest::keyClick(window_.get(), Qt::Key_A, Qt::ShiftModifier);
        window_->ImagePaintMouseMove(cell.x(), cell.y());
        ExpectEnglish(TextsOf(*window_), "with a comparison");
        QTest::keyClick(window_.get(), Qt::Key_A, Qt::ShiftModifier);
    }
    window_->ToggleOpenList();
    TOpenListWindow& openList = *window_->OpenListWindow();
    QStringList columns;
    const QTableView& table = *openList.findChild<QTableView*>();
    // Column titles live in the model's header data and not in a widget, so TextsOf cannot see
    // them.
    for (int column = 0; column < table.model()->columnCount(); ++column)
        columns << table.model()->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(columns, (QStringList{"Place", "Row", "Column", "G", "H", "F"}));
    ExpectEnglish(TextsOf(openList), "the open list");
}

void TestWindowEnglish::helpAndMessagesAreEnglish()
{
    // Split into lines so that a failure shows the one German line and not the whole help.
    ExpectEnglish(HelpText().split(QLatin1Char('\n')), "the help");
    QVERIFY(HelpText().contains(QStringLiteral("Ctrl+Shift+S: save as")));
    QStringList messages;
    // The replacement must be in place before the failing calls, because the messages are read
    // from the list and not from a box on the screen.
    window_->Files().SetDialogs(std::make_unique<TKeptMessages>(messages));
    QTemporaryDir folder;
    const QString wrongSize = folder.filePath(QStringLiteral("small.txt"));
    QFile small(wrongSize);
    // Three cells and a line end make 4 bytes, which gives the board of 1 × 3 cells that the
    // message names.
    QVERIFY(small.open(QIODevice::WriteOnly) && small.write("S.G\n") == 4);
    // Closing writes out the buffered bytes before the file is opened as a board.
    small.close();
    QVERIFY(!window_->Files().OpenBoardFile(wrongSize));
    QVERIFY(!window_->Files().OpenBoardFile(folder.filePath(QStringLiteral("missing.txt"))));
    // The target is the folder itself, which cannot be opened for writing.
    QVERIFY(!window_->Files().ExportPictureFile(folder.path()));
    // One message per failed call, in the order of the calls. The reasons after "cannot open" and
    // "cannot write" are the system's own wording, and the folder's name is filled in because it
    // differs from run to run.
    QCOMPARE(messages,
        (QStringList{QString::fromUtf8(u8"The board “small.txt” cannot be opened:\nThe board has 1 × 3 cells; only "
                                       u8"boards of 33 × 54 cells fit."),
            QString::fromUtf8(u8"The board “missing.txt” cannot be opened:\ncannot open: No such file or directory"),
            QString::fromUtf8(u8"The picture “%1” cannot be saved:\ncannot write: Is a directory")
                .arg(QFileInfo(folder.path()).fileName())}));
}

void TestWindowEnglish::dialogsAreEnglish()
{
    // The real dialogs are used here, unlike the kept messages above.
    TFileDialogs dialogs;
    // The second function opens the box and the first collects its texts while it is up.
    const QStringList buttons = TextsOfModal<QMessageBox>(
        [](QMessageBox& box) { return QStringList{box.text()} + ButtonTexts(*box.findChild<QDialogButtonBox*>()); },
        [&] { dialogs.AskToSave(window_.get(), QStringLiteral("maze.txt")); });
    // Compared as sets because the order of the buttons depends on the platform's style.
    QCOMPARE(QSet<QString>(buttons.begin(), buttons.end()),
        (QSet<QString>{QString::fromUtf8(u8"The board “maze.txt” has been changed. Save the changes?"),
            QStringLiteral("Save"), QStringLiteral("Discard"), QStringLiteral("Cancel")}));
    const QStringList opening = TextsOfModal<QFileDialog>(
        [](QFileDialog& dialog) {
            // The title is the program's text, while the label belongs to Qt's own file dialog, so
            // both translations are checked.
            return QStringList{dialog.windowTitle(), dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text()};
        },
        [&] { dialogs.AskOpenPath(window_.get(), QString()); });
    QCOMPARE(opening, (QStringList{"Open board", "Look in:"}));
}

// The hand-worked step, and the "Warum?" window of each search.
void TestWindowEnglish::explanationIsEnglish()
{
    // Four sentences on the choice, one for each of the eight neighbours row by row, and one on
    // the goal. A straight step adds 10 and a diagonal one 14: from G 10, row 4, column 7 gets G
    // 20 and, with H 60, F 80, while row 4, column 6 gets G 24 and, with H 70, F 94.
    const std::vector<std::string> expected{
        "Step 2 takes the cell in row 5, column 7: G 10, H 60, F 70.",
        "It has the lowest F of the open list: 70.",
        "Of the 4 open cells 3 have that value.",
        "Among them the quicksort left this cell last in the list, and the last one is taken.",
        "Row 4, column 6 – new in the open list: G 24, H 70, F 94.",
        "Row 4, column 7 – already open, now reached at least as cheaply: re-linked (G was 28): G 20, H 60, F 80.",
        "Row 4, column 8 – already open, not improved: G 24, H 50, F 74.",
        "Row 5, column 6 – skipped, expanded before.",
        "Row 5, column 8 – skipped, a wall.",
        "Row 6, column 6 – a diagonal step the move rule refuses.",
        "Row 6, column 7 – beyond the board.",
        "Row 6, column 8 – new in the open list: G 24, H 0, F 24.",
        "The goal entered the open list.",
    };
    QCOMPARE(ExplanationSentences(testing_support::HandWorkedStep(), TScoreForm::Whole), expected);
    // On a fresh window the first toggle opens the explanation, and it stays open for the checks
    // that follow.
    window_->ToggleWhy();
    ExpectEnglish(TextsOf(*window_->WhyWindow()), "the why window before a step");
    window_->StepButton.click();
    window_->StepButton.click();
    ExpectEnglish(TextsOf(*window_->WhyWindow()), "the why window while stepping");
    for (int comparison = 0; comparison < 4; ++comparison) {
        QTest::keyClick(window_.get(), Qt::Key_A);
        // The step after each A makes the window explain the newly chosen search.
        window_->StepButton.click();
        ExpectEnglish(TextsOf(*window_->WhyWindow()), "the why window stepping a comparison");
    }
}

} // namespace vantrel

// Supplies main with a QApplication. The moc file is included after it because the Q_OBJECT class
// is declared in a source file.
QTEST_MAIN(vantrel::TestWindowEnglish)
#include "WindowEnglishTest.moc"

/*
 * Checks the German wording of a TMovePlate window and of the modal dialogs opened over it. The
 * language is settled once for the whole run; then each test gets a fresh, shown window in
 * window_, which is destroyed after it. The dialog tests open a modal through TFileDialogs and
 * read its texts while it is up, and the others ask Qt's accessibility interfaces what a screen
 * reader would be told.
 */
#include "CommandLine.h"
#include "FileDialogs.h"
#include "ModalTexts.h"
#include "MovePlate.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <functional>
#include <memory>

namespace vantrel {

using testing_support::ButtonTexts;
using testing_support::TextsOfModal;

// The window with no option, on a system whose locale is English (the
// test's environment sets LANG=C and LANGUAGE=en): German throughout,
// Qt's own dialogs included.
class TestWindowGerman : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void saveQuestionHasTheButtonsTheHelpNames();
    void fileDialogIsGerman();
    void everyControlHasANameAndADescription();
    void statusChangeIsAnnounced();

private:
    std::unique_ptr<TMovePlate> window_;
};

void TestWindowGerman::initTestCase()
{
    char program[] = "vantrel";
    char* argv[] = {program, nullptr};
    TStartBoard start;
    TWindowChoices choices;
    // Starts from English so that the German found below can only have been put there by
    // AnswerBeforeWindow. The empty result means that it gave no answer of its own and the window
    // may open.
    choices.Language = TLanguage::English;
    QCOMPARE(AnswerBeforeWindow(1, argv, start, choices), std::nullopt);
    QCOMPARE(choices.Language, TLanguage::German);
    UseLanguage(*qApp, choices.Language);
}

void TestWindowGerman::init()
{
    window_ = std::make_unique<TMovePlate>();
    window_->show();
}

void TestWindowGerman::cleanup()
{
    window_.reset();
}

void TestWindowGerman::saveQuestionHasTheButtonsTheHelpNames()
{
    TFileDialogs dialogs;
    QString question;
    // The call that opens a modal box blocks until the box closes, so the texts are read by the
    // first function while the second one waits. A QCOMPARE in the second function leaves only
    // that lambda when it fails, not the test.
    const QStringList buttons = TextsOfModal<QMessageBox>(
        [&question](QMessageBox& box) {
            question = box.text();
            return ButtonTexts(*box.findChild<QDialogButtonBox*>());
        },
        [&] { QCOMPARE(dialogs.AskToSave(window_.get(), QStringLiteral("maze.txt")), TSaveAnswer::Cancel); });
    QCOMPARE(question, QString::fromUtf8(u8"Das Brett „maze.txt“ wurde geändert. Änderungen speichern?"));
    // Compared as sets, because the order of a button box depends on the platform's layout.
    QCOMPARE(QSet<QString>(buttons.begin(), buttons.end()),
        (QSet<QString>{QStringLiteral("Speichern"), QStringLiteral("Verwerfen"), QStringLiteral("Abbrechen")}));
}

// Qt's own words come from its German translation: "Suchen in", not
// "Look in".
void TestWindowGerman::fileDialogIsGerman()
{
    TFileDialogs dialogs;
    const auto labelsAndButtons = [](QFileDialog& dialog) {
        QStringList texts;
        // These are the object names inside Qt's own widget dialog; a native system dialog has no
        // such children.
        for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            texts << dialog.findChild<QLabel*>(QLatin1String(name))->text();
        return texts + ButtonTexts(*dialog.findChild<QDialogButtonBox*>());
    };
    const QStringList opening = TextsOfModal<QFileDialog>(
        labelsAndButtons, [&] { QCOMPARE(dialogs.AskOpenPath(window_.get(), QString()), std::nullopt); });
    QCOMPARE(opening,
        (QStringList{QStringLiteral("Suchen in:"), QStringLiteral("Datei&name:"), QStringLiteral("Dateien des Typs:"),
            QString::fromUtf8(u8"&Öffnen"), QStringLiteral("Abbrechen")}));
    const QStringList saving = TextsOfModal<QFileDialog>(
        labelsAndButtons, [&] { QCOMPARE(dialogs.AskSavePath(window_.get(), QString()), std::nullopt); });
    // The three labels come first in the list, so index 3 is the first button, the one that
    // accepts.
    QCOMPARE(saving.at(3), QStringLiteral("S&peichern"));
}

void TestWindowGerman::everyControlHasANameAndADescription()
{
    for (QWidget* control : window_->findChildren<QWidget*>()) {
        // Panels are exempt from the rule; other descendants need both texts, and objectName tells
        // which one failed.
        if (dynamic_cast<TPanel*>(control) != nullptr)
            continue;
        QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible != nullptr);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(!accessible->text(QAccessible::Description).isEmpty(), qPrintable(control->objectName()));
    }
    QCOMPARE(window_->B_Path.accessibleName(), QStringLiteral("find Path"));
    QCOMPARE(window_->SpeedSlider.accessibleName(), QStringLiteral("Tempo"));
    QCOMPARE(window_->ImagePaint.accessibleName(), QStringLiteral("Brett"));
}

// A screen reader hears the status line's new text: its accessible name
// is the text. (Qt hands the change on only while a screen reader is
// connected, which the offscreen platform never has.)
void TestWindowGerman::statusChangeIsAnnounced()
{
    // The interface is fetched once and read before and after the search, so the second reading
    // has to follow the label's current text.
    QAccessibleInterface* const status = QAccessible::queryAccessibleInterface(&window_->StatusLabel);
    QVERIFY(status->text(QAccessible::Name).startsWith(QStringLiteral("Noch keine Suche.")));
    window_->B_PathClick();
    QVERIFY2(status->text(QAccessible::Name).startsWith(QStringLiteral("Weg gefunden: Kosten 538")),
        qPrintable(status->text(QAccessible::Name)));
}

} // namespace vantrel

// The Q_OBJECT class stands in a .cpp file, so moc's output is included right after this line;
// without it the class would have no meta-object to find the slots by.
QTEST_MAIN(vantrel::TestWindowGerman)
#include "WindowGermanTest.moc"

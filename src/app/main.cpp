#include "CommandLine.h"
#include "Language.h"
#include "MovePlate.h"
#include "ProgramEnd.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    vantrel::TStartBoard start;
    vantrel::TWindowChoices choices;
    if (const std::optional<int> status = vantrel::AnswerBeforeWindow(argc, argv, start, choices))
        return *status;
    QApplication application(argc, argv);
    vantrel::UseLanguage(application, choices.Language);
    // The window's class under X and its app id under Wayland, by which docks
    // find the desktop entry (its StartupWMClass names the class).
    QApplication::setApplicationName(QStringLiteral("vantrel"));
    QApplication::setDesktopFileName(QStringLiteral(VANTREL_APP_ID));
    vantrel::TMovePlate window;
    window.SetZoom(choices.Zoom);
    if (start.Path)
        window.Files().ShowOpenedBoard(start.Board, QString::fromStdString(*start.Path));
    window.show();
    return vantrel::EndProgram(QApplication::exec());
}

#include "CommandLine.h"
#include "MovePlate.h"
#include "ProgramEnd.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    vantrel::TStartBoard start;
    if (const std::optional<int> status = vantrel::AnswerBeforeWindow(argc, argv, start))
        return *status;
    QApplication application(argc, argv);
    vantrel::TMovePlate window;
    if (start.Path)
        window.ShowOpenedBoard(start.Board, QString::fromStdString(*start.Path));
    window.show();
    return vantrel::EndProgram(QApplication::exec());
}

#include "DisplayCheck.h"
#include "MovePlate.h"
#include "StartBoard.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[])
{
    vantrel::TStartBoard start;
    if (const auto status = vantrel::ReadStartBoard(argc, argv, start))
        return *status;
    if (!vantrel::DisplayReachable())
        return EXIT_FAILURE;
    QApplication application(argc, argv);
    vantrel::TMovePlate window;
    if (start.Path)
        window.ShowOpenedBoard(start.Board, QString::fromStdString(*start.Path));
    window.show();
    return QApplication::exec();
}

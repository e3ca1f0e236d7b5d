#include "DisplayCheck.h"
#include "MovePlate.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[])
{
    if (!vantrel::DisplayReachable())
        return EXIT_FAILURE;
    QApplication application(argc, argv);
    vantrel::TMovePlate window;
    window.show();
    return QApplication::exec();
}

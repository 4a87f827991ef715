#include "frmatfirst.h"
#include "modbiorhythm.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    modBiorhythm::SharedState state;
    auto *entry = new frmAtFirst(state);
    entry->setAttribute(Qt::WA_DeleteOnClose);
    entry->show();
    return app.exec();
}

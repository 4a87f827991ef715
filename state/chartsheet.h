#pragma once
// What a shared chart shows: one cycle view of the charted persons around
// the first person's report date, with the compatibility captions. The
// chart window makes one from the shared state for Copy, Save and Print;
// chart/chartexport.h draws it.

#include <QColor>
#include <QList>
#include <QString>

#include <array>

class QLocale;
struct CycleView;

namespace modBiorhythm {
struct SharedState;
}

struct ChartSheet
{
    struct Person
    {
        QString name;
        QColor color;
        qint64 daysLived = 0; // on that person's report date
    };

    QString viewName; // "Physical"
    QString title;    // "Physical Compatibility"
    int period = 0;   // days
    double targetDay = 0; // day serial of the first person's report date
    QString dateText;     // that day in the locale's short form
    QList<Person> persons;
    std::array<QString, 3> captions; // physical, emotional, intellectual
};

ChartSheet chartSheet(const modBiorhythm::SharedState &state, const CycleView &view, const QLocale &locale);

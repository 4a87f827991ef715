// Linked into the tests of the sanitizer build: with VOREL_PLANT_LEAK set, a
// test loses an object as its application starts, as a fault in the
// program's own code would. tests/leakcheck.sh runs a test so and passes only
// when the leak checker reports it: whatever keeps the system libraries'
// leaks out of the runs must never hide one of ours.

#include <QCoreApplication>

namespace {

Q_NEVER_INLINE void plantedLeak()
{
    auto *lost = new QObject;
    lost->setObjectName(QStringLiteral("planted leak"));
}

void plantLeakWhenAsked()
{
    if (qEnvironmentVariableIsSet("VOREL_PLANT_LEAK"))
        plantedLeak();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(plantLeakWhenAsked)

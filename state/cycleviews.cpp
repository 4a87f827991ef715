/*
 * Holds the three cycle views as function-local constants and finds one by its name. Each accessor
 * builds its view on its first call and returns that same object from then on, so a pointer kept
 * from named() stays good for the rest of the process; each period is taken from the constants the
 * compatibility percentages use, so the chart draws the cycles that were scored.
 */
#include "state/cycleviews.h"

#include "state/compatibility.h"

namespace cycleViews {

const CycleView &physical()
{
    // The fields go in CycleView's order: name, period, heading, title, then description; the
    // heading ends in a colon and the name does not, and named() matches the name.
    static const CycleView view{
        QStringLiteral("Physical"), modBiorhythm::physicalPeriod, QStringLiteral("Physical:"),
        QStringLiteral("Physical Compatibility"),
        QStringLiteral(
            "The Physical cycle is a good indicator of your body vitality, strength and generally tells you how "
            "healthy you really are. If this cycle crosses the midline, it means you are going through a critical "
            "phase in this area, and may become easily tired. You may face sudden accidents and so must be extra "
            "cautious during this period. However, if the physical cycle is low, you have high chances of "
            "suffering from depression and feelings of complete exhaustion, where you feel all your physical "
            "strength has been completely drained out.")};
    return view;
}

const CycleView &emotional()
{
    static const CycleView view{
        QStringLiteral("Emotional"), modBiorhythm::emotionalPeriod, QStringLiteral("Emotional:"),
        QStringLiteral("Emotional Compatibility"),
        QStringLiteral(
            "Your Emotional cycle is basically an indicator of your mental stability and positive outlook on life. "
            "This cycle tracks your inner sentimentality and emotions, and denotes how well you can relate to "
            "people and situations. At a higher level, it makes you friendlier and open to new relationships. On "
            "a critical level, this cycle indicates that you are mentally unstable, and may even be prone to "
            "suicidal tendencies. At a lower level, this cycle shows that you are relaxed, and not prone to "
            "display of emotions.")};
    return view;
}

const CycleView &intellectual()
{
    static const CycleView view{
        QStringLiteral("Intellectual"), modBiorhythm::intellectualPeriod, QStringLiteral("Intellectual:"),
        QStringLiteral("Intellectual Compatibility"),
        QStringLiteral(
            "The Intellectual cycle represents your analytic, verbal, symbolic as well as creative abilities in "
            "general. It relates to your ability to analyze situations around you in a logical and methodical "
            "manner. In a high phase,it means that at present, you are mentally very sharp, and have a high level "
            "of concentration. At a low level, this cycle denotes an illogical mind and lack of concentration on "
            "your part. However, when this cycle passes through a critical phase, it denotes that you are "
            "mentally indecisive.")};
    return view;
}

const CycleView *named(const QString &name)
{
    // Only these three are searched, in this order; the braced list holds pointers to the statics,
    // not copies of them.
    for (const CycleView *view : {&physical(), &emotional(), &intellectual()}) {
        // An exact, case-sensitive QString comparison: "physical" or "Physical " finds nothing.
        if (view->name == name)
            return view;
    }
    // Any other name, the empty one included, ends here, so a caller has to check for null.
    return nullptr;
}

} // namespace cycleViews

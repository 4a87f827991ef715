// Where any text is cut to fit a text box: a start of the text, within the
// room, ending at the last place between two graphemes there is room for.

#include "fuzzcheck.h"
#include "state/textlimit.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const qsizetype room = input.ConsumeIntegralInRange<qsizetype>(-2, 600);
    // Raw UTF-16 units, lone surrogates included, as no UTF-8 decoder makes them.
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const QString text(reinterpret_cast<const QChar *>(bytes.data()), static_cast<qsizetype>(bytes.size() / 2));

    // The places between graphemes, as found in the whole text; its start
    // and end are two of them.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    const auto between = [&](qsizetype position) {
        if (position == 0 || position == text.size())
            return true;
        graphemes.setPosition(position);
        return graphemes.isAtBoundary();
    };

    const QString kept = textLimit::fittingStart(text, room);
    FUZZ_CHECK(text.startsWith(kept));
    FUZZ_CHECK(kept.size() <= qMax<qsizetype>(room, 0));
    if (text.size() <= room)
        FUZZ_CHECK(kept == text);
    FUZZ_CHECK(between(kept.size()));
    for (qsizetype position = kept.size() + 1; position <= qMin(room, text.size()); ++position)
        FUZZ_CHECK(!between(position));

    for (const qsizetype position : {room, room / 2}) {
        const qsizetype start = textLimit::graphemeStart(text, position);
        FUZZ_CHECK(start >= 0 && start <= qMax<qsizetype>(position, 0) && start <= text.size());
        FUZZ_CHECK(between(start));
        for (qsizetype inside = start + 1; inside <= qMin(position, text.size()); ++inside)
            FUZZ_CHECK(!between(inside));
    }
    return 0;
}

// Where any text is cut to fit a text box: a start of the text, within the
// room, one unit short of it at most, and never between the halves of a
// surrogate pair.

#include "fuzzcheck.h"
#include "state/textlimit.h"

#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const qsizetype room = input.ConsumeIntegralInRange<qsizetype>(-2, 600);
    // Raw UTF-16 units, lone surrogates included, as no UTF-8 decoder makes them.
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const QString text(reinterpret_cast<const QChar *>(bytes.data()), static_cast<qsizetype>(bytes.size() / 2));

    const QString kept = textLimit::fittingStart(text, room);
    FUZZ_CHECK(text.startsWith(kept));
    FUZZ_CHECK(kept.size() <= qMax<qsizetype>(room, 0));
    if (text.size() <= room)
        FUZZ_CHECK(kept == text);
    else if (room > 0)
        FUZZ_CHECK(kept.size() >= room - 1);
    if (kept.size() < text.size() && !kept.isEmpty())
        FUZZ_CHECK(!(kept.back().isHighSurrogate() && text.at(kept.size()).isLowSurrogate()));

    for (qsizetype position = 0; position <= text.size() + 1; ++position) {
        const bool half = textLimit::halfCharacterBefore(text, position);
        FUZZ_CHECK(!half || (position <= text.size() && text.at(position - 1).isHighSurrogate()));
    }
    return 0;
}
